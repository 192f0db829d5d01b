#pragma once

#include "core/storage/FileResult.h"

#include <optional>

// The file operations the private files rest on. The local one is the only real one; tests put
// a failing one in its place to see how the stores bear errors the machine will not make on
// demand (a read error, a refused write).
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The whole content of a regular file of at most `ceiling` bytes. Anything else (a folder,
    // a device, a pipe, a larger file) fails with its reason, at once and without waiting.
    virtual ReadResult read(const QString &path, qint64 ceiling) const = 0;

    // Replaces the file atomically, mode 0600: a reader sees the old or the new content, and
    // the old content stays unless every byte of the new one reached the disk. A link is
    // written through only to a regular file of this user; anything else that is not a
    // regular file is refused. With `over`, the file must still be that version when the new
    // content takes its place (a default stamp: still missing); otherwise nothing is written
    // and the answer says it was changed meanwhile.
    virtual SaveResult replace(const QString &path, const QByteArray &bytes,
                               const FileStamp *over = nullptr) const = 0;

    // Writes a new file, mode 0600; fails when something already has that name.
    virtual SaveResult create(const QString &path, const QByteArray &bytes) const = 0;

    virtual bool isLink(const QString &path) const = 0;

    // The version of the file now on disk (links followed), or nothing when it cannot be told:
    // a missing file, or one that cannot be looked at.
    virtual std::optional<FileStamp> stamp(const QString &path) const = 0;
};

// The machine's own files, through POSIX calls whose every error is checked.
class LocalFileSystem final : public FileSystem {
public:
    // One stateless instance serves every store that is not given another.
    static const LocalFileSystem &shared();

    ReadResult read(const QString &path, qint64 ceiling) const override;
    SaveResult replace(const QString &path, const QByteArray &bytes,
                       const FileStamp *over = nullptr) const override;
    SaveResult create(const QString &path, const QByteArray &bytes) const override;
    bool isLink(const QString &path) const override;
    std::optional<FileStamp> stamp(const QString &path) const override;

    // The marker in the names of the temporary files a replacement writes beside its file,
    // followed by six random letters and digits: a name no person would give a file, so that
    // one left behind by a kill is recognised by it and nothing of the user's is taken for one.
    static constexpr const char *temporaryMarker = ".hailstand-saving-";
};
