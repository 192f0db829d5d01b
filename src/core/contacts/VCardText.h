#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text rules of vCard values: character sets, quoted-printable, escapes and components.
namespace VCardText {

// "=C3=A9" → the bytes C3 A9; "=" at the very end (a soft break left over) is dropped, and a
// malformed escape is kept as it stands.
QByteArray decodeQuotedPrintable(const QByteArray &bytes);

// The value's bytes as text in the character set named (empty: not named). An unknown or absent
// set reads valid UTF-8 as UTF-8 and anything else as Windows-1252, the set of the programs that
// write 8-bit vCards without saying so.
QString decode(const QByteArray &bytes, const QByteArray &charset);

// "\n" and "\N" → line break; "\," "\;" "\:" "\\" → the character itself.
QString unescape(const QString &value);

// A structured value (N, ORG) split at the semicolons that are not escaped, each part unescaped.
QStringList components(const QString &value);

} // namespace VCardText
