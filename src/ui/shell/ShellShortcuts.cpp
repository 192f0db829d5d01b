/*
 * Keeps two actions and adds them to windows as they are shown, so that their keys work there. An
 * event filter on the application notices the Show events and passes top-level widgets to
 * attach(), which turns away menus and tooltips. A triggered action comes out as one of this
 * object's signals.
 */
#include "ui/shell/ShellShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWidget>

ShellShortcuts::ShellShortcuts(QObject *parent)
    : QObject(parent)
    , m_settings(new QAction(this))
    , m_quit(new QAction(this)) {
    m_settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    m_quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    for (QAction *action : {m_settings, m_quit})
        action->setShortcutContext(Qt::WindowShortcut);
    connect(m_settings, &QAction::triggered, this, &ShellShortcuts::settingsRequested);
    connect(m_quit, &QAction::triggered, this, &ShellShortcuts::quitRequested);
    qApp->installEventFilter(this);
}

ShellShortcuts::~ShellShortcuts() {
    // qApp is null once the application object is gone.
    if (qApp)
        qApp->removeEventFilter(this);
}

void ShellShortcuts::attach(QWidget *window) {
    // Menus, tooltips and combo-box lists are windows too, but an action added to a menu
    // becomes one of its items.
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
        return;
    // A window can be shown many times. The two actions go in together, so finding one means both
    // are there.
    if (!window->actions().contains(m_settings))
        window->addActions({m_settings, m_quit});
}

bool ShellShortcuts::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow())
            attach(widget);
    }
    return false;
}
