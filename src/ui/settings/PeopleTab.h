#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class AddressBook;
class ContactsPicker;
class PeopleListModel;
class PersonEditor;
class QLabel;
class QListView;
class QMenu;
class QStackedWidget;
class QToolButton;
class SettingsModel;

// The settings' people tab: the people in pager order (the first ten get the keys 1–9 and 0),
// adding, removing and reordering them, imports from the address book, a vCard or CSV file or
// the Windows edition's settings file, and the selected person's editor.
class PeopleTab : public QWidget {
    Q_OBJECT
public:
    // What an open dialog is asked for: its message and the kinds of file it offers.
    struct FileRequest {
        QString message;
        QString filter;
    };
    // Answers the chosen file's path, or nothing when the user cancels.
    using ChooseFile = std::function<QString(QWidget *parent, const FileRequest &request)>;

    PeopleTab(SettingsModel &model, AddressBook &addressBook, QWidget *parent = nullptr);

    // Tests answer open dialogs themselves.
    void setFileChooser(ChooseFile choose) { m_chooseFile = std::move(choose); }

    // The person picked in the list, as the list's selection holds it.
    std::optional<qint64> selection() const;
    void select(std::optional<qint64> index);
    // The result line of the last import; empty until one.
    QString message() const { return m_message; }
    // The contacts sheet while it is open.
    ContactsPicker *picker() const;

    void addPerson();
    void removeSelected();
    void importFromAddressBook();
    void importVCardFile();
    void importCsvFile();
    void importWindows();

    void refresh();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void movePeople(const QList<qint64> &rows, qint64 destination);
    void openPicker(ContactsPicker *picker, const QString &source);
    void setMessage(const QString &message);
    void showSelection();

    SettingsModel &m_model;
    AddressBook &m_addressBook;
    ChooseFile m_chooseFile;
    QString m_message;
    PeopleListModel *m_rows = nullptr;
    QListView *m_list = nullptr;
    QToolButton *m_remove = nullptr;
    QLabel *m_messageLabel = nullptr;
    QStackedWidget *m_detail = nullptr;
    PersonEditor *m_editor = nullptr;
    QPointer<ContactsPicker> m_picker;
    bool m_selecting = false; // the tab moves the list's selection itself
    bool m_stale = false;     // changed while hidden: shown afresh when it appears
};
