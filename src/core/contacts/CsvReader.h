#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A comma-separated file as a header and rows of fields.
struct CsvTable {
    QStringList header;
    QList<QStringList> rows; // each cut to the header's length; shorter rows stay short
};

// The table, or why the bytes are not one (in words for the user).
struct CsvResult {
    std::optional<CsvTable> table;
    QString failure;
};

// Reads CSV as RFC 4180 writes it (quoted fields, doubled quotes, line breaks inside quotes,
// CRLF or LF) and as contact exports write it beyond that: a UTF-8 or UTF-16 byte-order mark,
// Windows-1252 when the bytes are not UTF-8, semicolons instead of commas (told from the header
// line), and rows shorter or longer than the header. Blank lines are skipped.
//
// Bounded: a field longer than `fieldCeiling` or a header wider than `columnCeiling` stops the
// reading with a reason, so a broken or hostile file costs at most a pass over its bytes.
class CsvReader {
public:
    static constexpr qsizetype fieldCeiling = 1024 * 1024; // characters
    static constexpr qsizetype columnCeiling = 1000;

    // Which columns of a header are wanted; the fields of the others are left empty, which
    // spares a wide export (Outlook writes ninety columns) most of its strings.
    using ColumnFilter = std::function<QList<bool>(const QStringList &header)>;

    static CsvResult read(const QByteArray &bytes, const ColumnFilter &wanted = {});

    // The separator of a header line: the semicolon when it has more of them outside quotes
    // than commas, the comma otherwise.
    static QChar separatorOf(QStringView headerLine);
};
