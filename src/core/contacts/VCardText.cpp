/*
 * Turns the raw bytes of a vCard value into text in steps: quoted-printable first, then the
 * character set, then backslash escapes. The order matters, since one character may be spread over
 * several "=XX" escapes and its bytes must be together before they are decoded. components()
 * splits while the escapes are still in place and leaves their removal to unescape().
 */
#include "core/contacts/VCardText.h"

#include "core/config/TextEncoding.h"

#include <QStringDecoder>

namespace {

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
        // Both digits must lie inside the value. Otherwise the "=" is copied alone and the bytes
        // after it are read as ordinary ones, so "=G1" stays "=G1".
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
            return TextEncoding::fromWindows1252(bytes);
        // Stateless makes a sequence cut off at the end an error instead of holding it for a next
        // call. On an error this text is dropped and the fallback below reads the bytes again.
        QStringDecoder named(name.constData(), QStringConverter::Flag::Stateless);
        if (named.isValid()) {
            QString text = named.decode(bytes);
            if (!named.hasError())
                return text;
        }
    }
    return TextEncoding::utf8OrWindows1252(bytes);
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
        // The pair is copied whole, so an escaped semicolon never splits: "A\;B;C" gives "A;B" and
        // "C".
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
    // The last part has no semicolon after it; an empty value thus gives one empty part.
    parts.append(unescape(part));
    return parts;
}

} // namespace VCardText
