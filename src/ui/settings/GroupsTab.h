#pragma once

#include "core/config/AppConfig.h"

#include <QWidget>
#include <optional>

class LongTextField;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QToolButton;
class SettingsModel;

// The settings' groups tab: the list of groups, adding and removing them, and the selected
// group's name, how its messages go out and its members.
class GroupsTab : public QWidget {
    Q_OBJECT
public:
    explicit GroupsTab(SettingsModel &model, QWidget *parent = nullptr);

    // The group picked in the list, as the list's selection holds it.
    std::optional<qint64> selection() const;
    void select(std::optional<qint64> index);

    void refresh();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addGroup();
    void removeGroup();
    void showGroups();
    void showDetail();
    void showMembers(const ContactGroup &group);
    void memberToggled(QListWidgetItem *item);

    SettingsModel &m_model;
    QListWidget *m_groups = nullptr;
    QToolButton *m_remove = nullptr;
    QStackedWidget *m_detail = nullptr;
    LongTextField *m_name = nullptr;
    QComboBox *m_sendMode = nullptr;
    QLabel *m_noMembers = nullptr;
    QListWidget *m_members = nullptr;
    QList<Contact> m_shownPeople; // the people the member list was built from
    bool m_stale = false;         // changed while hidden: shown afresh when it appears
};
