#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Text files that come from other programs, Windows ones above all.
namespace TextEncoding {

// The bytes of a text file as UTF-8: UTF-16 in either byte order is converted (told by its
// byte-order mark, or, for text that starts with an ASCII character, by the zero byte beside
// it), and a UTF-8 byte-order mark is dropped. Anything else is returned as it is.
QByteArray asUtf8(const QByteArray &bytes);

// Windows-1252 bytes as text; the few bytes the set leaves undefined stand for themselves.
QString fromWindows1252(QByteArrayView bytes);

// Valid UTF-8 as UTF-8, anything else as Windows-1252: the set of the Windows programs that
// write 8-bit text without saying which.
QString utf8OrWindows1252(QByteArrayView bytes);

// A whole text file from another program: UTF-16 and byte-order marks as `asUtf8` reads them,
// then `utf8OrWindows1252`.
QString decodeFile(const QByteArray &bytes);

} // namespace TextEncoding
