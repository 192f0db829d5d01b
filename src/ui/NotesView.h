#pragma once

#include <QWidget>

class NotesStore;
class QPlainTextEdit;

// The editor of one private note: heading, text, "New entry" and "Copy all". Every edit is
// saved at once; putting the stored note into the editor is not an edit.
class NotesView : public QWidget {
    Q_OBJECT
public:
    NotesView(NotesStore &store, QString key, const QString &title, const QString &subtitle,
              QWidget *parent = nullptr);

    const QString &key() const { return m_key; }
    QString text() const;

    void newEntry();
    void copyAll();

private:
    void textEdited();

    NotesStore &m_store;
    QString m_key;
    QPlainTextEdit *m_editor = nullptr;
    bool m_loaded = false;
};
