#include "core/settings/SettingsModel.h"

#include "core/config/ConfigStore.h"
#include "core/ports/Desktop.h"
#include "core/settings/PeopleEdits.h"
#include "core/settings/SettingsWriter.h"

#include <QCoreApplication>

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
    m_cfg = cfg;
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

void SettingsModel::setCfg(AppConfig cfg) {
    m_clearedAddress.reset(); // the lists may have moved: the remembered index means nothing now
    commit(std::move(cfg));
}

void SettingsModel::commit(AppConfig cfg) {
    if (!m_readProblem.isEmpty()) {
        // What is held is not the user's: a change to it must not reach the file.
        setSaveProblem(QCoreApplication::translate("FileSystem", "%1; it was left as it is",
                                                   "%1 is why a file could not be saved")
                           .arg(m_readProblem));
        return;
    }
    m_cfg = std::move(cfg);
    m_store.adopt(m_cfg); // the pager's next reading of the file shares these records
    m_writer.save(m_cfg, m_base);
    Q_EMIT cfgChanged();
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
    commit(std::move(next));
}

ContactGroup SettingsModel::group(qint64 i) const {
    if (i < 0 || i >= m_cfg.groups.size())
        return ContactGroup{QString(), std::nullopt, QStringLiteral("group"),
                            {},        std::nullopt, std::nullopt};
    return m_cfg.groups.at(i);
}

void SettingsModel::setGroup(qint64 i, const ContactGroup &group) {
    if (i < 0 || i >= m_cfg.groups.size())
        return;
    AppConfig next = m_cfg;
    next.groups[i] = group;
    setCfg(std::move(next));
}

bool SettingsModel::removePerson(qint64 i) {
    AppConfig next = m_cfg;
    if (!PeopleEdits::removePerson(next, i))
        return false;
    setCfg(std::move(next));
    return true;
}

std::optional<qint64> SettingsModel::movePerson(qint64 i, qint64 by) {
    AppConfig next = m_cfg;
    const std::optional<qint64> to = moveWithin(next, &AppConfig::contacts, i, by);
    if (to)
        setCfg(std::move(next));
    return to;
}

bool SettingsModel::removeGroup(qint64 i) {
    if (i < 0 || i >= m_cfg.groups.size())
        return false;
    AppConfig next = m_cfg;
    next.groups.removeAt(i);
    setCfg(std::move(next));
    return true;
}

std::optional<qint64> SettingsModel::moveAction(qint64 i, qint64 by) {
    AppConfig next = m_cfg;
    const std::optional<qint64> to = moveWithin(next, &AppConfig::defaultActions, i, by);
    if (to)
        setCfg(std::move(next));
    return to;
}

void SettingsModel::chooseHotkey(const QString &shortcut) {
    AppConfig next = m_cfg;
    next.hotkey = shortcut;
    setCfg(std::move(next));
    Q_EMIT hotkeyChanged(shortcut);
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
