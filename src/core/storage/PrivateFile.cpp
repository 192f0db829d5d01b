#include "core/storage/PrivateFile.h"

#include "core/storage/FileSystem.h"

#include <QFile>
#include <QFileInfo>

PrivateFile::PrivateFile(QString path)
    : PrivateFile(std::move(path), LocalFileSystem::shared()) {}

PrivateFile::PrivateFile(QString path, const FileSystem &files)
    : m_path(std::move(path))
    , m_files(files) {}

ReadResult PrivateFile::read() const {
    return m_files.read(m_path, readCeiling);
}

std::optional<FileStamp> PrivateFile::stamp() const {
    return m_files.stamp(m_path);
}

SaveResult PrivateFile::write(const QByteArray &bytes) const {
    return m_files.replace(m_path, bytes);
}

SaveResult PrivateFile::keepUnusable(const QByteArray &bytes, const QDateTime &now) const {
    if (bytes.isEmpty())
        return SaveResult::saved();
    const QString base =
        m_path + QStringLiteral(".unreadable-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 1; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + u'-' + QString::number(n);
    return m_files.create(name, bytes);
}

SaveResult PrivateFile::replace(const ReadResult &current, bool currentIsUsable,
                                const QByteArray &bytes, const QDateTime &now) const {
    if (current.isFailed())
        return SaveResult::failed(current.reason + QStringLiteral("; it was left as it is"));
    if (current.isRead() && !currentIsUsable) {
        if (m_files.isLink(m_path))
            return SaveResult::failed(
                QFileInfo(m_path).fileName() +
                QStringLiteral(" is a link to a file that does not hold Hailstand's data; it was "
                               "left as it is"));
        if (SaveResult kept = keepUnusable(current.bytes, now); !kept)
            return kept;
    }
    return write(bytes);
}
