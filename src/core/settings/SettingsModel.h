#pragma once

#include "core/config/AppConfig.h"
#include "core/config/ConfigStore.h"
#include "core/config/WindowsImport.h"
#include "core/settings/SettingsHistory.h"

#include <QObject>
#include <QUuid>
#include <functional>
#include <optional>
#include <utility>

class Desktop;
class SettingsWriter;

// The one editable configuration of the running program, behind the settings window and the
// shell. Every change is one of the intents below, which hold the rules of the settings; each
// is saved at once, whole (there is no separate save step), and can be undone and redone.
//
// The history belongs to the configuration it was made on: a reload that brings a different
// configuration (the file was changed elsewhere, or could not be read) forgets it, so that an
// undo never writes back over someone else's change.
class SettingsModel : public QObject {
    Q_OBJECT
public:
    // What a change the user may want back took away, for the offer to undo it.
    enum class Removal { Person, Group, Messages, DefaultsRestored };
    Q_ENUM(Removal)

    // Starts from the settings file as `store` reads it (not saved back); saves through `writer`.
    SettingsModel(const ConfigStore &store, SettingsWriter &writer, Desktop &desktop,
                  QObject *parent = nullptr);

    const AppConfig &cfg() const { return m_cfg; }
    // Why the settings file could not be read when the configuration was last loaded; empty
    // when it was read or is not there. While it is set the configuration shown is not the
    // user's, and no change is taken: nothing may be written over the file.
    const QString &readProblem() const { return m_readProblem; }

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
    // Typing on in the same field of the same person is one step of the history.
    void setContact(qint64 i, const Contact &person);
    // The person "+" leads to: the first one still without an address, or a new "New person"
    // at the end. Answers their index.
    qint64 addPerson();
    // Removes the person at index i and their address from every group (nothing when there is
    // no such person); their private notes stay. Undoing it brings the memberships back.
    bool removePerson(qint64 i);
    // Moves the person at index i `by` places (up when negative) and answers their new index;
    // nothing moves when that place is outside the list.
    std::optional<qint64> movePerson(qint64 i, qint64 by);
    // Moves the people at `rows` before the person at `destination`, as a drag does.
    bool movePeople(const QList<qint64> &rows, qint64 destination);
    // Appends the people whose address is not there yet (ignoring letter case), in their
    // order; answers how many were added.
    qint64 importPeople(const QList<Contact> &people);
    // The same, with the people merged into the configuration on a worker thread (a hundred
    // thousand of them must not hold up the window): `done` hears how many were added, on this
    // thread — and not at all when `context` is gone by then.
    void importPeopleInBackground(QList<Contact> people, QObject *context,
                                  std::function<void(qint64)> done);
    // Adds the people and groups of the Windows edition's settings file, as one step; nothing
    // when it cannot be read.
    std::optional<WindowsImport::Counts> importWindowsFile(const QString &path);
    // The same, for a file read already (WindowsImport::readWindowsFile, off the window's
    // thread); answers what was added.
    WindowsImport::Counts importWindows(const AppConfig &windows);
    // The same again, with the file read, decoded and merged on worker threads (a large file
    // must not hold up the window): `done` hears what was added, or nothing when the file could
    // not be read, on this thread — and not at all when `context` is gone by then.
    void
    importWindowsFileInBackground(const QString &path, QObject *context,
                                  std::function<void(std::optional<WindowsImport::Counts>)> done);

    // The group at index i, or an empty group when there is none.
    ContactGroup group(qint64 i) const;
    // Appends a new group sending to one group chat; answers its index.
    qint64 addGroup();
    // Renames the group at index i; typing on is one step.
    void renameGroup(qint64 i, const QString &name);
    // How the group at index i sends: "group" or "individual".
    void setGroupSendMode(qint64 i, const QString &mode);
    // Makes the person with this address a member of the group at index i, or not one. The
    // address is stored as the person has it; any other spelling of it goes.
    void setMember(qint64 i, const QString &email, bool member);
    // Removes the group at index i (nothing when there is none); its private notes stay.
    bool removeGroup(qint64 i);

