#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// One of the user's private files: read whole, written whole and atomically with mode 0600.
class PrivateFile {
public:
    explicit PrivateFile(QString path);

    const QString &path() const { return m_path; }

    // The whole content, or nothing when the file is missing or cannot be read.
    std::optional<QByteArray> read() const;

    // Replaces the file atomically: a reader sees either the old or the new content.
    bool write(const QByteArray &bytes) const;

    // Keeps `bytes` (the current content, which the program cannot read) beside the file as
    // "<name>.unreadable-yyyyMMdd-HHmmss", never overwriting an earlier backup. Empty content
    // holds nothing worth keeping and counts as kept.
    bool keepUnreadable(const QByteArray &bytes, const QDateTime &now) const;

    // Writes `bytes` over a file whose current content is `current`; when `currentIsReadable`
    // is false the current content is first kept as a backup, and nothing is written if that
    // fails.
    bool replace(const std::optional<QByteArray> &current, bool currentIsReadable,
                 const QByteArray &bytes, const QDateTime &now) const;

private:
    QString m_path;
};
