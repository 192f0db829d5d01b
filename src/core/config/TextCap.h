#pragma once

#include <QString>

// Texts of any length, shown where nothing cuts them to a width — a field that edits one, a line
// under a name, a size hint — at a cost that does not grow with their length.
namespace TextCap {

// At most this many characters of such a text are shown: more than any name, title or message
// holds, and few enough to lay out at once.
inline constexpr qsizetype longest = 4096;

// `text` as shown so: whole when it is short enough, else its first keptLength() characters and
// "…" for the rest.
QString capped(const QString &text);
// How many of the characters of `text` capped() keeps: at most `longest`, never half of one.
qsizetype keptLength(const QString &text);

} // namespace TextCap
