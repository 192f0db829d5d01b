#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QTabBar;

// What a screen reader sees of the settings window's row of tabs: a tab list with a name of its
// own, holding one page tab per tab. Qt's own interface names the row after its current tab,
// so that "General" was read twice, once for the row and once for the tab.
class SettingsTabsAccessible : public QAccessibleWidget {
public:
    // Makes Qt use this interface for the tab row of the tab widget named "settingsTabs"; once
    // per program.
    static void install();

    explicit SettingsTabsAccessible(QTabBar *bar);
    ~SettingsTabsAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    QTabBar *bar() const;

private:
    mutable QHash<int, QAccessible::Id> m_tabs;
};
