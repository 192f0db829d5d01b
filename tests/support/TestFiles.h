#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Small file helpers for tests.
namespace TestFiles {
QByteArray read(const QString &path);
void write(const QString &path, const QByteArray &bytes);
QJsonObject readObject(const QString &path);
// The files of a folder whose names start with `prefix`.
QStringList named(const QString &folder, const QString &prefix);
// The permission bits of a file as in `ls -l` (0600, 0700, …).
int unixMode(const QString &path);
// Where the shared public test data lives, or an empty text when it is not there.
QString corporaDir();
} // namespace TestFiles
