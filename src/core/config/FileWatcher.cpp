#include "core/config/FileWatcher.h"

#include "core/ports/Scheduler.h"
#include "core/storage/PrivateFile.h"

#include <QFileInfo>

FileWatcher::FileWatcher(QString path, Scheduler &scheduler, qint64 settleMs, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
    , m_folder(QFileInfo(m_path).absolutePath())
    , m_scheduler(scheduler)
    , m_settleMs(settleMs)
    , m_seen(PrivateFile(m_path).stamp()) {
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
        if (change != m_changes)
            return; // something happened since
        // The folder changes with the other files in it too (a save of another file, its
        // temporary file): only a change of this one is heard.
        const std::optional<FileStamp> now = PrivateFile(m_path).stamp();
        if (now == m_seen)
            return;
        m_seen = now;
        Q_EMIT settled();
    });
}
