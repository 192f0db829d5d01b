#include "core/settings/SettingsModel.h"

#include "core/config/ConfigStore.h"
#include "core/ports/Desktop.h"
#include "core/settings/ActionEdits.h"
#include "core/settings/GroupEdits.h"
#include "core/settings/PeopleEdits.h"
#include "core/settings/SettingsWriter.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Moves the entry at `i` of one of the configuration's lists by `by` places; the place it went
// to, or nothing when `i` or that place is not in the list.
template <typename T>
std::optional<qint64> moveWithin(AppConfig &cfg, QList<T> AppConfig::*member, qint64 i, qint64 by) {
    QList<T> &list = cfg.*member;
    const qint64 to = i + by;
    if (i < 0 || i >= list.size() || to < 0 || to >= list.size() || by == 0)
        return std::nullopt;
    list.move(i, to);
    return to;
}

// What an edit of a person typed into, as the key that joins the keys typed on into one step;
// empty when it changed more than text.
QString typedFields(qint64 i, const Contact &before, const Contact &after) {
    if (before.hideDefaults != after.hideDefaults || before.external != after.external ||
        before.extraActions != after.extraActions)
        return QString();
    QString key = QStringLiteral("person/") + QString::number(i) + u'/';
    if (before.name != after.name)
        key += QStringLiteral("name,");
    if (before.email != after.email)
        key += QStringLiteral("email,");
    if (before.note != after.note || before.info != after.info)
        key += QStringLiteral("about,");
    return key;
}

} // namespace

