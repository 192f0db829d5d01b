#include "core/config/JsonText.h"

#include <QByteArray>
#include <cmath>

namespace {

bool isContinuation(uchar b) {
    return (b & 0xc0) == 0x80;
}

// As Qt converts a number's double to a whole number: finite, in range and without fraction.
std::optional<qint64> wholeNumber(double d) {
    // The upper bound is excluded because 2^63 is exact as a double but one more than a qint64
    // holds. The check comes before the cast, which is undefined out of range.
    if (!std::isfinite(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return std::nullopt;
    const auto n = qint64(d);
    // The cast drops any fraction, so 1.5 becomes 1 and no longer compares equal.
    if (double(n) != d)
        return std::nullopt;
    return n;
}

} // namespace

bool JsonText::decodeUtf8(const uchar *&p, const uchar *end, char32_t &code) {
    // p must be before `end`. On failure p stays put, though `code` may have changed.
    const uchar lead = *p;
    int extra;
    char32_t min;
    if (lead >= 0xc2 && lead <= 0xdf) {
        extra = 1;
        code = lead & 0x1f;
        min = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        extra = 2;
        code = lead & 0x0f;
        min = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        extra = 3;
        code = lead & 0x07;
        min = 0x10000;
    } else {
        return false;
    }
    if (end - p <= extra)
        return false;
    for (int i = 1; i <= extra; ++i) {
        if (!isContinuation(p[i]))
            return false;
        // Each further byte adds six bits: C3 A9 gives 3 * 64 + 41 = 233.
        code = (code << 6) | (p[i] & 0x3f);
    }
    // E0 80 80 is well-shaped but gives 0, below the 0x800 that three bytes are for.
    if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return false;
    p += extra + 1;
    return true;
}

int JsonText::hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

char16_t JsonText::unescaped(uchar letter) {
    switch (letter) {
    case 'b':
        return 0x08;
    case 'f':
        return 0x0c;
    case 'n':
        return 0x0a;
    case 'r':
        return 0x0d;
    case 't':
        return 0x09;
    default:
        return letter;
    }
}

std::optional<JsonText::Number> JsonText::number(QByteArrayView text, bool integerForm) {
    // Qt's own conversions, so that both readers give the same value.
    const QByteArray bytes = QByteArray::fromRawData(text.data(), text.size());
    bool ok = false;
    // Tried first because a double would round 9007199254740993 to an even neighbour. "2.0" or a
    // value too large falls through to the double.
    if (integerForm) {
        const qlonglong n = bytes.toLongLong(&ok);
        if (ok)
            return Number{n};
    }
    const double d = bytes.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return Number{wholeNumber(d)};
}
