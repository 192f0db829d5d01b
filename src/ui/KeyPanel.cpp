/*
 * Turns window activation into one notice that the keyboard went elsewhere. The flag is set on
 * activation and spent on the next deactivation, and each event still goes on to QWidget.
 */
#include "KeyPanel.h"

#include <QEvent>
#include <QPainterPath>
#include <QRegion>

KeyPanel::KeyPanel(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("pagerPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Hailstand"));
}

bool KeyPanel::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        m_hadKeyboard = true;
        break;
    case QEvent::WindowDeactivate:
        if (m_hadKeyboard) {
            // Cleared before the signal, so that a slot which hides the panel cannot set off a
            // second one.
            m_hadKeyboard = false;
            Q_EMIT keyboardLost();
        }
        break;
    case QEvent::Hide:
        // Once hidden, a deactivation that follows is not reported as a loss.
        m_hadKeyboard = false;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void KeyPanel::resizeEvent(QResizeEvent *event) {
    // Without a compositor the transparent corners would show black: clip them away.
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect()), 14, 14);
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    QWidget::resizeEvent(event);
}
