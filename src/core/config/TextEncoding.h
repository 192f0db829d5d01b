#pragma once

#include <QByteArray>

// Text files that come from other programs, Windows ones above all.
namespace TextEncoding {

// The bytes of a text file as UTF-8: UTF-16 in either byte order is converted (told by its
// byte-order mark, or, for text that starts with an ASCII character, by the zero byte beside
// it), and a UTF-8 byte-order mark is dropped. Anything else is returned as it is.
QByteArray asUtf8(const QByteArray &bytes);

} // namespace TextEncoding
