#include "AppDelegate.h"

#include "NotesWindowController.h"
#include "PagerController.h"
#include "StatusMenu.h"
#include "hotkey/GlobalHotkey.h"
#include "hotkey/Shortcut.h"
#include "pager/PagerModel.h"
#include "teams/Teams.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

namespace {
// User-defaults key that overrides the built-in product web page.
const QString kWebsiteKey = QStringLiteral("website");
} // namespace

AppDelegate::AppDelegate(Services services, ProgramFolder folder, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_store(folder, m_clock)
    , m_notes(folder, m_clock) {}

AppDelegate::~AppDelegate() = default;

void AppDelegate::launch() {
    // Private files made by earlier versions or by hand become private; what a kill during a
    // save left behind goes.
    for (const QString &problem : m_store.folder().tidy().problems)
        qWarning("Hailstand: %s", qPrintable(problem));
    m_config = m_store.load();
    m_notes.saveWhenTypingPauses(m_scheduler);
    // Notes typed in the last moments are written before the program ends, however it ends:
    // the quit item, a termination signal (main turns it into a quit) or the session's end.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_notes.saveNow(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { m_notes.saveNow(); });

    m_teams = std::make_unique<Teams>(*m_services.desktop, m_defaults, m_clock, m_scheduler,
                                      Teams::linuxAppIds());
    m_model =
        std::make_unique<PagerModel>(m_config, m_store, m_notes, *m_teams, m_clock, m_scheduler);
    m_pager = std::make_unique<PagerController>(*m_model, *m_teams, *m_services.desktop);
    m_pager->prepare(); // the first opening should be as quick as every other
    m_notesWindows = std::make_unique<NotesWindowController>(m_notes);

    connect(m_model.get(), &PagerModel::alertRequested, this, &AppDelegate::showAlert);
    connect(m_model.get(), &PagerModel::notesRequested, m_notesWindows.get(),
            &NotesWindowController::show);
    connect(m_pager.get(), &PagerController::settingsRequested, this, &AppDelegate::openSettings);

    m_statusMenu = std::make_unique<StatusMenu>();
    connect(m_statusMenu.get(), &StatusMenu::openPagerRequested, this, &AppDelegate::openPager);
    connect(m_statusMenu.get(), &StatusMenu::settingsRequested, this, &AppDelegate::openSettings);
    connect(m_statusMenu.get(), &StatusMenu::websiteRequested, this, &AppDelegate::openWebsite);
    connect(m_statusMenu.get(), &StatusMenu::quitRequested, qApp, &QCoreApplication::quit);
    rebuildMenu();

    m_hotkey = std::make_unique<GlobalHotkey>(*m_services.hotkey);
    connect(m_hotkey.get(), &GlobalHotkey::pressed, m_pager.get(), &PagerController::toggle);
    registerHotkey(m_config.hotkey);

    if (!m_config.setupComplete) {
        m_config.setupComplete = true;
        m_store.save(m_config); // stored before anything is shown
        showAlert(QStringLiteral("Welcome to Hailstand"),
                  QStringLiteral("Add the people you page most in the People tab (or import them "
                                 "from Contacts). Then press ") +
                      shortcutDisplay() + QStringLiteral(" from any app to open the pager."));
    }
}

QString AppDelegate::shortcutDisplay() const {
    return Shortcut::display(m_config.hotkey);
}

void AppDelegate::registerHotkey(const QString &shortcut) {
    if (!m_hotkey->registerShortcut(shortcut)) {
        showAlert(QStringLiteral("That shortcut is not available"),
                  Shortcut::display(shortcut) +
                      QStringLiteral(" is used by another app. Pick another one in Settings "
                                     "\u203A General."));
    }
    rebuildMenu();
}

void AppDelegate::rebuildMenu() {
    m_statusMenu->rebuild(shortcutDisplay());
}

void AppDelegate::showAlert(const QString &message, const QString &informativeText) {
    // Shown from the event loop, so that whatever asked for it (a key press in the pager) has
    // finished first.
    QTimer::singleShot(0, this, [message, informativeText] {
        auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Hailstand"), message,
                                    QMessageBox::Ok);
        // The texts carry names the user typed: never read them as markup.
        box->setTextFormat(Qt::PlainText);
        box->setInformativeText(informativeText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        box->raise();
        box->activateWindow();
    });
}

void AppDelegate::openPager() {
    m_pager->show();
}

void AppDelegate::openSettings() {
    // The settings window arrives in a later version; until then this only closes the pager.
    m_pager->hide();
}

QString AppDelegate::website() const {
    return m_defaults.stringValue(kWebsiteKey, QStringLiteral(HAILSTAND_WEBSITE));
}

void AppDelegate::openWebsite() {
    const QUrl url(website());
    if (url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http"))
        m_services.desktop->openUrl(url);
    else
        m_services.desktop->beep();
}
