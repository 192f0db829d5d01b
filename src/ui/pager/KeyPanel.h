#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

// The pager's window: frameless, floating above other windows, without a taskbar entry. It
// takes the keyboard when shown, says when it loses it, and moves when its background is
// dragged.
class KeyPanel : public QWidget {
    Q_OBJECT
public:
    explicit KeyPanel(QWidget *parent = nullptr);

    // Rounded corners where a compositor shows what is behind them; square ones where it does
    // not, since a transparent corner would show black and a shape mask cuts it in steps.
    void setRounded(bool rounded);
    bool isRounded() const { return m_rounded; }

Q_SIGNALS:
    // The panel had the keyboard and lost it to another window.
    void keyboardLost();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The panel has no title bar: it is moved by dragging its background.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateMask();

    bool m_hadKeyboard = false;
    bool m_rounded = true;
    // While the panel moves itself (where the window system cannot move it): the grab point.
    std::optional<QPoint> m_dragOffset;
};
