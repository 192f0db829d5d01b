#include "core/config/TextEncoding.h"

#include <QStringDecoder>
#include <optional>

namespace {

std::optional<QStringConverter::Encoding> utf16Encoding(QByteArrayView bytes) {
    if (bytes.size() < 2)
        return std::nullopt;
    const auto b0 = uchar(bytes[0]);
    const auto b1 = uchar(bytes[1]);
    if (b0 == 0xFF && b1 == 0xFE)
        return QStringConverter::Utf16LE;
    if (b0 == 0xFE && b1 == 0xFF)
        return QStringConverter::Utf16BE;
    if (b0 != 0 && b0 < 0x80 && b1 == 0)
        return QStringConverter::Utf16LE;
    if (b0 == 0 && b1 != 0 && b1 < 0x80)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// Windows-1252's characters for the bytes 0x80–0x9F (0 where it leaves the byte undefined).
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

namespace TextEncoding {

QByteArray asUtf8(const QByteArray &bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
    const std::optional<QStringConverter::Encoding> encoding = utf16Encoding(bytes);
    if (!encoding)
        return bytes;
    QStringDecoder decoder(*encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // A mark left in the text would come out as three bytes ahead of the content.
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text.toUtf8();
}

QString fromWindows1252(QByteArrayView bytes) {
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

QString utf8OrWindows1252(QByteArrayView bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (!decoder.hasError())
        return text;
    return fromWindows1252(bytes);
}

QString decodeFile(const QByteArray &bytes) {
    // Decoded straight from the file's bytes: a list of many megabytes is not copied first.
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        return utf8OrWindows1252(view.sliced(3));
    if (const std::optional<QStringConverter::Encoding> encoding = utf16Encoding(view)) {
        QStringDecoder decoder(*encoding, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(view);
        if (text.startsWith(QChar::ByteOrderMark))
            text.remove(0, 1);
        return text;
    }
    return utf8OrWindows1252(view);
}

} // namespace TextEncoding
