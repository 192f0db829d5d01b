#include "core/contacts/CsvReader.h"
#include <QCoreApplication>

#include "core/config/TextEncoding.h"

namespace {

// The text up to the first line break outside quotes.
QStringView firstLine(QStringView text) {
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            return text.first(i);
    }
    return text;
}

// One pass over the text, field by field. A field is cut out of the text in one piece where it
// can be (a bare field, a quoted one without doubled quotes), which keeps a large file to about
// one allocation per field.
class Parser {
public:
    Parser(QStringView text, QChar separator, const CsvReader::ColumnFilter &wanted)
        : m_text(text)
        , m_separator(separator)
        , m_wanted(wanted) {}

    CsvResult run() {
        const qsizetype size = m_text.size();
        qsizetype i = 0;
        while (i < size) {
            if (m_row.isEmpty() && m_fields == 0 && isBreak(m_text[i])) {
                i = afterBreak(i); // a blank line
                continue;
            }
            QString quoted;
            bool isQuoted = false;
            qsizetype start = i;
            if (m_text[i] == u'"') {
                isQuoted = true;
                const qsizetype opened = m_line;
                if (!readQuoted(i, quoted))
                    return failed(
                        quoted.size() > CsvReader::fieldCeiling ||
                                size - i > CsvReader::fieldCeiling
                            ? QCoreApplication::translate(
                                  "CsvReader",
                                  "A quoted field that starts on line %1 runs past 1 MB: "
                                  "its closing quote is probably missing.")
                                  .arg(opened)
                            : QCoreApplication::translate(
                                  "CsvReader", "A quote opened on line %1 is never closed.")
                                  .arg(opened));
                start = i;
            }
            const qsizetype end = fieldEnd(i);
            // Text after a closing quote belongs to the field, as lenient readers take it.
            if (isQuoted)
                quoted += m_text.sliced(start, end - start);
            if ((isQuoted ? quoted.size() : end - start) > CsvReader::fieldCeiling)
                return failed(QCoreApplication::translate(
                                  "CsvReader",
                                  "Line %1 holds a field longer than a contacts export "
                                  "ever writes (over 1 MB).")
                                  .arg(m_line));
            if (!endField(isQuoted ? QStringView(quoted) : m_text.sliced(start, end - start),
                          isQuoted ? &quoted : nullptr))
                return failed(QCoreApplication::translate(
                                  "CsvReader", "The first line has more than %1 columns: this is "
                                               "not a contacts export.")
                                  .arg(CsvReader::columnCeiling));
            if (end == size)
                break;
            if (m_text[end] == m_separator) {
                i = end + 1;
                if (i == size) // a separator at the very end leaves one empty field
                    endField({}, nullptr);
                continue;
            }
            endRow();
            i = afterBreak(end);
        }
        if (!m_row.isEmpty() || m_fields > 0)
            endRow();
        if (!m_table.has_value())
            return failed(QCoreApplication::translate("CsvReader", "The file is empty."));
        return {std::move(m_table), {}};
    }

private:
    static bool isBreak(QChar c) { return c == u'\n' || c == u'\r'; }

    // Past the line break at `at` (CRLF, LF or CR), counting the line.
    qsizetype afterBreak(qsizetype at) {
        ++m_line;
        if (m_text[at] == u'\r' && at + 1 < m_text.size() && m_text[at + 1] == u'\n')
            return at + 2;
        return at + 1;
    }

    // Where the bare text from `from` ends: at the separator, a line break or the end.
    qsizetype fieldEnd(qsizetype from) const {
        for (qsizetype i = from; i < m_text.size(); ++i) {
            const QChar c = m_text[i];
            if (c == m_separator || isBreak(c))
                return i;
        }
        return m_text.size();
    }

    // The quoted field at `i` into `value`, with `i` past its closing quote; false when the
    // quote is never closed or the field outgrows the ceiling.
    bool readQuoted(qsizetype &i, QString &value) {
        ++i; // the opening quote
        for (;;) {
            const qsizetype close = m_text.indexOf(u'"', i);
            if (close < 0)
                return false;
            const QStringView part = m_text.sliced(i, close - i);
            m_line += part.count(u'\n');
            value += part;
            if (value.size() > CsvReader::fieldCeiling)
                return false;
            if (close + 1 < m_text.size() && m_text[close + 1] == u'"') {
                value += u'"';
                i = close + 2;
            } else {
                i = close + 1;
                return true;
            }
        }
    }

    // Keeps a field unless it lies past the header's width (those are never used); false when
    // the header itself is wider than the ceiling.
    bool endField(QStringView field, QString *owned) {
        ++m_fields;
        const qsizetype width = m_table ? m_table->header.size() : CsvReader::columnCeiling;
        if (m_row.size() < width) {
            if (m_table && m_row.size() < m_keep.size() && !m_keep[m_row.size()])
                m_row.append(QString());
            else
                m_row.append(owned ? std::move(*owned) : field.toString());
            return true;
        }
        return m_table.has_value();
    }

    void endRow() {
        if (!m_table) {
            if (m_wanted)
                m_keep = m_wanted(m_row);
            m_table = CsvTable{std::move(m_row), {}};
        } else
            m_table->rows.append(std::move(m_row));
        m_row = QStringList();
        m_fields = 0;
    }

    CsvResult failed(const QString &why) const { return {std::nullopt, why}; }

    QStringView m_text;
    QChar m_separator;
    const CsvReader::ColumnFilter &m_wanted;
    QList<bool> m_keep; // by column; empty: every column
    std::optional<CsvTable> m_table;
    QStringList m_row;
    qsizetype m_fields = 0; // fields ended in this row, kept or not
    qsizetype m_line = 1;
};

} // namespace

QChar CsvReader::separatorOf(QStringView headerLine) {
    qsizetype commas = 0;
    qsizetype semicolons = 0;
    bool quoted = false;
    for (const QChar c : headerLine) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
    }
    return semicolons > commas ? QChar(u';') : QChar(u',');
}

CsvResult CsvReader::read(const QByteArray &bytes, const ColumnFilter &wanted) {
    const QString text = TextEncoding::decodeFile(bytes);
    // Text never holds a zero; images, archives and spreadsheets in their own format do.
    if (text.contains(QChar(u'\0')))
        return {std::nullopt, QCoreApplication::translate(
                                  "CsvReader", "This is not a text file. Save the contacts as CSV "
                                               "and choose that file.")};
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u'\n' || text[start] == u'\r'))
        ++start;
    return Parser(text, separatorOf(firstLine(QStringView(text).sliced(start))), wanted).run();
}
