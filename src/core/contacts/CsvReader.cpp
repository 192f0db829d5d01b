#include "core/contacts/CsvReader.h"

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

// One pass over the text, field by field.
class Parser {
public:
    Parser(QStringView text, QChar separator)
        : m_text(text)
        , m_separator(separator) {}

    CsvResult run() {
        const qsizetype size = m_text.size();
        for (qsizetype i = 0; i < size; ++i) {
            const QChar c = m_text[i];
            if (m_inQuotes) {
                if (c == u'"') {
                    if (i + 1 < size && m_text[i + 1] == u'"') {
                        m_field.append(c);
                        ++i;
                    } else {
                        m_inQuotes = false;
                    }
                    continue;
                }
                if (c == u'\n')
                    ++m_line;
                m_field.append(c);
            } else if (c == m_separator) {
                endField();
            } else if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && i + 1 < size && m_text[i + 1] == u'\n')
                    ++i;
                endRow();
                ++m_line;
            } else if (c == u'"' && m_field.isEmpty() && !m_quoted) {
                m_inQuotes = true;
                m_quoted = true;
                m_quoteLine = m_line;
            } else {
                m_field.append(c); // a stray quote inside a bare field is kept as it is
            }
            if (m_field.size() > CsvReader::fieldCeiling)
                return failed(QStringLiteral("A field that starts on line %1 is longer than a "
                                             "contacts export ever writes (over 1 MB).")
                                  .arg(m_inQuotes ? m_quoteLine : m_line));
            if (!m_failure.isEmpty())
                return failed(m_failure);
        }
        if (m_inQuotes)
            return failed(
                QStringLiteral("A quote opened on line %1 is never closed.").arg(m_quoteLine));
        endRow();
        if (!m_failure.isEmpty())
            return failed(m_failure);
        if (!m_table.has_value())
            return failed(QStringLiteral("The file is empty."));
        return {std::move(m_table), {}};
    }

private:
    void endField() {
        // Fields past the header's width are never used: they are not kept.
        const qsizetype width = m_table ? m_table->header.size() : CsvReader::columnCeiling;
        if (m_row.size() < width)
            m_row.append(m_field);
        else if (!m_table)
            m_failure = QStringLiteral("The first line has more than %1 columns: this is not a "
                                       "contacts export.")
                            .arg(CsvReader::columnCeiling);
        m_field.clear();
        m_quoted = false;
        ++m_fields;
    }

    void endRow() {
        const bool blank = m_fields == 0 && m_field.isEmpty() && !m_quoted;
        if (!blank) {
            endField();
            if (!m_table)
                m_table = CsvTable{std::move(m_row), {}};
            else
                m_table->rows.append(std::move(m_row));
        }
        m_row = QStringList();
        m_fields = 0;
    }

    CsvResult failed(const QString &why) const { return {std::nullopt, why}; }

    QStringView m_text;
    QChar m_separator;
    std::optional<CsvTable> m_table;
    QStringList m_row;
    QString m_field;
    QString m_failure;
    qsizetype m_fields = 0; // fields ended in this row, kept or not
    qsizetype m_line = 1;
    qsizetype m_quoteLine = 0;
    bool m_inQuotes = false;
    bool m_quoted = false; // the current field began with a quote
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

CsvResult CsvReader::read(const QByteArray &bytes) {
    const QString text = TextEncoding::decodeFile(bytes);
    // Text never holds a zero; images, archives and spreadsheets in their own format do.
    if (text.contains(QChar(u'\0')))
        return {std::nullopt, QStringLiteral("This is not a text file. Save the contacts as CSV "
                                             "and choose that file.")};
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u'\n' || text[start] == u'\r'))
        ++start;
    return Parser(text, separatorOf(firstLine(QStringView(text).sliced(start)))).run();
}
