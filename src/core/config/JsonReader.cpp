/*
 * Reads JSON text in one forward pass, without building a tree: the caller enters a container,
 * steps through it with nextMember() or nextElement(), and reads or skips each value before the
 * next step. The position, the depth and the flag for a container's first item are the state that
 * these calls share. A value of another type than the one asked for is skipped and reading goes
 * on, while malformed text ends the reading for good. Both give an empty result, so the two are
 * told apart by the failure flag.
 */
#include "core/config/JsonReader.h"

#include "core/config/JsonText.h"

#include <QAnyStringView>
#include <QUtf8StringView>

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

JsonReader::JsonReader(QByteArrayView text)
    : m_at(text.data())
    , m_end(text.data() + text.size()) {}

// Moving to the end makes a failure stick: later reads find no input, and loops over members or
// elements stop.
void JsonReader::fail() {
    m_failed = true;
    m_at = m_end;
}

void JsonReader::skipSpace() {
    while (m_at < m_end && isSpace(*m_at))
        ++m_at;
}

bool JsonReader::atObject() {
    // Steps over a UTF-8 byte order mark, which is not JSON whitespace. The casts matter where
    // char is signed, as 0xef would then compare as a negative number.
    if (m_end - m_at > 3 && uchar(m_at[0]) == 0xef && uchar(m_at[1]) == 0xbb &&
        uchar(m_at[2]) == 0xbf)
        m_at += 3;
    skipSpace();
    return !m_failed && m_at < m_end && *m_at == '{';
}

// Meant for after the top value: anything but whitespace left over turns the whole reading into a
// failure.
bool JsonReader::atEnd() {
    skipSpace();
    if (m_at < m_end)
        fail();
    return !m_failed;
}

JsonReader::Kind JsonReader::peek() {
    skipSpace();
    if (m_at >= m_end)
        return Kind::Null; // the read that follows fails
    switch (*m_at) {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '"':
        return Kind::String;
    case 't':
    case 'f':
        return Kind::Bool;
    case 'n':
        return Kind::Null;
    // Also catches bytes that start no value at all; the read that follows has to judge them.
    default:
        return Kind::Number;
    }
}

bool JsonReader::enterObject() {
    return enter('{');
}

bool JsonReader::enterArray() {
    return enter('[');
}

bool JsonReader::enter(char open) {
    skipSpace();
    // The depth is raised only once the bracket matches. Its limit also bounds the recursion of
    // callers that descend container by container, such as skip(), so deeply nested text fails
    // instead of using up the stack.
    if (m_at >= m_end || *m_at != open || ++m_depth > maxDepth) {
        fail();
        return false;
    }
    ++m_at;
    m_first = true;
    return true;
}

bool JsonReader::endContainer(char close) {
    if (m_at < m_end && *m_at == close) {
        ++m_at;
        --m_depth;
        // One flag serves all depths: the container just closed was itself an item of its parent,
        // so the parent next expects a comma or its own end.
        m_first = false;
        return true;
    }
    return false;
}

bool JsonReader::nextMember() {
    if (m_failed)
        return false;
    skipSpace();
    if (m_first) {
        m_first = false;
        if (endContainer('}'))
            return false;
    } else {
        if (endContainer('}'))
            return false;
        if (m_at >= m_end || *m_at != ',') {
            fail();
            return false;
        }
        ++m_at;
        skipSpace();
    }
    // After a comma only another key will do, so {"a":1,} fails here.
    if (m_at >= m_end || *m_at != '"') {
        fail();
        return false;
    }
    std::string_view raw;
    // readString() sets this only for a key with escapes; without the reset, a plain key would be
    // given the text of an earlier one.
    m_keyDecoded.reset();
    if (!readString(nullptr, &raw))
        return false;
    // Points into the input, or into m_keyScratch when the key had escapes. In that case the next
    // escaped key overwrites it, so a caller that keeps keys must copy them.
    m_key = raw;
    skipSpace();
    if (m_at >= m_end || *m_at != ':') {
        fail();
        return false;
    }
    ++m_at;
    skipSpace();
    return !m_failed;
}

QString JsonReader::keyText() const {
    if (m_keyDecoded)
        return *m_keyDecoded;
    return QString::fromUtf8(m_key.data(), qsizetype(m_key.size()));
}

