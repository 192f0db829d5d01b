#include "FaultyFiles.h"

#include <QFileInfo>

ReadResult FaultyFiles::read(const QString &path, qint64 ceiling) const {
    ++reads;
    ReadResult result = LocalFileSystem::shared().read(path, ceiling);
    if (failReads && !result.isMissing())
        return ReadResult::failed(QFileInfo(path).fileName() +
                                  QStringLiteral(" cannot be read: a disk error occurred"));
    return result;
}

SaveResult FaultyFiles::replace(const QString &path, const QByteArray &bytes,
                                const FileStamp *over) const {
    ++writes;
    if (failWrites)
        return SaveResult::failed(QFileInfo(path).fileName() +
                                  QStringLiteral(" cannot be saved: the disk is read-only"));
    return LocalFileSystem::shared().replace(path, bytes, over);
}

SaveResult FaultyFiles::create(const QString &path, const QByteArray &bytes) const {
    ++writes;
    if (failWrites || failCreates)
        return SaveResult::failed(QFileInfo(path).fileName() +
                                  QStringLiteral(" cannot be saved: the disk is read-only"));
    return LocalFileSystem::shared().create(path, bytes);
}

bool FaultyFiles::isLink(const QString &path) const {
    return LocalFileSystem::shared().isLink(path);
}

std::optional<FileStamp> FaultyFiles::stamp(const QString &path) const {
    // A file that gives read errors cannot be told apart from its last reading either.
    if (failReads)
        return std::nullopt;
    return LocalFileSystem::shared().stamp(path);
}
