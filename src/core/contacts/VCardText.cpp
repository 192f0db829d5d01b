#include "core/contacts/VCardText.h"

#include <QStringDecoder>

namespace {

// Windows-1252's characters for the bytes 0x80–0x9F (0 where it leaves the byte undefined).
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QString fromWindows1252(const QByteArray &bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = uchar(c);
        if (b >= 0x80 && b < 0xA0 && kWindows1252High[b - 0x80] != 0)
            text.append(QChar(kWindows1252High[b - 0x80]));
        else
            text.append(QChar(b)); // Latin-1 agrees with Windows-1252 everywhere else
    }
    return text;
}

std::optional<QString> strictUtf8(const QByteArray &bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

namespace VCardText {

QByteArray decodeQuotedPrintable(const QByteArray &bytes) {
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '=') {
            out.append(bytes[i]);
            continue;
        }
        if (i + 2 < bytes.size()) {
            const int high = hexValue(bytes[i + 1]);
            const int low = hexValue(bytes[i + 2]);
            if (high >= 0 && low >= 0) {
                out.append(char(high * 16 + low));
                i += 2;
                continue;
            }
        }
        if (i == bytes.size() - 1)
            break; // a soft break at the very end
        out.append('=');
    }
    return out;
}

QString decode(const QByteArray &bytes, const QByteArray &charset) {
    const QByteArray name = charset.trimmed().toLower();
    if (!name.isEmpty() && name != "utf-8" && name != "utf8") {
        if (name == "windows-1252" || name == "cp1252" || name == "iso-8859-1" ||
            name == "latin1" || name == "us-ascii")
            return fromWindows1252(bytes);
        QStringDecoder named(name.constData(), QStringConverter::Flag::Stateless);
        if (named.isValid()) {
            QString text = named.decode(bytes);
            if (!named.hasError())
                return text;
        }
    }
    if (std::optional<QString> text = strictUtf8(bytes))
        return *text;
    return fromWindows1252(bytes);
}

QString unescape(const QString &value) {
    if (!value.contains(u'\\'))
        return value;
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out.append(c);
            continue;
        }
        const QChar next = value[++i];
        out.append(next == u'n' || next == u'N' ? QChar(u'\n') : next);
    }
    return out;
}

QStringList components(const QString &value) {
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\' && i + 1 < value.size()) {
            part.append(c);
            part.append(value[++i]);
        } else if (c == u';') {
            parts.append(unescape(part));
            part.clear();
        } else {
            part.append(c);
        }
    }
    parts.append(unescape(part));
    return parts;
}

} // namespace VCardText
