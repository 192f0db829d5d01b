#pragma once

#include "core/contacts/CardFile.h"

#include <QByteArray>
#include <QString>

// A contacts export in CSV, read into address cards: the text by `CsvReader`, the columns by
// `CsvColumns`. Blocking; the picker runs it on a worker thread.
class CsvContactsFile {
public:
    // Larger than any export of a real organisation's people, small enough to read at once.
    static constexpr qint64 sizeCeiling = 64LL * 1024 * 1024;

    static CardFile read(const QByteArray &bytes);
    static CardFile readFile(const QString &path);
};
