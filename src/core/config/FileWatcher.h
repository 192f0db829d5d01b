#pragma once

#include "core/storage/FileResult.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <optional>

class Scheduler;

// Watches one file, also across atomic replaces (a new file renamed over it), and says so once
// the file has stopped changing for a moment: a program writing it in several steps is heard
// once, after its last step.
class FileWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 defaultSettleMs = 250;

    FileWatcher(QString path, Scheduler &scheduler, qint64 settleMs = defaultSettleMs,
                QObject *parent = nullptr);

    const QString &path() const { return m_path; }

Q_SIGNALS:
    // The file changed, appeared or went away, and has been quiet for the settling time since;
    // not for changes of other files in its folder.
    void settled();

private:
    void changed();
    void watch();

    QString m_path;
    QString m_folder;
    Scheduler &m_scheduler;
    qint64 m_settleMs;
    QFileSystemWatcher m_watcher;
    quint64 m_changes = 0;
    std::optional<FileStamp> m_seen; // the file's version when last heard (nothing: missing)
};
