#pragma once

#include <QColor>

// Text colours that stay readable on the desktop's own background, light or dark: the contrast
// ratio as the web's accessibility guidelines measure it (WCAG 2), and a colour of the same hue
// made just dark or light enough to reach a ratio.
namespace Contrast {
// 1 (no contrast) to 21 (black on white); alpha is ignored.
double ratio(const QColor &a, const QColor &b);
// `colour` itself where it reads well enough on `background`; otherwise the same hue, darker on
// a light background or lighter on a dark one, until it reaches `minimum` (4.5: body text).
QColor readable(const QColor &colour, const QColor &background, double minimum = 4.5);
} // namespace Contrast
