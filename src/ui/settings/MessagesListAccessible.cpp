/*
 * Builds the accessibility tree of the options list, which runs from the list to its rows and
 * back. A factory registered with Qt recognises both by object name and gives each its own
 * interface. The list's interface then finds rows through the item widgets, and a row finds its
 * list through its parent widgets.
 */
#include "ui/settings/MessagesListAccessible.h"

#include <QListWidget>

namespace {

const QString kListName = QStringLiteral("actions");
const QString kRowName = QStringLiteral("actionRow");

// An item widget is a child of the list's viewport, so the list is two parents up. A row not yet
// placed in a list gives null.
QListWidget *listOf(const QWidget *row) {
    QWidget *viewport = row->parentWidget();
    return viewport ? qobject_cast<QListWidget *>(viewport->parentWidget()) : nullptr;
}

// One option's row: named by the widget's accessible name, a child of the list rather than of
// the list's viewport, selected as its item is.
class ActionRowAccessible : public QAccessibleWidget {
public:
    explicit ActionRowAccessible(QWidget *row)
        : QAccessibleWidget(row, QAccessible::ListItem) {}

    QAccessibleInterface *parent() const override {
        QListWidget *list = listOf(widget());
        return list ? QAccessible::queryAccessibleInterface(list) : QAccessibleWidget::parent();
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        if (QListWidget *list = listOf(widget())) {
            for (int i = 0; i < list->count(); ++i) {
                if (list->itemWidget(list->item(i)) != widget())
                    continue;
                state.selected = list->item(i)->isSelected();
                // Focused means that the list itself has the keyboard on this row; while a field
                // inside the row has it, the row does not claim it.
                state.focused = list->hasFocus() && list->currentRow() == i;
            }
        }
        return state;
    }
};

QAccessibleInterface *factory(const QString &, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (widget->objectName() == kListName) {
        if (auto *list = qobject_cast<QListWidget *>(widget))
            return new MessagesListAccessible(list);
    }
    // A row asked about before it is in a list is declined here, since its parent could not be
    // found.
    if (widget->objectName() == kRowName && listOf(widget))
        return new ActionRowAccessible(widget);
    return nullptr;
}

} // namespace

void MessagesListAccessible::install() {
    // A static local is initialised once, so further calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

MessagesListAccessible::MessagesListAccessible(QListWidget *list)
    : QAccessibleWidget(list, QAccessible::List) {}

QListWidget *MessagesListAccessible::list() const {
    return static_cast<QListWidget *>(widget());
}

int MessagesListAccessible::childCount() const {
    return list()->count();
}

QAccessibleInterface *MessagesListAccessible::child(int index) const {
    if (index < 0 || index >= list()->count())
        return nullptr;
    QWidget *row = list()->itemWidget(list()->item(index));
    return row ? QAccessible::queryAccessibleInterface(row) : nullptr;
}

int MessagesListAccessible::indexOfChild(const QAccessibleInterface *child) const {
    if (!child)
        return -1;
    for (int i = 0; i < list()->count(); ++i) {
        // Compared by widget, as that is what ties an interface to its row.
        if (list()->itemWidget(list()->item(i)) == child->object())
            return i;
    }
    return -1;
}

QAccessibleInterface *MessagesListAccessible::childAt(int x, int y) const {
    for (int i = 0; i < list()->count(); ++i) {
        QAccessibleInterface *row = child(i);
        // Both the point and rect() are in screen coordinates.
        if (row && row->rect().contains(x, y))
            return row;
    }
    return nullptr;
}
