/*
 * Passes configurations to a worker thread through a single slot guarded by a mutex, where a newer
 * one replaces the one waiting. The worker empties the slot, writes with the mutex released,
 * reports by signal and then wakes those waiting for idle.
 */
#include "core/settings/SettingsWriter.h"

SettingsWriter::SettingsWriter(const ConfigStore &store)
    : m_store(store)
    , m_thread([this] { run(); }) {}

SettingsWriter::~SettingsWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join(); // the thread writes what is pending before it ends
}

void SettingsWriter::save(const AppConfig &config, const FileVersion &base) {
    {
        std::lock_guard lock(m_mutex);
        // A cheap copy: the lists are shared until either side changes them.
        m_pending.emplace(config, base);
    }
    m_wake.notify_one();
}

void SettingsWriter::waitForIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
}

bool SettingsWriter::lastWriteSucceeded() const {
    std::lock_guard lock(m_mutex);
    return m_lastOk;
}

void SettingsWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        // Pending work is looked at before the stop flag, so a configuration handed in just before
        // destruction is still written.
        if (!m_pending)
            return; // stopping with nothing left to write
        const auto [config, base] = std::move(*m_pending);
        m_pending.reset();
        m_writing = true;
        lock.unlock();
        const SaveResult result = m_store.save(config, base);
        const bool ok = result.isSaved();
        // Emitted with the mutex released, so a directly connected slot can call save without
        // deadlock.
        Q_EMIT written(result.reason, result.kept);
        lock.lock();
        m_writing = false;
        m_lastOk = ok;
        if (!m_pending)
            m_idle.notify_all();
    }
}
