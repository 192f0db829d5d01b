#pragma once

#include "ui/pager/PagerRowDelegate.h"

#include <QAccessibleWidget>
#include <QHash>

class QListView;

// What a screen reader sees of the pager's list: one item per row, named as the row reads,
// marked focused when it is the highlighted row, and — on person and group rows — the three
// round buttons the delegate paints, as buttons that can be pressed. Qt's own list interface
// knows nothing of painted buttons.
class PagerListAccessible : public QAccessibleWidget {
public:
    // Makes Qt use this interface for the list named "pagerList"; once per program.
    static void install();

    explicit PagerListAccessible(QListView *list);
    ~PagerListAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QListView *list() const;
    PagerRowDelegate *delegate() const;
    // A row's (row ≥ 0) or a row button's interface, made once and kept until the rows change.
    QAccessibleInterface *rowInterface(int row) const;
    QAccessibleInterface *buttonInterface(int row, PagerRowDelegate::Button button) const;

private:
    void forgetChildren();

    mutable QHash<int, QAccessible::Id> m_rows;    // row → id
    mutable QHash<int, QAccessible::Id> m_buttons; // row * 3 + button → id
};
