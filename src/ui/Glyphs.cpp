/*
 * Draws small one-colour symbols from plain shapes. paint() picks a drawing helper by symbol,
 * between saving and restoring the painter; icon() runs the same path on a transparent pixmap. The
 * helpers set their own pen and brush and take their sizes as fractions of the box's width, mostly
 * for vertical distances too, so a square box is what they fit.
 */
#include "ui/Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace Glyphs {

namespace {

// A dot with two arcs on either side. The unit is a twelfth of the width, which puts the rings at
// radii of 3.7 and 5.6 units around a dot of 1.3.
void radioWaves(QPainter &p, const QRectF &b, const QColor &c) {
    const QPointF centre = b.center();
    const qreal unit = b.width() / 12.0;
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, unit * 1.3, unit * 1.3);
    QPen pen(c, unit * 1.0, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 2; ++ring) {
        const qreal r = unit * (1.8 + 1.9 * ring);
        const QRectF arc(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. This one
        // runs from -40 to 40 degrees and the next from 140 to 220, its mirror image.
        p.drawArc(arc, -40 * 16, 80 * 16); // right
        p.drawArc(arc, 140 * 16, 80 * 16); // left
    }
}

void gear(QPainter &p, const QRectF &b, const QColor &c) {
    const QPointF centre = b.center();
    const qreal outer = b.width() * 0.46;
    const qreal inner = b.width() * 0.34;
    QPainterPath path;
    const int teeth = 8;
    // Sixteen steps of 22.5 degrees go round the wheel, even ones on the outer radius (a tooth)
    // and odd ones on the inner (a gap). A step ends at the angle where the next begins, so the
    // line joining them is a straight radial flank. Step 0 spans -11.25 to 11.25 degrees, which
    // centres a tooth on the right.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = (i - 0.5) * M_PI / teeth;
        const qreal a1 = (i + 0.5) * M_PI / teeth;
        const qreal r = (i % 2 == 0) ? outer : inner;
        const QPointF p0(centre.x() + r * qCos(a0), centre.y() + r * qSin(a0));
        const QPointF p1(centre.x() + r * qCos(a1), centre.y() + r * qSin(a1));
        if (i == 0)
            path.moveTo(p0);
        else
            path.lineTo(p0);
        path.lineTo(p1);
    }
    path.closeSubpath();
    path.addEllipse(centre, b.width() * 0.14, b.width() * 0.14);
    // The hub circle lies inside the outline, so the odd-even rule counts it as outside and leaves
    // a hole that shows the background.
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void phone(QPainter &p, const QRectF &b, const QColor &c) {
    // A handset: two ear pieces joined by a curved grip.
    const qreal w = b.width();
    QPainterPath path;
    path.moveTo(b.left() + w * 0.18, b.top() + w * 0.10);
    path.lineTo(b.left() + w * 0.38, b.top() + w * 0.10);
    path.lineTo(b.left() + w * 0.44, b.top() + w * 0.32);
    path.lineTo(b.left() + w * 0.33, b.top() + w * 0.42);
    // The inner side of the grip, bending from the upper ear piece to the lower one.
    path.quadTo(b.left() + w * 0.45, b.top() + w * 0.62, b.left() + w * 0.58, b.top() + w * 0.67);
    path.lineTo(b.left() + w * 0.68, b.top() + w * 0.56);
    path.lineTo(b.left() + w * 0.90, b.top() + w * 0.62);
    path.lineTo(b.left() + w * 0.90, b.top() + w * 0.82);
    // The outer side sweeps back from the lower right to the upper left, with its control point
    // near the bottom left corner to give the back its bulge. Closing the path then draws the
    // short edge to the starting point.
    path.quadTo(b.left() + w * 0.35, b.top() + w * 0.95, b.left() + w * 0.10, b.top() + w * 0.25);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

// A speech bubble: an ellipse with a pointed tail at its lower left.
void message(QPainter &p, const QRectF &b, const QColor &c) {
    const qreal w = b.width();
    QPainterPath path;
    path.addEllipse(QRectF(b.left() + w * 0.08, b.top() + w * 0.12, w * 0.84, w * 0.66));
    QPainterPath tail;
    tail.moveTo(b.left() + w * 0.22, b.top() + w * 0.62);
    tail.lineTo(b.left() + w * 0.14, b.top() + w * 0.92);
    tail.lineTo(b.left() + w * 0.44, b.top() + w * 0.74);
    tail.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The tail overlaps the ellipse. Uniting the two gives one outline; merely added to the same
    // path, the overlap would be left unfilled by the default odd-even rule.
    p.drawPath(path.united(tail));
}

// An outlined page with three lines of writing, at 0.3, 0.5 and 0.7 of the page's height and inset
// equally on both sides.
void note(QPainter &p, const QRectF &b, const QColor &c) {
    const qreal w = b.width();
    const QRectF page(b.left() + w * 0.16, b.top() + w * 0.08, w * 0.68, w * 0.84);
    p.setPen(QPen(c, w * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(page, w * 0.1, w * 0.1);
    for (int line = 0; line < 3; ++line) {
        const qreal y = page.top() + page.height() * (0.3 + 0.2 * line);
        p.drawLine(QPointF(page.left() + w * 0.14, y), QPointF(page.right() - w * 0.14, y));
    }
}

// An open stroke rather than a filled shape; the round caps and join keep its ends and tip soft at
// small sizes.
void chevronLeft(QPainter &p, const QRectF &b, const QColor &c) {
    const qreal w = b.width();
    p.setPen(QPen(c, w * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF points[] = {{b.left() + w * 0.62, b.top() + w * 0.18},
                              {b.left() + w * 0.32, b.top() + w * 0.5},
                              {b.left() + w * 0.62, b.top() + w * 0.82}};
    p.drawPolyline(points, 3);
}

// Heads and shoulders side by side; the one in the middle is drawn last, in front.
void people(QPainter &p, const QRectF &b, const QColor &c, int count) {
    // Three figures are drawn at 0.85 of the size and a little closer together than two, so that
    // they fit the same box.
    const qreal w = b.width();
    const qreal step = count == 2 ? w * 0.30 : w * 0.27;
    const qreal scale = count == 2 ? 1.0 : 0.85;
    // The centres lie evenly around the middle of the box. Two figures stand half a step, 0.15 of
    // the width, to either side; three stand at -0.27, 0 and 0.27 of the width.
    QList<qreal> centres;
    for (int i = 0; i < count; ++i)
        centres.append(b.center().x() + (i - (count - 1) / 2.0) * step);
    // Turns left, middle, right into left, right, middle.
    if (count == 3)
        centres.move(1, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (qreal x : centres) {
        const qreal head = w * 0.14 * scale;
        p.drawEllipse(QPointF(x, b.top() + w * 0.34), head, head);
        // Only the upper half of this ellipse is filled, as the chord spans 0 to 180 degrees. With
        // its top at 0.54 and a height of 0.56, the shoulders end in a flat edge at 0.82 of the
        // width.
        const QRectF body(x - w * 0.24 * scale, b.top() + w * 0.54, w * 0.48 * scale, w * 0.56);
        p.drawChord(body, 0, 180 * 16);
    }
}

void checkCircle(QPainter &p, const QRectF &b, const QColor &c) {
    const qreal w = b.width();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(b.adjusted(w * 0.06, w * 0.06, -w * 0.06, -w * 0.06));
    // The tick is white whatever the disc's colour, so `c` has to be dark enough for white to show
    // on it.
    p.setPen(QPen(Qt::white, w * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF points[] = {{b.left() + w * 0.3, b.top() + w * 0.52},
                              {b.left() + w * 0.44, b.top() + w * 0.66},
                              {b.left() + w * 0.7, b.top() + w * 0.36}};
    p.drawPolyline(points, 3);
}

// A filled triangle with a white exclamation mark, which needs a colour that white shows on.
void warningTriangle(QPainter &p, const QRectF &b, const QColor &c) {
    const qreal w = b.width();
    QPainterPath path;
    path.moveTo(b.left() + w * 0.5, b.top() + w * 0.08);
    path.lineTo(b.left() + w * 0.95, b.top() + w * 0.9);
    path.lineTo(b.left() + w * 0.05, b.top() + w * 0.9);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
    p.setPen(QPen(Qt::white, w * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(b.left() + w * 0.5, b.top() + w * 0.36),
               QPointF(b.left() + w * 0.5, b.top() + w * 0.6));
    // With a round cap a single point comes out as a dot as wide as the pen, here 0.1 of the
    // width.
    p.drawPoint(QPointF(b.left() + w * 0.5, b.top() + w * 0.76));
}

} // namespace

void paint(QPainter &painter, Symbol symbol, const QRectF &box, const QColor &colour) {
    // The helpers change pen and brush freely; save and restore give the caller its painter back
    // as it was, the antialiasing hint included.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // There is no default case: a symbol added to the enum without a case here would draw nothing.
    switch (symbol) {
    case Symbol::RadioWaves:
        radioWaves(painter, box, colour);
        break;
    case Symbol::Gear:
        gear(painter, box, colour);
        break;
    case Symbol::Phone:
        phone(painter, box, colour);
        break;
    case Symbol::Message:
        message(painter, box, colour);
        break;
    case Symbol::Note:
        note(painter, box, colour);
        break;
    case Symbol::ChevronLeft:
        chevronLeft(painter, box, colour);
        break;
    case Symbol::TwoPeople:
        people(painter, box, colour, 2);
        break;
    case Symbol::ThreePeople:
        people(painter, box, colour, 3);
        break;
    case Symbol::CheckCircle:
        checkCircle(painter, box, colour);
        break;
    case Symbol::WarningTriangle:
        warningTriangle(painter, box, colour);
        break;
    }
    painter.restore();
}

QIcon icon(Symbol symbol, const QColor &colour, int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined until filled, and the transparent fill lets whatever
    // lies behind the icon show around the symbol.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(painter, symbol, QRectF(0, 0, size, size), colour);
    // Painting has to end before the pixmap is copied into the icon, since a pixmap should not be
    // copied while a painter is active on it.
    painter.end();
    return QIcon(pixmap);
}

} // namespace Glyphs
