/*
 * Wraps file access so that a failed read shows as an empty result: a file that cannot be opened
 * gives no bytes, and readObject() turns those, like malformed JSON, into an empty object.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <sys/stat.h>

namespace TestFiles {

QByteArray read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void write(const QString &path, const QByteArray &bytes) {
    // Missing parent folders are created first, since opening a file for writing does not create
    // them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QJsonObject readObject(const QString &path) {
    return QJsonDocument::fromJson(read(path)).object();
}

QStringList named(const QString &folder, const QString &prefix) {
    return QDir(folder).entryList({prefix + u'*'}, QDir::Files, QDir::Name);
}

int unixMode(const QString &path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // The mask drops the file type bits that st_mode also holds.
    return int(st.st_mode & 07777);
}

QString corporaDir() {
    const QString dir = QStringLiteral(HAILSTAND_CORPORA_DIR);
    return QDir(dir).exists() ? QDir(dir).canonicalPath() : QString();
}

} // namespace TestFiles
