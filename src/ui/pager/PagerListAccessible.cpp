/*
 * Answers accessibility queries on the pager's list with a tree of three levels: the list, its
 * rows, and the buttons of person rows. Qt calls the installed factory for the list's interface;
 * rows and buttons follow on first request, registered with Qt and found again by id. A row or
 * button object holds a row number, not data, and reads model, view and delegate when asked. As
 * that number goes stale once rows shift, the objects are dropped when the model resets, changes
 * layout, or gains or loses rows.
 */
#include "ui/pager/PagerListAccessible.h"

#include "ui/pager/PagerRowsModel.h"

#include <QCoreApplication>
#include <QListView>

namespace {

constexpr int kButtons = 3;
constexpr PagerRowDelegate::Button kButtonOrder[kButtons] = {PagerRowDelegate::Button::Call,
                                                             PagerRowDelegate::Button::Message,
                                                             PagerRowDelegate::Button::Notes};

// One row of the list.
class RowAccessible : public QAccessibleInterface {
public:
    RowAccessible(const PagerListAccessible *list, int row)
        : m_list(list)
        , m_row(row) {}

    bool isValid() const override {
        return m_list->isValid() && m_row < m_list->list()->model()->rowCount();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list->window(); }
    QAccessibleInterface *parent() const override {
        return const_cast<PagerListAccessible *>(m_list);
    }
    QAccessibleInterface *child(int index) const override {
        if (!isPerson() || index < 0 || index >= kButtons)
            return nullptr;
        return m_list->buttonInterface(m_row, kButtonOrder[index]);
    }
    int childCount() const override { return isPerson() ? kButtons : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (int i = 0; i < childCount(); ++i) {
            // Comparing pointers works because buttonInterface() hands out one object per button
            // until the rows change.
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return index().data(Qt::AccessibleTextRole).toString();
        if (t == QAccessible::Description)
            return index().data(PagerRowsModel::DetailRole).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        const QListView *view = m_list->list();
        // visualRect() is relative to the viewport, but accessibility wants screen coordinates, so
        // the corner is mapped and the size kept.
        const QRect area = view->visualRect(index());
        return QRect(view->viewport()->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        // The highlighted row is the list's current item.
        state.focused = state.selected = m_list->list()->currentIndex() == index();
        // A row scrolled out of view still exists as a child; it is marked invisible when its
        // rectangle misses the viewport.
        if (!m_list->list()->viewport()->rect().intersects(m_list->list()->visualRect(index())))
            state.invisible = true;
        return state;
    }

    int row() const { return m_row; }
    QModelIndex index() const { return m_list->list()->model()->index(m_row, 0); }
    bool isPerson() const { return index().data(PagerRowsModel::IsPersonRowRole).toBool(); }

private:
    const PagerListAccessible *m_list;
    int m_row;
};

// A round button of a person or group row.
class RowButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowButtonAccessible(const PagerListAccessible *list, int row, PagerRowDelegate::Button button)
        : m_list(list)
        , m_row(row)
        , m_button(button) {}

    bool isValid() const override { return parent() && parent()->isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list->window(); }
    QAccessibleInterface *parent() const override { return m_list->rowInterface(m_row); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return {};
        // "Call Ann Lee", "Message Ann Lee", "Notes Ann Lee" read oddly: name the person after.
        const QString who = parent()->text(QAccessible::Name);
        switch (m_button) {
        case PagerRowDelegate::Button::Call:
            return QCoreApplication::translate("PagerListAccessible", "Call %1",
                                               "button of a row; %1 is a person or group")
                .arg(who);
        case PagerRowDelegate::Button::Message:
            return QCoreApplication::translate("PagerListAccessible", "Actions for %1").arg(who);
        case PagerRowDelegate::Button::Notes:
            return QCoreApplication::translate("PagerListAccessible", "Notes on %1").arg(who);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        const QListView *view = m_list->list();
        const QRect row = view->visualRect(view->model()->index(m_row, 0));
        const QRect area = PagerRowDelegate::buttonRect(row, m_button);
        return QRect(view->viewport()->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        // The row's state brings along its invisible flag; focus and selection belong to the row,
        // so they are cleared for the button.
        QAccessible::State state = parent()->state();
        state.focused = state.selected = state.selectable = state.focusable = false;
        return state;
    }
    // Qt finds the press action through this cast. The static_cast matters: with two base classes
    // the action part lies at its own address, and a plain this turned into void * would point at
    // the wrong one.
    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        if (name == pressAction())
            Q_EMIT m_list->delegate()->buttonClicked(m_row, m_button);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    const PagerListAccessible *m_list;
    int m_row;
    PagerRowDelegate::Button m_button;
};

// Qt offers objects of many kinds to its factories; null leaves this one to another factory or to
// Qt's own interface. The object name is part of the test, so it has to be set before Qt first
// asks about the list.
QAccessibleInterface *factory(const QString &, QObject *object) {
    auto *list = qobject_cast<QListView *>(object);
    if (list && list->objectName() == u"pagerList")
        return new PagerListAccessible(list);
    return nullptr;
}

} // namespace

void PagerListAccessible::install() {
    // The initialiser of a static local runs once, so further calls of install() do not add the
    // factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

PagerListAccessible::PagerListAccessible(QListView *list)
    : QAccessibleWidget(list, QAccessible::List) {
    // Rows come and go with every keystroke: their interfaces go with them.
    QAbstractItemModel *model = list->model();
    // The signals below are those of the model present now, so the list needs its model before
    // this interface is made.
    if (!model)
        return;
    // A change of data alone needs no handler, since texts and states are read on request.
    // Inserting a row at 0, by contrast, would leave the object for row 4 describing what used to
    // be row 3.
    QObject::connect(model, &QAbstractItemModel::modelReset, list, [this] { forgetChildren(); });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, list, [this] { forgetChildren(); });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, list, [this] { forgetChildren(); });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, [this] { forgetChildren(); });
}

PagerListAccessible::~PagerListAccessible() {
    // Rows and buttons point back to this list and have no QObject whose end would remove them, so
    // they must go with it.
    forgetChildren();
}

void PagerListAccessible::forgetChildren() {
    // Buttons go before rows, because a button's parent() would make a missing row anew.
    for (const QAccessible::Id id : std::as_const(m_buttons))
        QAccessible::deleteAccessibleInterface(id);
    for (const QAccessible::Id id : std::as_const(m_rows))
        QAccessible::deleteAccessibleInterface(id);
    // The ids are dead now; left in the caches, they would make a later lookup return null instead
    // of a new interface.
    m_buttons.clear();
    m_rows.clear();
}

QListView *PagerListAccessible::list() const {
    return static_cast<QListView *>(widget());
}

PagerRowDelegate *PagerListAccessible::delegate() const {
    return qobject_cast<PagerRowDelegate *>(list()->itemDelegate());
}

int PagerListAccessible::childCount() const {
    return list()->model() ? list()->model()->rowCount() : 0;
}

QAccessibleInterface *PagerListAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return rowInterface(index);
}

