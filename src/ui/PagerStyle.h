#pragma once

#include <QColor>
#include <QFont>

// Fonts and colours of the pager panel, which keeps its own dark, translucent look whatever the
// desktop theme.
namespace PagerStyle {
QColor panelBackground();
QColor primaryText();
QColor secondaryText();
QColor dangerRed();
QFont body();
QFont bodyMedium();
QFont headline();
QFont callout();
QFont caption();
QFont caption2();
} // namespace PagerStyle
