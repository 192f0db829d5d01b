#include "core/config/TextEncoding.h"

#include <QStringDecoder>
#include <optional>

namespace {

std::optional<QStringConverter::Encoding> utf16Encoding(const QByteArray &bytes) {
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
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text.toUtf8();
}

} // namespace TextEncoding