int PagerListAccessible::indexOfChild(const QAccessibleInterface *child) const {
    // RowAccessible objects report this role and this parent; both are tested before the cast, and
    // anything else gives -1.
    if (child && child->role() == QAccessible::ListItem && child->parent() == this)
        return static_cast<const RowAccessible *>(child)->row();
    return -1;
}

QAccessibleInterface *PagerListAccessible::childAt(int x, int y) const {
    // indexAt() expects viewport coordinates; a point below the last row gives an invalid index
    // and so null.
    const QPoint inViewport = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = list()->indexAt(inViewport);
    return index.isValid() ? rowInterface(index.row()) : nullptr;
}

QAccessibleInterface *PagerListAccessible::rowInterface(int row) const {
    // Qt owns a registered interface, so the cache keeps the id and asks Qt for the object.
    if (const auto found = m_rows.constFind(row); found != m_rows.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto *iface = new RowAccessible(this, row);
    m_rows.insert(row, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

QAccessibleInterface *PagerListAccessible::buttonInterface(int row,
                                                           PagerRowDelegate::Button button) const {
    // Packs row and button into one number: Notes of row 2 is 2 * 3 + 2 = 8, Call of row 3 is 9.
    // Keys stay distinct as long as the button values lie below kButtons.
    const int key = row * kButtons + int(button);
    if (const auto found = m_buttons.constFind(key); found != m_buttons.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto *iface = new RowButtonAccessible(this, row, button);
    m_buttons.insert(key, QAccessible::registerAccessibleInterface(iface));
    return iface;
}
