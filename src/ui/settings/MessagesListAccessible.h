#pragma once

#include <QAccessibleWidget>

class QListWidget;

// What a screen reader sees of the Messages tab's list: one item per option, named after it,
// holding that option's switch and text fields. Qt's own list interface offers the list's
// items only, so the fields inside the rows could take the keyboard without being in the tree.
class MessagesListAccessible : public QAccessibleWidget {
public:
    // Makes Qt use this interface for the list named "actions" and its rows; once per program.
    static void install();

    explicit MessagesListAccessible(QListWidget *list);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    QListWidget *list() const;
};
