#pragma once

#include "core/config/ConfigStore.h"
#include "core/notes/NotesStore.h"
#include "core/ports/AddressBook.h"
#include "core/ports/Clock.h"
#include "core/ports/Desktop.h"
#include "core/ports/HotkeyBackend.h"
#include "core/ports/HttpSession.h"
#include "core/ports/LoginItem.h"
#include "core/ports/Scheduler.h"
#include "core/settings/SettingsWriter.h"
#include "core/storage/UserDefaults.h"

#include <QObject>
#include <memory>

class AboutBox;
class AlertPresenter;
class DesktopShortcutOffer;
class ShellShortcuts;
class FileWatcher;
class GlobalHotkey;
class IdleTrim;
class NotesWindowController;
class PagerController;
class PagerModel;
class Sponsor;
class SponsorConfirmation;
class SettingsModel;
class SettingsWindowController;
class StatusMenu;
class Teams;

// The composition root: creates every service of the program once, in dependency order, wires
// them together and runs the launch sequence.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    // The desktop services the program runs on; tests may hand in fakes.
    struct Services {
        std::unique_ptr<Desktop> desktop;
        std::unique_ptr<HotkeyBackend> hotkey;
        std::unique_ptr<LoginItem> loginItem;
        std::unique_ptr<AddressBook> addressBook;
        std::unique_ptr<HttpSession> network; // the sponsor's
    };

    AppDelegate(Services services, ProgramFolder folder, QObject *parent = nullptr);
    ~AppDelegate() override;

    // Loads the settings, creates the pager, installs the status menu, registers the shortcut
    // and, on the first run, welcomes the user.
    void launch();

    PagerController &pager() const { return *m_pager; }
    PagerModel &pagerModel() const { return *m_model; }
    Sponsor &sponsor() const { return *m_sponsor; }
    SettingsModel &settings() const { return *m_settings; }
    AlertPresenter &alerts() const { return *m_alerts; }
    SettingsWindowController &settingsWindow() const { return *m_settingsWindow; }
    QString website() const;

public Q_SLOTS:
    void openPager();
    // Opens the pager, or closes it when it is open (the shortcut and "--toggle").
    void togglePager();
    void openSettings();
    void addPeople();
    void openWebsite();

private:
    // The steps of the launch, in order.
    void keepFilesSafe();
    void createPager();
    void createSettingsWindow();
    void createStatusMenu();
    void createHotkey();
    void welcomeOrWarn();
    void followFileChanges();

    void registerHotkey(const QString &shortcut);
    void prepareAhead();
    void settingsFileChanged();
    void notesFileChanged();
    void retryTakenHotkey();
    void rebuildMenu();
    void showAlert(const QString &message, const QString &informativeText);
    QString shortcutDisplay() const;
    void showShortcutNote();

    Services m_services;
    SystemClock m_clock;
    TimerScheduler m_scheduler;
    UserDefaults m_defaults;
    ConfigStore m_store;
    NotesStore m_notes;
    SettingsWriter m_writer;
    // The one editable configuration; the shell reads its shortcut and first-run flag here.
    std::unique_ptr<SettingsModel> m_settings;
    std::unique_ptr<SettingsWindowController> m_settingsWindow;
    std::unique_ptr<Teams> m_teams;
    std::unique_ptr<PagerModel> m_model;
    std::unique_ptr<Sponsor> m_sponsor;
    std::unique_ptr<SponsorConfirmation> m_sponsorConfirmation;
    std::unique_ptr<PagerController> m_pager;
    std::unique_ptr<NotesWindowController> m_notesWindows;
    std::unique_ptr<GlobalHotkey> m_hotkey;
    std::unique_ptr<DesktopShortcutOffer> m_shortcutOffer;
    std::unique_ptr<StatusMenu> m_statusMenu;
    std::unique_ptr<AboutBox> m_about;
    std::unique_ptr<ShellShortcuts> m_shellShortcuts;
    std::unique_ptr<AlertPresenter> m_alerts;
    std::unique_ptr<FileWatcher> m_settingsWatcher;
    std::unique_ptr<FileWatcher> m_notesWatcher;
    std::unique_ptr<IdleTrim> m_idleTrim;
};
