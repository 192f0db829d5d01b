#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QRectF;

// The coloured initials circle of a person or group.
namespace Avatar {

enum class Colour { Blue, Orange, Red, Teal, Cyan, Indigo, Brown, Pink };

// The same name always gets the same colour, on every run and machine.
Colour colourFor(const QString &seed);
QColor rgb(Colour colour);

void paint(QPainter &painter, const QRectF &circle, const QString &text, const QString &seed);
void paint(QPainter &painter, const QRectF &circle, const QString &text, Colour colour);

} // namespace Avatar

// The program's accent colour.
inline QColor accentColour() {
    return QColor::fromRgbF(0.39f, 0.40f, 0.95f);
}
