#include "storage/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

ProgramFolder::ProgramFolder(QString path)
    : m_path(std::move(path)) {}

ProgramFolder ProgramFolder::standard() {
    return ProgramFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/Hailstand"));
}

QString ProgramFolder::path() const {
    QDir dir(m_path);
    if (!dir.exists() && QDir().mkpath(m_path))
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return m_path;
}

QString ProgramFolder::file(const QString &name) const {
    return path() + u'/' + name;
}