QString JsonReader::keyText(RepeatedTexts &seen) const {
    if (m_keyDecoded)
        return *m_keyDecoded; // its bytes are the reader's own, not the input's
    // A key met before gives back the same QString, whose data is shared, instead of converting
    // its bytes again.
    if (const auto known = seen.find(m_key); known != seen.end())
        return known->second;
    return seen.emplace(m_key, keyText()).first->second;
}

bool JsonReader::nextElement() {
    if (m_failed)
        return false;
    skipSpace();
    if (m_first) {
        m_first = false;
        return !endContainer(']');
    }
    if (endContainer(']'))
        return false;
    if (m_at >= m_end || *m_at != ',') {
        fail();
        return false;
    }
    ++m_at;
    skipSpace();
    return true;
}

// Text without a backslash is taken straight from the input bytes; the first backslash switches to
// the slower path below, which builds the text piece by piece. Both check the UTF-8 and move m_at
// past the closing quote only on success.
bool JsonReader::readString(QString *text, std::string_view *raw, RepeatedTexts *seen,
                            const QString *previous) {
    // m_at is on the opening quote.
    const char *const start = ++m_at;
    const auto *p = reinterpret_cast<const uchar *>(m_at);
    const auto *end = reinterpret_cast<const uchar *>(m_end);
    // Pure ASCII can be compared and converted as Latin-1, which spares the UTF-8 decoding.
    bool ascii = true;
    // The common case first: no escapes.
    while (p < end && *p != '"' && *p != '\\') {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        char32_t code;
        if (!JsonText::decodeUtf8(p, end, code)) {
            fail();
            return false;
        }
        ascii = false;
    }
    if (p >= end) {
        fail();
        return false;
    }
    if (*p == '"') {
        const auto length = qsizetype(reinterpret_cast<const char *>(p) - start);
        if (text) {
            const auto make = [&] {
                // When the text equals the previous one, returning that one shares its data and
                // allocates nothing.
                if (previous &&
                    (ascii ? *previous == QLatin1StringView(start, length)
                           : QAnyStringView::equal(QUtf8StringView(start, length), *previous)))
                    return *previous;
                return ascii ? QString::fromLatin1(start, length)
                             : QString::fromUtf8(start, length);
            };
            if (!seen) {
                *text = make();
            } else {
                const std::string_view bytes(start, size_t(length));
                const auto known = seen->find(bytes);
                *text = known != seen->end() ? known->second
                                             : seen->emplace(bytes, make()).first->second;
            }
        }
        if (raw)
            *raw = std::string_view(start, size_t(length));
        m_at = reinterpret_cast<const char *>(p) + 1;
        return true;
    }

    // Escapes: build the text as UTF-16, where \u escapes may stand alone as surrogates.
    QString decoded =
        QString::fromUtf8(start, qsizetype(reinterpret_cast<const char *>(p) - start));
    while (p < end && *p != '"') {
        if (*p == '\\') {
            // A backslash needs a byte after it, or p[1] would lie past the end.
            if (end - p < 2) {
                fail();
                return false;
            }
            const uchar escaped = p[1];
            p += 2;
            if (escaped == 'u') {
                if (end - p < 4) {
                    fail();
                    return false;
                }
                char16_t unit = 0;
                // Each digit shifts the unit by four bits: 00e9 goes 0, 0, 0xe, 0xe9. A character
                // beyond 16 bits comes as two such escapes, whose units join up as a surrogate
                // pair in the QString.
                for (int i = 0; i < 4; ++i) {
                    const int v = JsonText::hexValue(char(p[i]));
                    if (v < 0) {
                        fail();
                        return false;
                    }
                    unit = char16_t((unit << 4) | v);
                }
                p += 4;
                decoded += QChar(unit);
            } else {
                // Any escaped byte but the five control letters stands for itself, as Qt reads
                // it.
                decoded += QChar(JsonText::unescaped(escaped));
            }
        } else if (*p < 0x80) {
            decoded += QChar(char16_t(*p++));
        } else {
            char32_t code;
            if (!JsonText::decodeUtf8(p, end, code)) {
                fail();
                return false;
            }
            decoded += QStringView(QChar::fromUcs4(code));
        }
    }
    if (p >= end) {
        fail();
        return false;
    }
    m_at = reinterpret_cast<const char *>(p) + 1;
    if (raw) {
        m_keyScratch = decoded.toUtf8();
        *raw = std::string_view(m_keyScratch.constData(), size_t(m_keyScratch.size()));
        m_keyDecoded = decoded;
    }
    if (text)
        *text = previous && decoded == *previous ? *previous : std::move(decoded);
    return true;
}

