/*
 * Passes file operations on to the shared local file system, unless a flag set by the test turns
 * them into failures. The flags are looked at on every call, so a test can switch an error on or
 * off between two operations. Reads and writes are counted before that decision, so refused
 * attempts count as well.
 */
#include "FaultyFiles.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// In the words the real file system uses, translated as they are.
QString cannotRead(const QString &path) {
    // The context and source text are the lookup key of the translation, so they must match the
    // real ones exactly. Both values go into one arg() call, which keeps a "%2" inside a file name
    // from being filled in.
    return QCoreApplication::translate("FileSystem", "%1 cannot be read: %2",
                                       "%1 is a file name, %2 why")
        .arg(QFileInfo(path).fileName(),
             QCoreApplication::translate("FileSystem", "a disk error occurred"));
}

QString cannotWrite(const QString &path) {
    return QCoreApplication::translate("FileSystem", "%1 cannot be saved: %2",
                                       "%1 is a file name, %2 why")
        .arg(QFileInfo(path).fileName(),
             QCoreApplication::translate("FileSystem", "the disk is read-only"));
}

} // namespace

ReadResult FaultyFiles::read(const QString &path, qint64 ceiling) const {
    ++reads;
    // The real read comes first even when it is to fail, because only its result tells whether the
    // file is missing; a missing file is reported as missing, not as a disk error.
    ReadResult result = LocalFileSystem::shared().read(path, ceiling);
    if (failReads && !result.isMissing())
        return ReadResult::failed(cannotRead(path));
    return result;
}

SaveResult FaultyFiles::replace(const QString &path, const QByteArray &bytes,
                                const FileStamp *over) const {
    ++writes;
    if (failWrites)
        return SaveResult::failed(cannotWrite(path));
    return LocalFileSystem::shared().replace(path, bytes, over);
}

SaveResult FaultyFiles::create(const QString &path, const QByteArray &bytes) const {
    ++writes;
    // Either flag stops a new file, whereas replace() heeds failWrites alone; with only
    // failCreates set, a backup fails while saving over the settings can still go through.
    if (failWrites || failCreates)
        return SaveResult::failed(cannotWrite(path));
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
