#pragma once

#include "core/storage/FileResult.h"

#include <QDateTime>
#include <QString>
#include <optional>

class FileSystem;

// One of the user's private files: read whole, written whole and atomically with mode 0600.
// Nothing the program could not read, or that is not its own, is ever written over.
class PrivateFile {
public:
    // Far above any real settings or notes file (100,000 people take ~35 MB).
    static constexpr qint64 readCeiling = 256LL * 1024 * 1024;

    // What the file to be replaced holds, as the store that owns it tells from its content.
    enum class Content {
        // This program's own data: replaced, through a link too.
        Own,
        // Nothing a replacement loses (an empty object, say), yet nothing that shows the file
        // is this program's: replaced where it lies, never through a link, whose target may be
        // another program's file that merely looks so.
        Usable,
        // What the program cannot use: kept beside the file first; behind a link, left alone.
        Unusable,
    };

    // On the machine's own files.
    explicit PrivateFile(QString path);
    PrivateFile(QString path, const FileSystem &files);

    const QString &path() const { return m_path; }

    ReadResult read() const;
    // The version on disk now, without reading it; nothing when it cannot be told.
    std::optional<FileStamp> stamp() const;

    // Replaces the file with `bytes` unconditionally (the caller knows what is there), unless
    // they are more than a later read would take.
    // With `over`, only over that version of the file (see FileSystem::replace).
    SaveResult write(const QByteArray &bytes, const FileStamp *over = nullptr) const;

    // Keeps `bytes` (the current content, which the program cannot use) beside the file as
    // "<name>.unreadable-yyyyMMdd-HHmmss", never overwriting an earlier backup. Empty content
    // holds nothing worth keeping and counts as kept.
    SaveResult keepUnusable(const QByteArray &bytes, const QDateTime &now) const;
    // The same for content that someone else wrote while the program held an earlier version:
    // "<name>.changed-yyyyMMdd-HHmmss". The answer's `kept` names the copy.
    SaveResult keepChanged(const QByteArray &bytes, const QDateTime &now) const;

    // Writes `bytes` over a file whose state is `current`, as just read:
    // - a file that could not be read is left alone, and the answer says why;
    // - behind a link, only this program's own content (or an empty file) is replaced;
    // - content the program cannot use is kept as a backup first;
    // - the new content goes in only over the version read (or where there was none).
    SaveResult replace(const ReadResult &current, Content content, const QByteArray &bytes,
                       const QDateTime &now) const;
    // Why replace() would leave the file as it is, before anything is written or kept; saved
    // when it would go ahead.
    SaveResult refusal(const ReadResult &current, Content content) const;

private:
    SaveResult keepCopy(const QByteArray &bytes, const QDateTime &now, const QString &why) const;

    QString m_path;
    const FileSystem &m_files;
};