bool JsonReader::readNumber(std::optional<qint64> *whole) {
    // Scanned as Qt scans it, which is more lenient than the grammar ("1." and ".5" pass), and
    // converted by the same functions, so both read the same value.
    const char *const start = m_at;
    const char *p = m_at;
    bool isInt = true;
    if (p < m_end && *p == '-')
        ++p;
    // A leading zero stands alone: in 012 the number ends after the 0, and the 1 then fails where
    // a comma or a closing bracket is due.
    if (p < m_end && *p == '0') {
        ++p;
    } else {
        while (p < m_end && isDigit(*p))
            ++p;
    }
    if (p < m_end && *p == '.') {
        ++p;
        while (p < m_end && isDigit(*p)) {
            // Zeros after the point keep a number whole: 12.00 stays an integer, 12.50 does not.
            // An exponent rules it out below.
            isInt = isInt && *p == '0';
            ++p;
        }
    }
    if (p < m_end && (*p == 'e' || *p == 'E')) {
        isInt = false;
        ++p;
        if (p < m_end && (*p == '-' || *p == '+'))
            ++p;
        while (p < m_end && isDigit(*p))
            ++p;
    }
    // A number must have something after it, as it does inside a container; one that runs up to
    // the end of the text counts as cut off.
    if (p >= m_end) {
        fail();
        return false;
    }
    const std::optional<JsonText::Number> number =
        JsonText::number(QByteArrayView(start, p - start), isInt);
    if (!number) {
        fail();
        return false;
    }
    *whole = number->whole;
    m_at = p;
    return true;
}

bool JsonReader::readLiteral(std::string_view word) {
    // The extra byte asks for something after the word, as for numbers. What that byte is gets
    // checked by the next step, so truex passes here and fails there.
    if (m_end - m_at < qsizetype(word.size()) + 1 || std::string_view(m_at, word.size()) != word) {
        fail();
        return false;
    }
    m_at += word.size();
    return true;
}

std::optional<QString> JsonReader::string() {
    return text(nullptr, nullptr);
}

std::optional<QString> JsonReader::string(RepeatedTexts &seen) {
    return text(&seen, nullptr);
}

std::optional<QString> JsonReader::string(const QString &previous) {
    return text(nullptr, &previous);
}

std::optional<QString> JsonReader::text(RepeatedTexts *seen, const QString *previous) {
    if (peek() != Kind::String) {
        // Skipping the whole value keeps the reader in step: asked for a string at "a" in
        // {"a":[1,2],"b":"x"}, it answers nothing and the next member is still "b".
        skip();
        return std::nullopt;
    }
    QString text;
    if (!readString(&text, nullptr, seen, previous))
        return std::nullopt;
    return text;
}

std::optional<bool> JsonReader::boolean() {
    if (peek() != Kind::Bool) {
        skip();
        return std::nullopt;
    }
    if (*m_at == 't')
        return readLiteral("true") ? std::optional<bool>(true) : std::nullopt;
    return readLiteral("false") ? std::optional<bool>(false) : std::nullopt;
}

std::optional<qint64> JsonReader::integer() {
    if (peek() != Kind::Number) {
        skip();
        return std::nullopt;
    }
    std::optional<qint64> whole;
    if (!readNumber(&whole))
        return std::nullopt;
    return whole;
}

// Reads the value and drops it, so a malformed one fails here just as it would when wanted.
void JsonReader::skip() {
    switch (peek()) {
    case Kind::Object:
        if (enterObject()) {
            while (nextMember())
                skip();
        }
        return;
    case Kind::Array:
        if (enterArray()) {
            while (nextElement())
                skip();
        }
        return;
    case Kind::String:
        readString(nullptr, nullptr);
        return;
    case Kind::Bool:
        // No endless loop with boolean(), which calls skip() only when the next value is not a
        // Bool.
        boolean();
        return;
    case Kind::Null:
        // peek() answers Null at the end of the text as well, so a missing value is told from a
        // real null here.
        if (m_at >= m_end)
            fail();
        else
            readLiteral("null");
        return;
    case Kind::Number: {
        std::optional<qint64> whole;
        readNumber(&whole);
        return;
    }
    }
}
