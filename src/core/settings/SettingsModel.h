#pragma once

#include "core/config/AppConfig.h"
#include "core/config/ConfigStore.h"

#include <QObject>
#include <optional>
#include <utility>

class Desktop;
class SettingsWriter;

// The one editable configuration of the running program, behind the settings window and the
// shell. Every change is saved at once, whole; there is no separate save step and no undo.
class SettingsModel : public QObject {
    Q_OBJECT
public:
    // Starts from the settings file as `store` reads it (not saved back); saves through `writer`.
    SettingsModel(const ConfigStore &store, SettingsWriter &writer, Desktop &desktop,
                  QObject *parent = nullptr);

    const AppConfig &cfg() const { return m_cfg; }
    // Why the settings file could not be read when the configuration was last loaded; empty
    // when it was read or is not there. While it is set the configuration shown is not the
    // user's, and no change is taken: nothing may be written over the file.
    const QString &readProblem() const { return m_readProblem; }
    // Replaces the configuration and saves it.
    void setCfg(AppConfig cfg);

    // Whether the program may press keys in other applications, as last asked of the desktop.
    bool keyboardAllowed() const { return m_keyboardAllowed; }
    void setKeyboardAllowed(bool allowed);
    // Asks the desktop again.
    void refreshKeyboardAllowed();
    // Asks the desktop to let the program press keys, where it asks at all.
    void requestKeyboard();

    // The person at index i, or an empty person when there is none.
    Contact contact(qint64 i) const;
    // Replaces the person at index i (nothing when there is none). When the address changes
    // other than in letter case, group members with the old address follow the new one.
    void setContact(qint64 i, const Contact &person);

    // The group at index i, or an empty group when there is none.
    ContactGroup group(qint64 i) const;
    // Replaces the group at index i (nothing when there is none).
    void setGroup(qint64 i, const ContactGroup &group);

    // Stores a new shortcut and tells whoever registers it.
    void chooseHotkey(const QString &shortcut);

    // Reads the settings file again, and writes it back normalised unless it is as the program
    // wrote it; waits for writes still on their way first, so that it reads what this program
    // wrote last.
    void reload();
    // Returns once every change so far is on disk.
    void flush();
    // Takes the configuration as it was just read from the file, without writing it back: for
    // a change made to the file while nothing is being edited here, so that the program keeps
    // one copy of the people instead of the one it started with beside the new one. Nothing
    // is announced, unless the configuration held could not be read: whoever shows the settings
    // reloads them anyway. The version, and any failure, are those of the store's last load.
    void follow(const AppConfig &cfg);

    // Why the latest change could not be written to the settings file; empty once a write
    // succeeds. Every change tries again, so the edits are kept until the file takes them.
    const QString &saveProblem() const { return m_saveProblem; }

Q_SIGNALS:
    void cfgChanged();
    void saveProblemChanged(const QString &problem);
    void readProblemChanged(const QString &problem);
    // A save kept a copy of the earlier file beside it, under this name.
    void copyKept(const QString &name);
    void keyboardAllowedChanged(bool allowed);
    void hotkeyChanged(const QString &shortcut);

private:
    void commit(AppConfig cfg);
    void setSaveProblem(const QString &problem);
    void take(const AppConfig &cfg, const FileVersion &version, const QString &failure);

    const ConfigStore &m_store;
    SettingsWriter &m_writer;
    Desktop &m_desktop;

    AppConfig m_cfg;
    // The version of the file m_cfg was read from: every save names it.
    FileVersion m_base;
    QString m_readProblem;
    // The address a person had before it was emptied in the editor: the groups still hold it.
    std::optional<std::pair<qint64, QString>> m_clearedAddress;
    bool m_keyboardAllowed = false;
    QString m_saveProblem;
};
