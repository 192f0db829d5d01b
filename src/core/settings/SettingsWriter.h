#pragma once

#include "core/config/AppConfig.h"
#include "core/config/ConfigStore.h"

#include <QObject>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Writes the settings file away from the main thread, so that saving a large file after every
// keystroke never stalls typing. Only the newest configuration handed in is written: one that is
// overtaken while waiting is dropped, and nothing older is ever written after something newer.
// It writes through the program's one guardian of the file, as everything else does.
class SettingsWriter : public QObject {
    Q_OBJECT
public:
    explicit SettingsWriter(const ConfigStore &store);
    // Waits for the last configuration handed in to be written.
    ~SettingsWriter();

    SettingsWriter(const SettingsWriter &) = delete;
    SettingsWriter &operator=(const SettingsWriter &) = delete;

    // Hands in a configuration to write, read from version `base` of the file; returns at once.
    void save(const AppConfig &config, const FileVersion &base = {});

    // Returns once everything handed in so far is written (or its write has failed).
    void waitForIdle();

    // Whether the latest finished write succeeded; true before the first one.
    bool lastWriteSucceeded() const;

Q_SIGNALS:
    // After each write, from the writer's thread (connections to the main thread are queued):
    // empty when the file was written, otherwise why it was not; and the name of a copy of the
    // earlier file kept beside it, if one was made.
    void written(const QString &failure, const QString &kept);

private:
    void run();

    const ConfigStore &m_store;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<std::pair<AppConfig, FileVersion>> m_pending;
    bool m_writing = false;
    bool m_lastOk = true;
    bool m_stopping = false;
    std::thread m_thread;
};
