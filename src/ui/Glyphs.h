#pragma once

#include <QColor>
#include <QIcon>

class QPainter;
class QRectF;

// The few symbols the program draws itself, so that it needs no icon theme.
namespace Glyphs {

enum class Symbol {
    RadioWaves,
    Gear,
    Phone,
    Message,
    Note,
    ChevronLeft,
    TwoPeople,
    ThreePeople,
    CheckCircle,
    WarningTriangle
};

void paint(QPainter &painter, Symbol symbol, const QRectF &box, const QColor &colour);
QIcon icon(Symbol symbol, const QColor &colour, int size = 32);

} // namespace Glyphs
