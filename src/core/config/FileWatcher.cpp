#include "core/config/FileWatcher.h"

#include "core/ports/Scheduler.h"

#include <QFileInfo>

FileWatcher::FileWatcher(QString path, Scheduler &scheduler, qint64 settleMs, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
    , m_folder(QFileInfo(m_path).absolutePath())
    , m_scheduler(scheduler)
    , m_settleMs(settleMs) {
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatcher::changed);
    // A file replaced by a rename is a change of its folder; the old file's watch ends with it.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatcher::changed);
    watch();
}

void FileWatcher::watch() {
    if (!m_watcher.directories().contains(m_folder) && QFileInfo::exists(m_folder))
        m_watcher.addPath(m_folder);
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

void FileWatcher::changed() {
    watch();
    const quint64 change = ++m_changes;
    m_scheduler.after(m_settleMs, this, [this, change] {
        if (change == m_changes) // nothing happened since
            Q_EMIT settled();
    });
}
