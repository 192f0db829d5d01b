#pragma once

#include <QObject>

class QAction;
class QWidget;

// The tray menu's two keys, Ctrl+, (settings) and Ctrl+Q (quit), in every window of the program:
// the menu shows them, so they must work wherever the user is in Hailstand, not only while the
// menu is open. Each window gets the two actions when it is first shown.
class ShellShortcuts : public QObject {
    Q_OBJECT
public:
    // Watches the application for windows being shown.
    explicit ShellShortcuts(QObject *parent = nullptr);
    ~ShellShortcuts() override;

    // Gives a window the keys now (one already on screen, say).
    void attach(QWidget *window);

Q_SIGNALS:
    void settingsRequested();
    void quitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *m_settings;
    QAction *m_quit;
};
