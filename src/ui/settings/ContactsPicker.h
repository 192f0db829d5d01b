#pragma once

#include "core/config/Contact.h"
#include "core/contacts/CardFile.h"

#include <QDialog>
#include <QList>
#include <functional>

class AddressBook;
class QCheckBox;
class ContactsPickerModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

// The sheet that offers people from an address book or a contacts file: a search, a tick box per
// new person and "Add". It never changes the configuration; whoever opened it adds
// `chosenPeople()` when it is accepted.
class ContactsPicker : public QDialog {
    Q_OBJECT
public:
    static constexpr int width = 480;
    static constexpr int height = 460;

    // `configured`: the people already in the configuration, who are not offered again.
    ContactsPicker(const QString &headline, const QList<Contact> &configured,
                   QWidget *parent = nullptr);

    // Reads the desktop address book; "Loading your contacts…" shows until it answers.
    void load(AddressBook &book);
    // Reads a file on a worker thread; "Loading your contacts…" shows until it is read, and
    // the reason in its place when it cannot be.
    void loadFile(std::function<CardFile()> read);

    ContactsPickerModel &model() const { return *m_model; }
    // The ticked people, in list order, those the search hides included.
    QList<Contact> chosenPeople() const;

private:
    void showStatus();
    void showChosen();

    ContactsPickerModel *m_model = nullptr;
    QLineEdit *m_search = nullptr;
    QCheckBox *m_selectAll = nullptr;
    QStackedWidget *m_body = nullptr;
    QLabel *m_status = nullptr;
    QListView *m_list = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_add = nullptr;
};