    // Appends a message (or an urgent message) with its starting text; answers its index.
    qint64 addMessage();
    qint64 addUrgentMessage();
    // Edits the action with this id (nothing when there is none); typing on in a label or a
    // text is one step.
    void setActionEnabled(const QUuid &id, bool enabled);
    void setActionLabel(const QUuid &id, const QString &label);
    void setActionText(const QUuid &id, const QString &text);
    // Moves the default action at index i `by` places, as movePerson does.
    std::optional<qint64> moveAction(qint64 i, qint64 by);
    // Moves the actions [first, first + count) before the one at `to`, counted before the move.
    bool moveActions(qint64 first, qint64 count, qint64 to);
    // Puts the actions in this order of ids; nothing unless it names each of them once.
    bool orderActions(const QList<QUuid> &ids);
    // Removes the actions at these indexes (out-of-range ones are ignored).
    bool removeActions(const QList<qint64> &indexes);
    // Brings back the built-in list of actions in place of the user's.
    void restoreDefaultActions();

    void setMyName(const QString &name);
    void setAutoSend(bool on);
    void setLinkScheme(const QString &scheme);
    void setMeetingMinutes(qint64 minutes);
    // Stores a new shortcut and tells whoever registers it.
    void chooseHotkey(const QString &shortcut);
    // Marks the first run as done; not a step of the history.
    void completeSetup();

    // Goes one step back or forward; false when there is none, or while the file cannot be
    // read (nothing is written then). Saved as any change is.
    bool canUndo() const;
    bool canRedo() const;
    bool undo();
    bool redo();
    // The next change starts a step of its own, even in the field just typed in.
    void sealStep() { m_history.seal(); }

    // Reads the settings file again, and writes it back normalised unless it is as the program
    // wrote it; waits for writes still on their way first, so that it reads what this program
    // wrote last. Changes not saved yet are kept and tried again instead.
    void reload();
    // Returns once every change so far is on disk.
    void flush();
    // Takes the configuration as it was just read from the file, without writing it back: for
    // a change made to the file while nothing is being edited here, so that the program keeps
    // one copy of the people instead of the one it started with beside the new one. Nothing
    // is announced, unless the configuration held could not be read: whoever shows the settings
    // reloads them anyway. The version, and any failure, are those of the store's last load.
    // While a change could not be saved, the change stays and the file's version is not taken.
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
    void historyChanged();
    // A change took something away (a person, a group, messages, the user's own messages on
    // restoring the defaults): `name` says what when it was one thing, `count` how many.
    void removed(SettingsModel::Removal what, const QString &name, qint64 count);

private:
    enum class Step { New, Unrecorded };
    // Saves `cfg` as the change of one step, or of the step typed on under `mergeKey`.
    // `onlyPerson` names the one person the change replaced, when no other person changed.
    bool commit(AppConfig cfg, const QString &mergeKey = QString(), Step step = Step::New,
                std::optional<qint64> onlyPerson = std::nullopt);
    void goTo(AppConfig cfg);
    // Makes the next configuration from this one with `edit` on a worker thread, and commits it
    // here as one step when `edit` changed it — made again from the new one when the
    // configuration changed meanwhile. `done` hears whether it was committed.
    void commitInBackground(QObject *context, std::function<bool(AppConfig &)> edit,
                            std::function<void(bool)> done);
    template <typename T>
    void setSetting(T AppConfig::*setting, const T &value, const QString &mergeKey = QString());
    template <typename Change>
    void editAction(const QUuid &id, const QString &field, Change change);
    void setSaveProblem(const QString &problem);
    void take(const AppConfig &cfg, const FileVersion &version, const QString &failure);

    const ConfigStore &m_store;
    SettingsWriter &m_writer;
    Desktop &m_desktop;

    AppConfig m_cfg;
    // Grows with every change of m_cfg: a configuration made from it elsewhere is only taken
    // while it is still the one it was made from.
    quint64 m_revision = 0;
    // The version of the file m_cfg was read from: every save names it.
    FileVersion m_base;
    QString m_readProblem;
    // The address a person had before it was emptied in the editor: the groups still hold it.
    std::optional<std::pair<qint64, QString>> m_clearedAddress;
    bool m_keyboardAllowed = false;
    QString m_saveProblem;
    SettingsHistory m_history;
};
