/*
 * Protects the content of one file while replacing it, and leaves the disk work to a FileSystem.
 * The caller reads the file, judges what its content is, and hands both to replace(). That asks
 * refusal() first, then backs up content the program cannot use, and at last writes over the
 * version that was read.
 */
#include "core/storage/PrivateFile.h"

#include "core/storage/FileSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

PrivateFile::PrivateFile(QString path)
    : PrivateFile(std::move(path), LocalFileSystem::shared()) {}

// Just a reference to `files` is held, so it must outlive this object.
PrivateFile::PrivateFile(QString path, const FileSystem &files)
    : m_path(std::move(path))
    , m_files(files) {}

ReadResult PrivateFile::read() const {
    return m_files.read(m_path, readCeiling);
}

std::optional<FileStamp> PrivateFile::stamp() const {
    return m_files.stamp(m_path);
}

SaveResult PrivateFile::write(const QByteArray &bytes, const FileStamp *over) const {
    // What the next start could not read is not written: the file it would replace can.
    if (bytes.size() > readCeiling)
        return SaveResult::failed(
            QCoreApplication::translate("PrivateFile",
                                        "%1 cannot be saved: it would be larger than %2 MB, more "
                                        "than Hailstand reads back; it was left as it is")
                .arg(QFileInfo(m_path).fileName())
                .arg(readCeiling / (1024 * 1024)));
    return m_files.replace(m_path, bytes, over);
}

SaveResult PrivateFile::keepCopy(const QByteArray &bytes, const QDateTime &now,
                                 const QString &why) const {
    if (bytes.isEmpty())
        return SaveResult::saved();
    const QString base =
        m_path + u'.' + why + u'-' + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    // exists() follows links and answers false for a link to a missing file, hence the second
    // test. Further copies within the same second get "-1", "-2" and so on.
    for (int n = 1; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + u'-' + QString::number(n);
    // If someone takes the name after the loop found it free, create() fails instead of
    // overwriting, and that failure is returned.
    SaveResult kept = m_files.create(name, bytes);
    if (kept)
        kept.kept = QFileInfo(name).fileName();
    return kept;
}

SaveResult PrivateFile::keepUnusable(const QByteArray &bytes, const QDateTime &now) const {
    return keepCopy(bytes, now, QStringLiteral("unreadable"));
}

SaveResult PrivateFile::keepChanged(const QByteArray &bytes, const QDateTime &now) const {
    return keepCopy(bytes, now, QStringLiteral("changed"));
}

SaveResult PrivateFile::refusal(const ReadResult &current, Content content) const {
    // Tested first because a failed read carries a reason but no bytes to judge. A missing file
    // passes both tests.
    if (current.isFailed())
        return SaveResult::failed(QCoreApplication::translate("FileSystem",
                                                              "%1; it was left as it is",
                                                              "%1 is why a file could not be saved")
                                      .arg(current.reason));
    // An empty file holds nothing to lose, wherever a link puts it.
    if (current.isRead() && content != Content::Own && !current.bytes.trimmed().isEmpty() &&
        m_files.isLink(m_path))
        return SaveResult::failed(
            QCoreApplication::translate("PrivateFile",
                                        "%1 is a link to a file that does not hold Hailstand's "
                                        "data; it was left as it is")
                .arg(QFileInfo(m_path).fileName()));
    return SaveResult::saved();
}

SaveResult PrivateFile::replace(const ReadResult &current, Content content, const QByteArray &bytes,
                                const QDateTime &now) const {
    if (SaveResult refused = refusal(current, content); !refused)
        return refused;
    // Content of nothing but white space is replaced without a backup.
    if (current.isRead() && content == Content::Unusable && !current.bytes.trimmed().isEmpty()) {
        SaveResult kept = keepUnusable(current.bytes, now);
        // Without a backup the write does not happen, so the unusable content stays in its place.
        if (!kept)
            return kept;
        // Writing over the stamp of this read ensures that the content replaced is the content
        // just copied. If the write fails, the copy remains and its name is still reported.
        SaveResult written = write(bytes, &current.stamp);
        written.kept = kept.kept;
        return written;
    }
    // The default stamp means "still missing": a file that appeared since the read is then not
    // overwritten.
    const FileStamp missing;
    return write(bytes, current.isRead()      ? &current.stamp
                        : current.isMissing() ? &missing
                                              : nullptr);
}
