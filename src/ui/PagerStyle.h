#pragma once

#include <QColor>
#include <QFont>

// Fonts and colours of the pager panel, which keeps its own dark, translucent look whatever the
// desktop theme. Every text colour reads at 4.5:1 at least on what it is drawn on, with a margin
// for small text's thin strokes, over a white desktop too (the panel is slightly translucent).
namespace PagerStyle {
QColor panelBackground();
QColor primaryText();
// Second lines, placeholders, hints; solid, so that it reads in the field as on the panel.
QColor secondaryText();
// The highlighted row, number discs and the panel's button: the accent, deep enough for white
// text (and the highlighted row's quieter second line).
QColor selection();
// An urgent option's number disc, deep enough for its white number.
QColor dangerRed();
QFont body();
QFont bodyMedium();
QFont headline();
QFont callout();
QFont caption();
QFont caption2();
} // namespace PagerStyle
