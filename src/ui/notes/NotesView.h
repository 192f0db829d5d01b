#pragma once

#include <QWidget>

class NotesStore;
class QLabel;
class QPlainTextEdit;
struct SaveResult;

// The editor of one private note: heading, text, "New entry" and "Copy all". Every edit goes to
// the store, which writes it when the typing pauses and at the latest when the window closes;
// putting the stored note into the editor is not an edit. The line beside the buttons says
// whether the note is saved, and why not when it is not.
class NotesView : public QWidget {
    Q_OBJECT
public:
    NotesView(NotesStore &store, QString key, const QString &title, const QString &subtitle,
              QWidget *parent = nullptr);

    const QString &key() const { return m_key; }
    QString text() const;

    void newEntry();
    void copyAll();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void textEdited();
    void showSaveResult(const SaveResult &result);

    NotesStore &m_store;
    QString m_key;
    QPlainTextEdit *m_editor = nullptr;
    QLabel *m_status = nullptr;
    bool m_loaded = false;
};
