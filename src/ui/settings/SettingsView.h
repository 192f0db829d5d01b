/*
 * Declares a widget that holds its tab pages for its whole life, hands out plain pointers to them
 * and passes a website request on as its own signal.
 */
#pragma once

#include <QWidget>

class GeneralTab;
class GroupsTab;
class LoginItem;
class MessagesTab;
class QTabWidget;
class SettingsModel;

// The settings window's content: the four tabs, in order.
class SettingsView : public QWidget {
    Q_OBJECT
public:
    // The values double as tab indexes: General is 0 and Messages is 3, in the order the tabs are
    // added.
    enum class Tab { General, People, Groups, Messages };

    SettingsView(SettingsModel &model, LoginItem &loginItem, const QString &website,
                 QWidget *parent = nullptr);

    void showTab(Tab tab);
    Tab currentTab() const;

    GeneralTab *general() const { return m_general; }
    GroupsTab *groups() const { return m_groups; }
    MessagesTab *messages() const { return m_messages; }

Q_SIGNALS:
    void websiteRequested();

private:
    QTabWidget *m_tabs = nullptr;
    GeneralTab *m_general = nullptr;
    GroupsTab *m_groups = nullptr;
    MessagesTab *m_messages = nullptr;
};
