/*
 * Gives assistive technology its own picture of one tab row, chosen by the object name of its tab
 * widget. The installed factory makes the interface for the row, and the row makes an interface
 * for a tab when that tab is first asked for. Tab interfaces keep only an index and read
 * everything else from the live tab bar through the row. Qt's registry holds them, the row
 * remembers their ids, and its destructor deletes them.
 */
#include "ui/settings/SettingsTabsAccessible.h"

#include <QTabBar>
#include <QTabWidget>

namespace {

const QString kTabsName = QStringLiteral("settingsTabs");

// The tab's text as read: without the ampersand that marks a mnemonic.
QString spoken(QString text) {
    static const QChar mark(u'&');
    // Removing a mark pulls the next character into place i, and the loop then steps past it
    // unchecked. So "&General" gives "General", and in "R&&D" the second ampersand slides to 1, is
    // skipped, and "R&D" remains.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == mark)
            text.remove(i, 1); // "&&" keeps one
    }
    return text;
}

// One tab of the row.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(const SettingsTabsAccessible *tabs, int index)
        : m_tabs(tabs)
        , m_index(index) {}

    // The row is asked first, because bar() needs a living widget. An index beyond the count
    // belongs to a tab that has since gone; its interface stays registered but reports itself
    // invalid.
    bool isValid() const override { return m_tabs->isValid() && m_index < bar()->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_tabs->window(); }
    QAccessibleInterface *parent() const override {
        return const_cast<SettingsTabsAccessible *>(m_tabs);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return spoken(bar()->tabText(m_index));
        if (t == QAccessible::Description)
            return bar()->tabToolTip(m_index);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        const QRect area = bar()->tabRect(m_index);
        return QRect(bar()->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        // Starts from the row's state and overrides what differs per tab. Keyboard focus sits on
        // the bar as a whole, so the current tab reports it.
        QAccessible::State state = m_tabs->state();
        const bool current = bar()->currentIndex() == m_index;
        state.focused = bar()->hasFocus() && current;
        state.selected = current;
        state.selectable = true;
        state.disabled = !bar()->isTabEnabled(m_index);
        state.invisible = !bar()->isVisible() || !bar()->isTabVisible(m_index);
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the action interface is the second base, and its address would be lost
        // if this were returned as a void pointer directly.
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        if (name == pressAction())
            bar()->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    int index() const { return m_index; }

private:
    QTabBar *bar() const { return m_tabs->bar(); }

    const SettingsTabsAccessible *m_tabs;
    int m_index;
};

QAccessibleInterface *factory(const QString &, QObject *object) {
    auto *bar = qobject_cast<QTabBar *>(object);
    if (!bar)
        return nullptr;
    // Null tells Qt to try its other factories. Qt caches an object's interface, so the tab widget
    // needs its name before the row's interface is first requested.
    const auto *tabs = qobject_cast<QTabWidget *>(bar->parentWidget());
    return tabs && tabs->objectName() == kTabsName ? new SettingsTabsAccessible(bar) : nullptr;
}

} // namespace

void SettingsTabsAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

SettingsTabsAccessible::SettingsTabsAccessible(QTabBar *bar)
    : QAccessibleWidget(bar, QAccessible::PageTabList) {}

SettingsTabsAccessible::~SettingsTabsAccessible() {
    // A tab has no QObject whose end would make Qt drop its interface, and each one points back at
    // this row.
    for (const QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar *SettingsTabsAccessible::bar() const {
    return static_cast<QTabBar *>(widget());
}

int SettingsTabsAccessible::childCount() const {
    return bar()->count();
}

QAccessibleInterface *SettingsTabsAccessible::child(int index) const {
    if (index < 0 || index >= bar()->count())
        return nullptr;
    // Repeated requests must yield the same interface. The key is the position, so an interface
    // speaks for whichever tab now stands there.
    if (const auto found = m_tabs.constFind(index); found != m_tabs.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto *tab = new TabAccessible(this, index);
    m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int SettingsTabsAccessible::indexOfChild(const QAccessibleInterface *child) const {
    // Role and parent together show that the child came from child() above, which makes the
    // downcast valid.
    if (child && child->role() == QAccessible::PageTab && child->parent() == this)
        return static_cast<const TabAccessible *>(child)->index();
    return -1;
}

QAccessibleInterface *SettingsTabsAccessible::childAt(int x, int y) const {
    // A point beside the tabs gives -1, which child() turns into null.
    const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
    return child(index);
}

QAccessibleInterface *SettingsTabsAccessible::focusChild() const {
    return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
}
