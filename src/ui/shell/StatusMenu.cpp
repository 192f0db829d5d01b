/*
 * Puts the icon, tooltip and menu in the system tray and turns menu choices into signals. The menu
 * does not exist until rebuild() is first called, and each later call replaces it whole. With no
 * tray, m_tray stays null: the menu and the tooltip text are still kept, while the steps that
 * touch the tray are skipped. A filter on the application renews the icon when the palette
 * changes.
 */
#include "ui/shell/StatusMenu.h"

#include "ui/Glyphs.h"
#include "ui/PlatformWords.h"
#include "ui/pager/Avatar.h"
#include "ui/shell/SymbolicIcon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QSystemTrayIcon>
#include <QTextDocument>

StatusMenu::StatusMenu(QObject *parent)
    : QObject(parent) {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray = new QSystemTrayIcon(this);
    // The monochrome icon, which the desktop draws in its panel's colours where it is
    // installed, and Qt in the desktop's text colour otherwise; drawn afresh when the desktop
    // changes between light and dark.
    m_tray->setIcon(SymbolicIcon::icon());
    qApp->installEventFilter(this);
    m_tray->setToolTip(m_toolTip);
    // A click opens the menu, as the status item does on other desktops.
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                // Trigger is the plain click. Before the first rebuild() there is no menu to open.
                if (why == QSystemTrayIcon::Trigger && m_menu)
                    m_menu->popup(QCursor::pos());
            });
    m_tray->show();
}

// Defined here, where QMenu is complete: the header only forward-declares it, and unique_ptr needs
// the full type to delete it.
StatusMenu::~StatusMenu() = default;

bool StatusMenu::eventFilter(QObject *watched, QEvent *event) {
    // The filter sees events of other objects too, so only the application's own palette event
    // counts.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && m_tray)
        m_tray->setIcon(SymbolicIcon::icon());
    return QObject::eventFilter(watched, event);
}

QIcon StatusMenu::trayIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accentColour());
        // At size 16 the disc runs from 0.5 to 15.5, which keeps its smoothed edge inside the
        // pixmap.
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
        const qreal inset = size * 0.2;
        Glyphs::paint(painter, Glyphs::Symbol::RadioWaves,
                      QRectF(inset, inset, size - 2 * inset, size - 2 * inset), Qt::white);
        // Painting must end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void StatusMenu::showSending(const QString &groupName, int sent, int total) {
    // A count at or past the total is finished, a total of 0 included: 2 of 5 gives the progress
    // text, 5 of 5 the plain name again.
    const bool done = sent >= total;
    m_toolTip = done ? QStringLiteral("Hailstand")
                     : QCoreApplication::translate(
                           "StatusMenu", "Hailstand \u00B7 sending to %1, one at a time: %2 of %3")
                           .arg(groupName)
                           .arg(sent)
                           .arg(total);
    if (!m_tray)
        return;
    // A tooltip is read as markup when it looks like some; the group's name is the user's text.
    m_tray->setToolTip(Qt::convertFromPlainText(m_toolTip, Qt::WhiteSpaceNoWrap));
    // The balloon comes with the first person only. With a total of 1 that is already the end, and
    // none appears. The time asked for is 4000 milliseconds.
    if (sent == 1 && !done) {
        m_tray->showMessage(
            QCoreApplication::translate("StatusMenu", "Sending to %1").arg(groupName),
            QCoreApplication::translate("StatusMenu",
                                        "One chat per person, %n in all, a few seconds apart.",
                                        nullptr, total),
            QSystemTrayIcon::NoIcon, 4000);
    }
}

bool StatusMenu::isVisible() const {
    return m_tray && m_tray->isVisible();
}

void StatusMenu::rebuild(const QString &shortcutDisplay, bool withWebsite) {
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("statusMenu"));
    menu->addAction(QCoreApplication::translate("StatusMenu", "Open pager   %1",
                                                "tray menu item; %1 is the shortcut")
                        .arg(shortcutDisplay),
                    this, &StatusMenu::openPagerRequested);
    menu->addSeparator();
    QAction *settings = menu->addAction(QCoreApplication::translate("StatusMenu", "Settings\u2026"),
                                        this, &StatusMenu::settingsRequested);
    // ShellShortcuts uses the same keys for this and for Quit; change them together.
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    if (withWebsite)
        menu->addAction(QCoreApplication::translate("StatusMenu", "Hailstand website"), this,
                        &StatusMenu::websiteRequested);
    menu->addSeparator();
    // The version line opens the About box (version, where the data lives, the licence).
    menu->addAction(PlatformWords::productLine(), this, &StatusMenu::aboutRequested);
    QAction *quit = menu->addAction(QCoreApplication::translate("StatusMenu", "Quit Hailstand"),
                                    this, &StatusMenu::quitRequested);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The tray does not own its menu. It gets the new one first, since the assignment below
    // destroys the old.
    if (m_tray)
        m_tray->setContextMenu(menu.get());
    m_menu = std::move(menu);
}
