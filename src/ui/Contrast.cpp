#include "ui/Contrast.h"

#include <cmath>

namespace {

double channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

} // namespace

double Contrast::ratio(const QColor &a, const QColor &b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor Contrast::readable(const QColor &colour, const QColor &background, double minimum) {
    if (ratio(colour, background) >= minimum)
        return colour;
    // Towards black on a light background, towards white on a dark one, in small steps of
    // lightness with hue and saturation kept; the end of the way (black or white) always reads.
    const bool darken = luminance(background) > 0.18;
    const QColor hsl = colour.toHsl();
    for (int step = 1; step <= 100; ++step) {
        const double lightness = darken
                                     ? hsl.lightnessF() * (1.0 - step / 100.0)
                                     : hsl.lightnessF() + (1.0 - hsl.lightnessF()) * step / 100.0;
        const QColor candidate =
            QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(lightness)).toRgb();
        if (ratio(candidate, background) >= minimum)
            return candidate;
    }
    return darken ? QColor(Qt::black) : QColor(Qt::white);
}
