#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

// The character-level rules of JSON text, as Qt's document parser applies them: UTF-8 that must
// be valid, escapes, and numbers.
class JsonText {
public:
    // One character of UTF-8 at `p` (not ASCII): its code point, and `p` stepped past it.
    // Overlong forms, encoded surrogates, code points beyond U+10FFFF and cut sequences are
    // refused.
    static bool decodeUtf8(const uchar *&p, const uchar *end, char32_t &code);
    // A hexadecimal digit's value, or -1.
    static int hexValue(char c);
    // The character an escape of one letter stands for: the five control letters, otherwise
    // the byte itself.
    static char16_t unescaped(uchar letter);

    struct Number {
        std::optional<qint64> whole; // nothing when it has a fraction or is out of range
    };
    // A scanned number (sign, digits, fraction, exponent) converted as Qt converts it; nothing
    // when it is no number at all. `integerForm`: no exponent and a fraction of zeros only.
    static std::optional<Number> number(QByteArrayView text, bool integerForm);
};
