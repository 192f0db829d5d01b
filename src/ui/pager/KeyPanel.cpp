/*
 * Implements a frameless tool window that reports losing the keyboard, cuts its input area to
 * rounded corners and can be dragged. event() follows activation, the mask follows size and
 * rounding, and the mouse handlers share m_dragOffset, which is set only while the panel moves
 * itself.
 */
#include "ui/pager/KeyPanel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QWindow>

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
            // Cleared before the signal goes out, so a slot that hides the panel and causes
            // another deactivation does not trigger a second report.
            m_hadKeyboard = false;
            Q_EMIT keyboardLost();
        }
        break;
    case QEvent::Hide:
        // Once hidden, the panel must be activated afresh before a loss can be reported.
        m_hadKeyboard = false;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void KeyPanel::setRounded(bool rounded) {
    if (rounded == m_rounded)
        return;
    m_rounded = rounded;
    updateMask();
}

void KeyPanel::updateMask() {
    if (!m_rounded) {
        clearMask();
        return;
    }
    // Where input goes: a click on a transparent corner reaches the window behind.
    QPainterPath rounded;
    // The region is built from the current size, so resizeEvent() has to renew it; a stale mask
    // would cut off a panel that grew.
    rounded.addRoundedRect(QRectF(rect()), 14, 14);
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
}

void KeyPanel::resizeEvent(QResizeEvent *event) {
    updateMask();
    QWidget::resizeEvent(event);
}

void KeyPanel::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The window manager moves it where it can (it also knows the screen edges); elsewhere
    // the panel follows the pointer itself.
    if (windowHandle() && windowHandle()->startSystemMove())
        m_dragOffset.reset();
    else
        m_dragOffset = event->globalPosition().toPoint() - pos();
    event->accept();
}

void KeyPanel::mouseMoveEvent(QMouseEvent *event) {
    if (m_dragOffset && (event->buttons() & Qt::LeftButton)) {
        // The offset is the pointer's distance from the panel's top left corner. Pressed at (500,
        // 300) with the panel at (400, 250) it is (100, 50); a pointer at (520, 310) then moves
        // the panel to (420, 260).
        move(event->globalPosition().toPoint() - *m_dragOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void KeyPanel::mouseReleaseEvent(QMouseEvent *event) {
    m_dragOffset.reset();
    QWidget::mouseReleaseEvent(event);
}
