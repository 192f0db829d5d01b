#pragma once

#include <QFontMetrics>
#include <QString>

// Eliding that costs no more for a megabyte of text than for a line: only as much of the text as
// could ever be visible in the width is laid out. Where there is no width to cut a text to (a
// field, a size hint), TextCap::capped bounds it instead.
namespace TextElision {

// `text` cut to `width` pixels with "…" at its end, as QFontMetrics::elidedText does.
QString elideRight(const QFontMetrics &metrics, const QString &text, int width);

} // namespace TextElision
