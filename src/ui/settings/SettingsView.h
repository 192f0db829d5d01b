#pragma once

#include <QWidget>

class AddressBook;
class GeneralTab;
class GroupsTab;
class LoginItem;
class MessagesTab;
class PeopleTab;
class QTabWidget;
class SettingsModel;

// The settings window's content: the four tabs, in order.
class SettingsView : public QWidget {
    Q_OBJECT
public:
    // The values double as tab indexes: General is 0 and Messages is 3, in the order the tabs are
    // added.
    enum class Tab { General, People, Groups, Messages };

    SettingsView(SettingsModel &model, LoginItem &loginItem, AddressBook &addressBook,
                 const QString &website, QWidget *parent = nullptr);

    void showTab(Tab tab);
    Tab currentTab() const;

    // Gives back the native window and its backing image while the window is closed; showing
    // it again makes new ones where it was.
    void releaseNativeWindow();

    GeneralTab *general() const { return m_general; }
    PeopleTab *people() const { return m_people; }
    GroupsTab *groups() const { return m_groups; }
    MessagesTab *messages() const { return m_messages; }

Q_SIGNALS:
    void websiteRequested();

private:
    QTabWidget *m_tabs = nullptr;
    GeneralTab *m_general = nullptr;
    PeopleTab *m_people = nullptr;
    GroupsTab *m_groups = nullptr;
    MessagesTab *m_messages = nullptr;
};