SettingsModel::SettingsModel(const ConfigStore &store, SettingsWriter &writer, Desktop &desktop,
                             QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_writer(writer)
    , m_desktop(desktop)
    , m_keyboardAllowed(desktop.keyboardTrusted()) {
    ConfigStore::Loaded loaded = store.loadVersion();
    m_cfg = std::move(loaded.config);
    m_base = loaded.version;
    m_readProblem = loaded.failure;
    connect(&writer, &SettingsWriter::written, this,
            [this](const QString &failure, const QString &kept) {
                setSaveProblem(failure);
                if (!kept.isEmpty())
                    Q_EMIT copyKept(kept);
            });
}

void SettingsModel::take(const AppConfig &cfg, const FileVersion &version, const QString &failure) {
    m_clearedAddress.reset();
    // The steps were taken on the configuration held: on another one they would undo the
    // file's change, not the user's.
    if (!(cfg == m_cfg) || !failure.isEmpty()) {
        const bool had = m_history.canUndo() || m_history.canRedo();
        m_history.clear();
        if (had)
            Q_EMIT historyChanged();
    }
    m_cfg = cfg;
    ++m_revision;
    m_base = version;
    if (failure != m_readProblem) {
        m_readProblem = failure;
        Q_EMIT readProblemChanged(failure);
    }
}

void SettingsModel::setSaveProblem(const QString &problem) {
    if (problem == m_saveProblem)
        return;
    m_saveProblem = problem;
    Q_EMIT saveProblemChanged(problem);
}

bool SettingsModel::commit(AppConfig cfg, const QString &mergeKey, Step step,
                           std::optional<qint64> onlyPerson) {
    if (!m_readProblem.isEmpty()) {
        // What is held is not the user's: a change to it must not reach the file.
        setSaveProblem(QCoreApplication::translate("FileSystem", "%1; it was left as it is",
                                                   "%1 is why a file could not be saved")
                           .arg(m_readProblem));
        return false;
    }
    if (step == Step::New)
        m_history.record(m_cfg, mergeKey, onlyPerson);
    m_cfg = std::move(cfg);
    ++m_revision;
    m_store.adopt(m_cfg); // the pager's next reading of the file shares these records
    m_writer.save(m_cfg, m_base);
    Q_EMIT cfgChanged();
    if (step == Step::New)
        Q_EMIT historyChanged();
    return true;
}

void SettingsModel::goTo(AppConfig cfg) {
    m_clearedAddress.reset(); // the lists may have moved: the remembered index means nothing now
    cfg.setupComplete = m_cfg.setupComplete; // the first run stays done: it was no user's step
    const bool hotkeyMoved = cfg.hotkey != m_cfg.hotkey;
    commit(std::move(cfg), QString(), Step::Unrecorded);
    Q_EMIT historyChanged();
    if (hotkeyMoved)
        Q_EMIT hotkeyChanged(m_cfg.hotkey);
}

bool SettingsModel::canUndo() const {
    return m_readProblem.isEmpty() && m_history.canUndo();
}

bool SettingsModel::canRedo() const {
    return m_readProblem.isEmpty() && m_history.canRedo();
}

bool SettingsModel::undo() {
    if (!canUndo())
        return false;
    goTo(*m_history.undo(m_cfg));
    return true;
}

bool SettingsModel::redo() {
    if (!canRedo())
        return false;
    goTo(*m_history.redo(m_cfg));
    return true;
}

void SettingsModel::setKeyboardAllowed(bool allowed) {
    if (allowed == m_keyboardAllowed)
        return;
    m_keyboardAllowed = allowed;
    Q_EMIT keyboardAllowedChanged(allowed);
}

void SettingsModel::refreshKeyboardAllowed() {
    setKeyboardAllowed(m_desktop.keyboardTrusted());
}

void SettingsModel::requestKeyboard() {
    m_desktop.requestKeyboardTrust();
}

Contact SettingsModel::contact(qint64 i) const {
    if (i < 0 || i >= m_cfg.contacts.size())
        return Contact();
    return m_cfg.contacts.at(i);
}

void SettingsModel::setContact(qint64 i, const Contact &person) {
    if (i < 0 || i >= m_cfg.contacts.size())
        return;
    AppConfig next = m_cfg;
    QString oldEmail = next.contacts.at(i).email;
    next.contacts[i] = person;
    // An address emptied on the way to a new one (select all, then type) must not strand the
    // groups on an empty member: they keep the last address until the person has a new one.
    if (oldEmail.isEmpty() && m_clearedAddress && m_clearedAddress->first == i)
        oldEmail = m_clearedAddress->second;
    m_clearedAddress.reset();
    const QString key = typedFields(i, m_cfg.contacts.at(i), person);
    if (person.email.isEmpty() && !oldEmail.isEmpty()) {
        m_clearedAddress = std::make_pair(i, oldEmail);
    } else if (!oldEmail.isEmpty() && oldEmail.compare(person.email, Qt::CaseInsensitive) != 0) {
        // Groups name people by address: when the address really changes, they follow it. A
        // change of letter case only names the same person, and an empty address named nobody.
        for (ContactGroup &group : next.groups) {
            for (QString &member : group.members) {
                if (member.compare(oldEmail, Qt::CaseInsensitive) == 0)
                    member = person.email;
            }
        }
    }
    commit(std::move(next), key, Step::New, i);
}

qint64 SettingsModel::addPerson() {
    // A blank person is waiting already: they are taken instead of making another.
    if (const auto blank = PeopleEdits::firstWithoutAddress(m_cfg))
        return *blank;
    AppConfig next = m_cfg;
    const qint64 added = PeopleEdits::addPerson(next);
    commit(std::move(next));
    return added;
}

bool SettingsModel::removePerson(qint64 i) {
    AppConfig next = m_cfg;
    if (!PeopleEdits::removePerson(next, i))
        return false;
    const QString name = m_cfg.contacts.at(i).name;
    m_clearedAddress.reset();
    if (!commit(std::move(next)))
        return false;
    Q_EMIT removed(Removal::Person, name, 1);
    return true;
}

std::optional<qint64> SettingsModel::movePerson(qint64 i, qint64 by) {
    AppConfig next = m_cfg;
    const std::optional<qint64> to = moveWithin(next, &AppConfig::contacts, i, by);
    if (to) {
        m_clearedAddress.reset();
        commit(std::move(next));
    }
    return to;
}

bool SettingsModel::movePeople(const QList<qint64> &rows, qint64 destination) {
    AppConfig next = m_cfg;
    if (!PeopleEdits::movePeople(next, rows, destination))
        return false;
    m_clearedAddress.reset();
    return commit(std::move(next));
}

ContactGroup SettingsModel::group(qint64 i) const {
    if (i < 0 || i >= m_cfg.groups.size())
        return ContactGroup{QString(), std::nullopt, QStringLiteral("group"),
                            {},        std::nullopt, std::nullopt};
    return m_cfg.groups.at(i);
}

qint64 SettingsModel::addGroup() {
    AppConfig next = m_cfg;
    next.groups.append(GroupEdits::newGroup(next.groups));
    commit(std::move(next));
    return m_cfg.groups.size() - 1;
}

void SettingsModel::renameGroup(qint64 i, const QString &name) {
    if (i < 0 || i >= m_cfg.groups.size() || m_cfg.groups.at(i).name == name)
        return;
    AppConfig next = m_cfg;
    next.groups[i].name = name;
    commit(std::move(next),
           QStringLiteral("group/") + QString::number(i) + QStringLiteral("/name"));
}

void SettingsModel::setGroupSendMode(qint64 i, const QString &mode) {
    if (i < 0 || i >= m_cfg.groups.size() || m_cfg.groups.at(i).sendMode == mode)
        return;
    AppConfig next = m_cfg;
    next.groups[i].sendMode = mode;
    commit(std::move(next));
}

void SettingsModel::setMember(qint64 i, const QString &email, bool member) {
    if (i < 0 || i >= m_cfg.groups.size())
        return;
    AppConfig next = m_cfg;
    if (GroupEdits::setMember(next.groups[i], email, member))
        commit(std::move(next));
}

bool SettingsModel::removeGroup(qint64 i) {
    if (i < 0 || i >= m_cfg.groups.size())
        return false;
    AppConfig next = m_cfg;
    const QString name = next.groups.takeAt(i).name;
    if (!commit(std::move(next)))
        return false;
    Q_EMIT removed(Removal::Group, name, 1);
    return true;
}

qint64 SettingsModel::addMessage() {
    AppConfig next = m_cfg;
    next.defaultActions.append(ActionEdits::newMessage());
    commit(std::move(next));
    return m_cfg.defaultActions.size() - 1;
}

qint64 SettingsModel::addUrgentMessage() {
    AppConfig next = m_cfg;
    next.defaultActions.append(ActionEdits::newUrgentMessage());
    commit(std::move(next));
    return m_cfg.defaultActions.size() - 1;
}

template <typename Change>
void SettingsModel::editAction(const QUuid &id, const QString &field, Change change) {
    AppConfig next = m_cfg;
    for (PagerAction &action : next.defaultActions) {
        if (action.id != id)
            continue;
        const PagerAction before = action;
        change(action);
        if (action == before)
            return;
        commit(std::move(next), field.isEmpty()
                                    ? QString()
                                    : QStringLiteral("action/") + id.toString() + u'/' + field);
        return;
    }
}

void SettingsModel::setActionEnabled(const QUuid &id, bool enabled) {
    editAction(id, QString(), [enabled](PagerAction &a) { a.enabled = enabled; });
}

void SettingsModel::setActionLabel(const QUuid &id, const QString &label) {
    editAction(id, QStringLiteral("label"), [&label](PagerAction &a) { a.label = label; });
}

void SettingsModel::setActionText(const QUuid &id, const QString &text) {
    editAction(id, QStringLiteral("text"), [&text](PagerAction &a) { a.text = text; });
}

std::optional<qint64> SettingsModel::moveAction(qint64 i, qint64 by) {
    AppConfig next = m_cfg;
    const std::optional<qint64> to = moveWithin(next, &AppConfig::defaultActions, i, by);
    if (to)
        commit(std::move(next));
    return to;
}

bool SettingsModel::moveActions(qint64 first, qint64 count, qint64 to) {
    AppConfig next = m_cfg;
    return ActionEdits::move(next.defaultActions, first, count, to) && commit(std::move(next));
}

bool SettingsModel::orderActions(const QList<QUuid> &ids) {
    AppConfig next = m_cfg;
    return ActionEdits::order(next.defaultActions, ids) && commit(std::move(next));
}

bool SettingsModel::removeActions(const QList<qint64> &indexes) {
    AppConfig next = m_cfg;
    const QList<PagerAction> gone = ActionEdits::remove(next.defaultActions, indexes);
    if (gone.isEmpty() || !commit(std::move(next)))
        return false;
    Q_EMIT removed(Removal::Messages, gone.size() == 1 ? gone.first().label : QString(),
                   gone.size());
    return true;
}

void SettingsModel::restoreDefaultActions() {
    if (m_cfg.defaultActions == AppConfig::builtInActions())
        return;
    AppConfig next = m_cfg;
    next.defaultActions = AppConfig::builtInActions();
    if (commit(std::move(next)))
        Q_EMIT removed(Removal::DefaultsRestored, QString(), 0);
}

template <typename T>
void SettingsModel::setSetting(T AppConfig::*setting, const T &value, const QString &mergeKey) {
    if (m_cfg.*setting == value)
        return;
    AppConfig next = m_cfg;
    next.*setting = value;
    commit(std::move(next), mergeKey);
}

void SettingsModel::setMyName(const QString &name) {
    setSetting(&AppConfig::myName, name, QStringLiteral("myName"));
}

void SettingsModel::setAutoSend(bool on) {
    setSetting(&AppConfig::autoSend, on);
}

void SettingsModel::setLinkScheme(const QString &scheme) {
    setSetting(&AppConfig::linkScheme, scheme);
}

void SettingsModel::setMeetingMinutes(qint64 minutes) {
    setSetting(&AppConfig::meetingMinutes, minutes, QStringLiteral("meetingMinutes"));
}

void SettingsModel::chooseHotkey(const QString &shortcut) {
    AppConfig next = m_cfg;
    next.hotkey = shortcut;
    if (commit(std::move(next)))
        Q_EMIT hotkeyChanged(shortcut);
}

void SettingsModel::completeSetup() {
    AppConfig next = m_cfg;
    next.setupComplete = true;
    commit(std::move(next), QString(), Step::Unrecorded);
}

void SettingsModel::reload() {
    m_writer.waitForIdle();
    if (!m_saveProblem.isEmpty() && m_readProblem.isEmpty()) {
        // Changes the file has not taken yet are not dropped for the file's version: they are
        // tried again (a version someone else wrote meanwhile is kept beside it).
        m_writer.save(m_cfg, m_base);
        Q_EMIT cfgChanged();
        return;
    }
    const ConfigStore::Loaded loaded = m_store.loadVersion();
    take(loaded.config, loaded.version, loaded.failure);
    // Written back only when the file is not as the program wrote it (missing, or edited by
    // hand), so that it is normalised; showing the settings writes nothing otherwise.
    if (m_readProblem.isEmpty() && !m_store.isAsLastWritten()) {
        m_store.adopt(m_cfg);
        m_writer.save(m_cfg, m_base);
    }
    Q_EMIT cfgChanged();
}

void SettingsModel::flush() {
    m_writer.waitForIdle();
}

void SettingsModel::follow(const AppConfig &cfg) {
    const bool wasUnread = !m_readProblem.isEmpty();
    // Changes the file has not taken yet are the user's: they stay until a save takes them
    // (and keeps the file's version beside it), rather than giving way to the file's.
    if (!wasUnread && !m_saveProblem.isEmpty())
        return;
    take(cfg, m_store.lastLoadVersion(), m_store.readFailure());
    if (wasUnread && m_readProblem.isEmpty())
        Q_EMIT cfgChanged(); // what is shown was not the user's: show theirs now
}
