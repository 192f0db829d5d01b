#pragma once

#include "core/storage/FileSystem.h"

// The machine's files, with errors on demand that the tests (which run as root, so that modes
// stop nothing) could not cause otherwise.
class FaultyFiles final : public FileSystem {
public:
    bool failReads = false;   // an existing file gives a read error
    bool failWrites = false;  // every write is refused as on a read-only disk
    bool failCreates = false; // new files (backups) cannot be made, as in a full folder
    mutable int writes = 0;   // writes tried
    mutable int reads = 0;    // reads tried

    ReadResult read(const QString &path, qint64 ceiling) const override;
    SaveResult replace(const QString &path, const QByteArray &bytes,
                       const FileStamp *over) const override;
    SaveResult create(const QString &path, const QByteArray &bytes) const override;
    bool isLink(const QString &path) const override;
    std::optional<FileStamp> stamp(const QString &path) const override;
};
