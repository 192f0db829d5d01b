#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Whether a widget has been painted since the watch began or was last reset: for waiting until
// what a change asked to be drawn has been drawn, where the toolkit draws on a timer of its own.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }

    bool painted() const { return m_painted; }
    void reset() { m_painted = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};
