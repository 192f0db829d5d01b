#include "app/AppDelegate.h"

#include "core/config/FileWatcher.h"
#include "core/hotkey/DesktopShortcutOffer.h"
#include "core/hotkey/GlobalHotkey.h"
#include "core/hotkey/Shortcut.h"
#include "core/memory/IdleTrim.h"
#include "core/pager/PagerModel.h"
#include "core/settings/SettingsModel.h"
#include "core/sponsor/Sponsor.h"
#include "core/teams/Teams.h"
#include "ui/notes/NotesWindowController.h"
#include "ui/pager/PagerController.h"
#include "ui/pager/PagerView.h"
#include "ui/pager/SponsorConfirmation.h"
#include "ui/pager/SponsorStrip.h"
#include "ui/settings/SettingsWindowController.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/AlertPresenter.h"
#include "ui/shell/HotkeyAlertText.h"
#include "ui/shell/ShellShortcuts.h"
#include "ui/shell/StatusMenu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QUrl>

namespace {
// User-defaults key that overrides the built-in product web page.
const QString kWebsiteKey = QStringLiteral("website");
} // namespace

AppDelegate::AppDelegate(Services services, ProgramFolder folder, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_store(folder, m_clock)
    , m_notes(folder, m_clock)
    , m_writer(m_store) {
    // Before the first read: private files made by earlier versions or by hand become private;
    // what a kill during a save left behind goes.
    for (const QString &problem : m_store.folder().tidy().problems)
        qWarning("Hailstand: %s", qPrintable(problem));
    m_settings = std::make_unique<SettingsModel>(m_store, m_writer, *m_services.desktop);
}

// The members go in reverse order: the settings window before the model it shows, and the
// writer, which waits for the last change to reach the disk, after the model.
AppDelegate::~AppDelegate() = default;

void AppDelegate::launch() {
    keepFilesSafe();
    createPager();
    createSettingsWindow();
    createStatusMenu();
    createHotkey();
    m_sponsor->fetch(); // once at launch; later only when the pager opens on a stale feed
    welcomeOrWarn();
    followFileChanges();
}

void AppDelegate::keepFilesSafe() {
    m_notes.saveWhenTypingPauses(m_scheduler);
    // Notes typed in the last moments are written before the program ends, however it ends:
    // the quit item, a termination signal (main turns it into a quit) or the session's end.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_notes.saveNow(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { m_notes.saveNow(); });
    m_alerts = std::make_unique<AlertPresenter>();
}

void AppDelegate::createPager() {
    m_teams = std::make_unique<Teams>(*m_services.desktop, m_defaults, m_clock, m_scheduler,
                                      Teams::linuxAppIds());
    m_model = std::make_unique<PagerModel>(m_store.load(), m_store, m_notes, *m_teams, m_clock,
                                           m_scheduler);
    m_sponsor =
        std::make_unique<Sponsor>(*m_services.network, m_defaults, *m_services.desktop, m_clock,
                                  m_scheduler, Sponsor::feedUrl(Sponsor::feedHost(m_defaults)));
    m_sponsorConfirmation = std::make_unique<SponsorConfirmation>(*m_sponsor);
    m_pager = std::make_unique<PagerController>(*m_model, *m_services.desktop);
    m_pager->prepare(); // the first opening should be as quick as every other
    m_pager->view()->addAboveFooter(new SponsorStrip(*m_sponsor));
    connect(m_pager.get(), &PagerController::opened, m_sponsor.get(), &Sponsor::pagerOpened);
    connect(m_pager.get(), &PagerController::closed, m_sponsor.get(), &Sponsor::pagerClosed);
    m_notesWindows = std::make_unique<NotesWindowController>(m_notes);

    connect(m_model.get(), &PagerModel::alertRequested, this, &AppDelegate::showAlert);
    connect(m_teams.get(), &Teams::openFailed, this, [this] {
        showAlert(QCoreApplication::translate("AppDelegate", "Teams could not be opened"),
                  QCoreApplication::translate(
                      "AppDelegate",
                      "Neither a Teams app nor a web browser took the link, so "
                      "nothing was sent. Install Teams (for example teams-for-linux) "
                      "or choose a default web browser, then try again."));
    });
    connect(m_model.get(), &PagerModel::notesRequested, m_notesWindows.get(),
            &NotesWindowController::show);
    connect(m_pager.get(), &PagerController::settingsRequested, this, &AppDelegate::openSettings);
    connect(m_pager.get(), &PagerController::addPeopleRequested, this, &AppDelegate::addPeople);
}

void AppDelegate::createSettingsWindow() {
    m_settingsWindow = std::make_unique<SettingsWindowController>(
        *m_settings, *m_services.loginItem, *m_services.desktop, *m_services.addressBook,
        website());
    connect(m_settingsWindow.get(), &SettingsWindowController::websiteRequested, this,
            &AppDelegate::openWebsite);
}

void AppDelegate::createStatusMenu() {
    m_statusMenu = std::make_unique<StatusMenu>();
    connect(m_model.get(), &PagerModel::sendingProgress, m_statusMenu.get(),
            &StatusMenu::showSending);
    connect(m_statusMenu.get(), &StatusMenu::openPagerRequested, this, &AppDelegate::openPager);
    connect(m_statusMenu.get(), &StatusMenu::settingsRequested, this, &AppDelegate::openSettings);
    connect(m_statusMenu.get(), &StatusMenu::websiteRequested, this, &AppDelegate::openWebsite);
    m_about = std::make_unique<AboutBox>(
        AboutBox::DataFiles{m_store.settingsPath(), m_notes.path(), m_defaults.fileName()});
    connect(m_statusMenu.get(), &StatusMenu::aboutRequested, m_about.get(), &AboutBox::show);
    // The menu's keys work in every window of the program, as the menu says.
    m_shellShortcuts = std::make_unique<ShellShortcuts>();
    connect(m_shellShortcuts.get(), &ShellShortcuts::settingsRequested, this, [this] {
        if (m_pager->isOpen())
            m_pager->hide();
        openSettings();
    });
    connect(m_shellShortcuts.get(), &ShellShortcuts::quitRequested, qApp, &QCoreApplication::quit);
    connect(m_statusMenu.get(), &StatusMenu::quitRequested, qApp, &QCoreApplication::quit);
    rebuildMenu();
}

void AppDelegate::createHotkey() {
    m_hotkey = std::make_unique<GlobalHotkey>(*m_services.hotkey);
    // Where the shortcut would be an entry of the desktop's own, the General tab offers it and
    // nothing is written before the user takes the offer.
    m_shortcutOffer = std::make_unique<DesktopShortcutOffer>(*m_hotkey, m_defaults);
    connect(m_shortcutOffer.get(), &DesktopShortcutOffer::refused, this,
            [this](HotkeyFailure reason, const QString &shortcut) {
                showAlert(HotkeyAlertText::message(),
                          HotkeyAlertText::text(reason, Shortcut::display(shortcut)));
                rebuildMenu();
            });
    m_settingsWindow->setShortcutOffer(m_shortcutOffer.get());
    connect(m_settings.get(), &SettingsModel::hotkeyChanged, this, &AppDelegate::registerHotkey);
    connect(m_hotkey.get(), &GlobalHotkey::pressed, this, &AppDelegate::togglePager);
    connect(m_hotkey.get(), &GlobalHotkey::lost, this, [this](HotkeyFailure reason) {
        showAlert(HotkeyAlertText::message(), HotkeyAlertText::text(reason, shortcutDisplay()));
    });
    // What the desktop finally bound is what the menu and the settings show.
    connect(m_hotkey.get(), &GlobalHotkey::bound, this, [this] {
        rebuildMenu();
        showShortcutNote();
    });
    showShortcutNote();
    registerHotkey(m_settings->cfg().hotkey);
}

void AppDelegate::welcomeOrWarn() {
    if (const QString problem = m_settings->readProblem(); !problem.isEmpty()) {
        // Not a first run: the people are there but out of reach. Nothing is written over the
        // file until it can be read again.
        showAlert(
            QCoreApplication::translate("AppDelegate", "Your settings could not be read"),
            QCoreApplication::translate(
                "AppDelegate",
                "%1.\n\nHailstand has left the file as it is and will not write over it. Until it "
                "can be read, the pager lists no one. Put the file\u2019s permissions right (or "
                "move it away to start afresh), then open the pager again.",
                "%1 is why the file could not be read")
                .arg(problem));
    } else if (!m_settings->cfg().setupComplete) {
        m_settings->completeSetup();
        m_settings->flush(); // stored before anything is shown
        m_settingsWindow->show();
        QString welcome = QCoreApplication::translate(
                              "AppDelegate",
                              "Add the people you page most in the People tab (or import them from "
                              "Contacts). Then press %1 from any app to open the pager.",
                              "%1 is the shortcut")
                              .arg(shortcutDisplay());
        // Where the shortcut has to be one of GNOME's own, it does nothing until it is added.
        if (m_shortcutOffer->state() == DesktopShortcutOffer::State::Offered)
            welcome += QCoreApplication::translate(
                "AppDelegate",
                "\n\nOn this desktop the shortcut works once it is one of GNOME\u2019s keyboard "
                "shortcuts: add it in the General tab.");
        // Without a tray the menu is not there to fall back on: say how else to get in.
        if (!m_statusMenu->isVisible())
            welcome += QCoreApplication::translate(
                "AppDelegate",
                "\n\nThis desktop shows no tray icon. Where the shortcut does not work, bind the "
                "command \u201Chailstand --toggle\u201D to a key in your desktop\u2019s keyboard "
                "settings; running \u201Chailstand\u201D again also opens the pager.");
        // Over the settings window: that window's own activation may reach the window manager
        // after the welcome is up, and must not take the keyboard from it.
        m_alerts->present(QCoreApplication::translate("AppDelegate", "Welcome to Hailstand"),
                          welcome, m_settingsWindow->view());
    }
}

void AppDelegate::followFileChanges() {
    // Changes of the files are decoded while the pager is hidden, so that an opening after an
    // edit rarely waits; what that frees goes back to the system after a pause.
    m_idleTrim = std::make_unique<IdleTrim>(m_scheduler, [this] { return m_pager->isOpen(); });
    connect(m_pager.get(), &PagerController::opened, m_idleTrim.get(), &IdleTrim::poke);
    // A save of the settings frees the buffers it wrote from, on the writer's thread.
    connect(&m_writer, &SettingsWriter::written, m_idleTrim.get(), &IdleTrim::poke);
    // A change read from the file while the settings window is closed replaces the copy the
    // settings model started with: the people are held once. While the window is open, what
    // it shows stays as it is, unless it could not show the user's settings at all.
    connect(m_model.get(), &PagerModel::cfgChanged, this, [this] {
        if (!m_settingsWindow->isVisible() || !m_settings->readProblem().isEmpty())
            m_settings->follow(m_model->cfg());
    });
    m_settingsWatcher = std::make_unique<FileWatcher>(m_store.settingsPath(), m_scheduler);
    m_notesWatcher = std::make_unique<FileWatcher>(m_notes.path(), m_scheduler);
    connect(m_settingsWatcher.get(), &FileWatcher::settled, this,
            &AppDelegate::settingsFileChanged);
    connect(m_notesWatcher.get(), &FileWatcher::settled, this, &AppDelegate::notesFileChanged);
    connect(m_settingsWindow.get(), &SettingsWindowController::hidden, this, [this] {
        m_settings->flush(); // the last key's save is on the disk: nothing to read back
        prepareAhead();
    });
    // A settings window closed for a while gives back its native window, and then the memory
    // its drawing freed.
    m_settingsWindow->releaseWhenClosed(m_scheduler, IdleTrim::defaultPauseMs);
    connect(m_settingsWindow.get(), &SettingsWindowController::released, m_idleTrim.get(),
            &IdleTrim::poke);
    m_idleTrim->poke();
}

void AppDelegate::settingsFileChanged() {
    // The settings window saves at every key: the pager catches up with those saves once the
    // window closes, not at every pause in the typing (its search would be made again each
    // time, which with many people costs more than the typing itself).
    if (m_settingsWindow->isVisible() && m_store.isAsLastWritten())
        return;
    prepareAhead();
}

void AppDelegate::notesFileChanged() {
    // Read again, so that the pager's search finds what another program wrote. Not while a
    // notes window is open: its text came from the earlier reading, and what is typed there must
    // meet the other program's change as a change made meanwhile, which keeps both versions.
    if (m_notesWindows->openCount() == 0)
        m_notes.refresh();
    prepareAhead();
}

void AppDelegate::prepareAhead() {
    if (m_pager->isOpen())
        return; // the opening has loaded what it shows
    m_model->prepare();
    m_idleTrim->poke();
}

QString AppDelegate::shortcutDisplay() const {
    if (const QString bound = m_hotkey ? m_hotkey->boundDescription() : QString(); !bound.isEmpty())
        return bound;
    return Shortcut::display(m_settings->cfg().hotkey);
}

void AppDelegate::showShortcutNote() {
    if (!m_hotkey->desktopDecidesKey())
        return;
    QString note = QCoreApplication::translate(
        "AppDelegate", "Your desktop has the last word on this shortcut: it may ask you "
                       "to confirm it, and you can change it in the desktop\u2019s own "
                       "keyboard settings.");
    if (const QString bound = m_hotkey->boundDescription(); !bound.isEmpty())
        note =
            QCoreApplication::translate(
                "AppDelegate", "Your desktop bound the shortcut to %1. It has the last word on it: "
                               "you can change it in the desktop\u2019s own keyboard settings.")
                .arg(bound);
    m_settingsWindow->setShortcutNote(note);
}

void AppDelegate::registerHotkey(const QString &shortcut) {
    m_shortcutOffer->use(shortcut); // a refusal is said through the offer's signal
    rebuildMenu();
}

void AppDelegate::retryTakenHotkey() {
    // The other application may have let go of it since: try again without a word. Only a
    // taken shortcut can come free by itself; the other reasons need a change from the user.
    if (m_hotkey && m_hotkey->lastFailure() == HotkeyFailure::Taken)
        m_hotkey->registerShortcut(m_settings->cfg().hotkey);
}

void AppDelegate::rebuildMenu() {
    m_statusMenu->rebuild(shortcutDisplay(), !website().isEmpty());
}

void AppDelegate::showAlert(const QString &message, const QString &informativeText) {
    m_alerts->present(message, informativeText);
}

void AppDelegate::openPager() {
    m_settings->flush(); // the pager reads the settings file as the last change left it
    m_pager->show();
}

void AppDelegate::togglePager() {
    if (!m_pager->isOpen())
        m_settings->flush();
    m_pager->toggle();
}

void AppDelegate::openSettings() {
    retryTakenHotkey();
    m_settingsWindow->show();
}

void AppDelegate::addPeople() {
    m_settingsWindow->show(SettingsView::Tab::People);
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
