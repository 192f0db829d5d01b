/*
 * Reads a CSV contacts export, from bytes or from a path, into address cards or a failure text for
 * the user. The path form only adds the file access and its errors, then passes the bytes on.
 */
#include "core/contacts/CsvContactsFile.h"
#include <QCoreApplication>

#include "core/contacts/CsvColumns.h"
#include "core/contacts/CsvReader.h"
#include "core/storage/FileSystem.h"

CardFile CsvContactsFile::read(const QByteArray &bytes) {
    // Tells the reader which columns have a role. Fields of the others are stored as empty
    // strings, not removed, so positions in a row still match the header.
    const CsvResult csv = CsvReader::read(bytes, [](const QStringList &header) {
        QList<bool> wanted;
        wanted.reserve(header.size());
        for (const QString &name : header)
            wanted.append(CsvColumns::roleOf(name).has_value());
        return wanted;
    });
    if (!csv.table)
        return CardFile::failed(csv.failure);
    return CsvColumns::cards(*csv.table);
}

CardFile CsvContactsFile::readFile(const QString &path) {
    // A file the user picked may be anything: a pipe or a device is refused at once, never
    // waited on.
    const ReadResult result = LocalFileSystem::shared().read(path, sizeCeiling);
    if (result.isMissing())
        return CardFile::failed(
            QCoreApplication::translate("CsvContactsFile", "That file is no longer there."));
    if (!result.isRead())
        return CardFile::failed(result.reason + QStringLiteral("."));
    return read(result.bytes);
}
