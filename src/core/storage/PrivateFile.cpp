#include "storage/PrivateFile.h"

#include <QFile>
#include <QSaveFile>

namespace {
constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner;

bool writeWhole(QFileDevice &file, const QByteArray &bytes) {
    return file.write(bytes) == bytes.size();
}
} // namespace

PrivateFile::PrivateFile(QString path)
    : m_path(std::move(path)) {}

std::optional<QByteArray> PrivateFile::read() const {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool PrivateFile::write(const QByteArray &bytes) const {
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(kPrivate);
    if (!writeWhole(file, bytes)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool PrivateFile::keepUnreadable(const QByteArray &bytes, const QDateTime &now) const {
    if (bytes.isEmpty())
        return true;
    const QString base =
        m_path + QStringLiteral(".unreadable-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 1; QFile::exists(name); ++n)
        name = base + u'-' + QString::number(n);
    QFile backup(name);
    if (!backup.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    backup.setPermissions(kPrivate);
    const bool ok = writeWhole(backup, bytes) && backup.flush();
    backup.close();
    if (!ok)
        QFile::remove(name);
    return ok;
}

bool PrivateFile::replace(const std::optional<QByteArray> &current, bool currentIsReadable,
                          const QByteArray &bytes, const QDateTime &now) const {
    if (current && !currentIsReadable && !keepUnreadable(*current, now))
        return false;
    return write(bytes);
}
