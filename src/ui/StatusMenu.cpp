/*
 * Puts an icon in the system tray and turns clicks on its menu into signals, leaving the actions
 * themselves to whoever is connected. The constructor makes the icon and rebuild() supplies the
 * menu, so a click before the first rebuild opens nothing. On a desktop without a tray the
 * constructor stops early, which is why the other methods test m_tray before using it.
 */
#include "StatusMenu.h"

#include "Glyphs.h"
#include "PlatformWords.h"

#include <QCursor>
#include <QMenu>
#include <QPalette>
#include <QSystemTrayIcon>

StatusMenu::StatusMenu(QObject *parent)
    : QObject(parent) {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray = new QSystemTrayIcon(this);
    m_tray->setIcon(
        Glyphs::icon(Glyphs::Symbol::RadioWaves, QPalette().color(QPalette::WindowText), 64));
    m_tray->setToolTip(QStringLiteral("Hailstand"));
    // A click opens the menu, as the status item does on other desktops.
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                if (why == QSystemTrayIcon::Trigger && m_menu)
                    m_menu->popup(QCursor::pos());
            });
    m_tray->show();
}

StatusMenu::~StatusMenu() = default;

bool StatusMenu::isVisible() const {
    return m_tray && m_tray->isVisible();
}

void StatusMenu::rebuild(const QString &shortcutDisplay, bool withWebsite) {
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("statusMenu"));
    menu->addAction(QStringLiteral("Open pager   ") + shortcutDisplay, this,
                    &StatusMenu::openPagerRequested);
    menu->addSeparator();
    QAction *settings =
        menu->addAction(QStringLiteral("Settings\u2026"), this, &StatusMenu::settingsRequested);
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    if (withWebsite)
        menu->addAction(QStringLiteral("Hailstand website"), this, &StatusMenu::websiteRequested);
    menu->addSeparator();
    menu->addAction(PlatformWords::productLine())->setEnabled(false);
    QAction *quit =
        menu->addAction(QStringLiteral("Quit Hailstand"), this, &StatusMenu::quitRequested);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // QSystemTrayIcon does not own its context menu; m_menu does. The tray gets the new menu
    // before the assignment below deletes the old one, so it is not left pointing at a deleted
    // menu.
    if (m_tray)
        m_tray->setContextMenu(menu.get());
    m_menu = std::move(menu);
}
