/*
 * Paints one line of text fitted to the label's current width. The full text is kept and the
 * fitted form is worked out again at each paint, so a resize needs no extra step.
 */
#include "ui/ElidedLabel.h"

#include "ui/TextElision.h"

#include <QPainter>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QWidget(parent) {
    // Ignored lets the layout give the label whatever width is left, so a long text neither widens
    // the window nor holds it open.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString &text) {
    if (text == m_text)
        return;
    m_text = text;
    // Read whole by a screen reader, however it is cut on screen.
    setAccessibleName(text);
    // The hints depend on the font alone, not on the text.
    updateGeometry();
    update();
}

QString ElidedLabel::shownText() const {
    return TextElision::elideRight(fontMetrics(), m_text, contentsRect().width());
}

QSize ElidedLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.averageCharWidth() * 20, metrics.height());
}

// Zero width lets the label shrink away entirely, while the height still keeps room for one line.
QSize ElidedLabel::minimumSizeHint() const {
    return QSize(0, fontMetrics().height());
}

void ElidedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QString shown = shownText();
    // Right-to-left names read from the right edge.
    const Qt::Alignment side = shown.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(contentsRect(), side | Qt::AlignVCenter, shown);
}
