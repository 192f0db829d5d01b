/*
 * Makes the settings window on first use, brings it to the front, and has its native window
 * released after it has stayed hidden for a pause. Shortcut details are stored here as well as
 * passed on, so they can arrive before the window exists. An event filter numbers each hiding, and
 * the delayed check carries that number to tell whether it is still the latest.
 */
#include "ui/settings/SettingsWindowController.h"

#include "core/ports/Desktop.h"
#include "core/ports/Scheduler.h"
#include "core/settings/SettingsModel.h"
#include "ui/settings/GeneralTab.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

SettingsWindowController::SettingsWindowController(SettingsModel &model, LoginItem &loginItem,
                                                   Desktop &desktop, AddressBook &addressBook,
                                                   QString website, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_loginItem(loginItem)
    , m_desktop(desktop)
    , m_addressBook(addressBook)
    , m_website(std::move(website)) {}

SettingsWindowController::~SettingsWindowController() {
    if (m_view)
        m_view->removeEventFilter(this); // its hiding now is the end of the program, no close
    delete m_view;
}

void SettingsWindowController::create() {
    m_view = new SettingsView(m_model, m_loginItem, m_addressBook, m_website);
    m_view->setObjectName(QStringLiteral("settingsWindow"));
    m_view->setWindowTitle(
        QCoreApplication::translate("SettingsWindowController", "Hailstand Settings"));
    m_view->setMinimumSize(minWidth, minHeight);
    m_view->resize(width, height);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centres the window in the space left free by panels. With a free area of 1920 by 1040 at
        // the origin, a 640 by 520 window lands at (640, 260).
        QRect frame(QPoint(), m_view->size());
        frame.moveCenter(screen->availableGeometry().center());
        m_view->move(frame.topLeft());
    }
    m_view->general()->setFocus();
    // Hands over whatever the setters stored before there was a window.
    m_view->general()->setShortcutNote(m_shortcutNote);
    m_view->general()->setShortcutOffer(m_shortcutOffer);
    connect(m_view, &SettingsView::websiteRequested, this,
            &SettingsWindowController::websiteRequested);
    m_view->installEventFilter(this);
}

bool SettingsWindowController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_view && event->type() == QEvent::Hide) {
        // Close, show and close again gives hidings 1 and 2. The check for 1 then finds 2 and does
        // nothing, so the full pause runs from the second closing.
        const quint64 hiding = ++m_hidings;
        // Until releaseWhenClosed() has been called there is no scheduler, and a closed window
        // keeps its native window.
        if (m_scheduler)
            m_scheduler->after(m_releasePauseMs, this,
                               [this, hiding] { releaseIfStillClosed(hiding); });
        Q_EMIT hidden();
    }
    return QObject::eventFilter(watched, event);
}

void SettingsWindowController::releaseWhenClosed(Scheduler &scheduler, qint64 pauseMs) {
    // Only the address is kept, so the scheduler must live as long as hidings can occur. A hiding
    // before this call gets no check.
    m_scheduler = &scheduler;
    m_releasePauseMs = pauseMs;
}

void SettingsWindowController::releaseIfStillClosed(quint64 hiding) {
    // Hidden again since (a later pause decides), shown again, or only minimised.
    if (hiding != m_hidings || !m_view || m_view->isVisible() || !m_view->windowHandle())
        return;
    // A dialog of the window still up (an alert over it, the file dialog) keeps it whole for
    // another pause.
    const auto children = m_view->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        // Ordinary child widgets are passed over; only visible top-level ones count.
        if (child->isWindow() && child->isVisible()) {
            // The same number goes along, so a new hiding also ends this chain of retries.
            m_scheduler->after(m_releasePauseMs, this,
                               [this, hiding] { releaseIfStillClosed(hiding); });
            return;
        }
    }
    m_view->releaseNativeWindow();
    Q_EMIT released();
}

void SettingsWindowController::setShortcutNote(const QString &note) {
    m_shortcutNote = note;
    if (m_view)
        m_view->general()->setShortcutNote(note);
}

void SettingsWindowController::setShortcutOffer(DesktopShortcutOffer *offer) {
    m_shortcutOffer = offer;
    if (m_view)
        m_view->general()->setShortcutOffer(offer);
}

void SettingsWindowController::show() {
    if (!m_view)
        create();
    // Settings are read again before the window appears, on every showing.
    m_model.reload();
    m_model.refreshKeyboardAllowed();
    m_view->show();
    m_view->raise();
    m_view->activateWindow();
    // Ask the window manager too: the program may not be the active application.
    m_desktop.activate(Desktop::WindowToken(m_view->winId()));
}

void SettingsWindowController::show(SettingsView::Tab tab) {
    if (!m_view)
        create();
    // The tab is chosen before the window is shown, so the previous one does not appear first.
    m_view->showTab(tab);
    show();
}
