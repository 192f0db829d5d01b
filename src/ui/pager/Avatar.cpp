/*
 * Picks a colour from a seed text and draws a filled circle with initials in it. The overload of
 * paint() that takes a seed goes through colourFor() to the one that takes a colour, which fills
 * with rgb(), the hue adjusted for contrast with white.
 */
#include "ui/pager/Avatar.h"

#include "ui/Contrast.h"

#include <QPainter>
#include <QRectF>

namespace Avatar {

namespace {

// The hues of the initials circles.
QColor hue(Colour colour) {
    switch (colour) {
    case Colour::Blue:
        return QColor(0x00, 0x7A, 0xFF);
    case Colour::Orange:
        return QColor(0xFF, 0x95, 0x00);
    case Colour::Red:
        return QColor(0xFF, 0x3B, 0x30);
    case Colour::Teal:
        return QColor(0x30, 0xB0, 0xC7);
    case Colour::Cyan:
        return QColor(0x32, 0xAD, 0xE6);
    case Colour::Indigo:
        return QColor(0x58, 0x56, 0xD6);
    case Colour::Brown:
        return QColor(0xA2, 0x84, 0x5E);
    case Colour::Pink:
        return QColor(0xFF, 0x2D, 0x55);
    }
    return QColor(0x00, 0x7A, 0xFF);
}

} // namespace

// Hashes the code points with a factor of 31, wrapping at 16 bits. "A" is 65, and 65 % 8 = 1 gives
// Orange; "Al" is 65 * 31 + 108 = 2123, and 2123 % 8 = 3 gives Teal. An empty seed gives Blue. The
// 8 must match the number of enumerators, and reordering them changes people's colours.
Colour colourFor(const QString &seed) {
    quint16 h = 0;
    for (const char32_t scalar : seed.toUcs4())
        h = quint16(h * 31u + scalar);
    return Colour(h % 8);
}

QColor rgb(Colour colour) {
    // Each hue deep enough for the white initials to read on it.
    return Contrast::readable(hue(colour), Qt::white, 5.0);
}

void paint(QPainter &painter, const QRectF &circle, const QString &text, const QString &seed) {
    paint(painter, circle, text, colourFor(seed));
}

void paint(QPainter &painter, const QRectF &circle, const QString &text, Colour colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rgb(colour));
    painter.drawEllipse(circle);
    QFont font = painter.font();
    // The text scales with the circle: a height of 40 gives 15 pixels. At least 1 is kept because
    // a pixel size must be above zero.
    font.setPixelSize(qMax(1, qRound(circle.height() * 0.38)));
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(circle, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace Avatar
