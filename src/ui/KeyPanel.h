#pragma once

#include <QWidget>

// The pager's window: frameless, floating above other windows, without a taskbar entry. It
// takes the keyboard when shown and says when it loses it.
class KeyPanel : public QWidget {
    Q_OBJECT
public:
    explicit KeyPanel(QWidget *parent = nullptr);

Q_SIGNALS:
    // The panel had the keyboard and lost it to another window.
    void keyboardLost();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_hadKeyboard = false;
};
