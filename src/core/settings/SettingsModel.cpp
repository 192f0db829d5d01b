#include "core/settings/SettingsModel.h"

#include "core/config/ConfigStore.h"
#include "core/ports/Desktop.h"
#include "core/settings/SettingsWriter.h"

#include <QCoreApplication>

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
