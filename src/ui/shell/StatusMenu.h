#pragma once

#include <QIcon>
#include <QObject>
#include <memory>

class QMenu;
class QSystemTrayIcon;

// The status item: the program's icon in the system tray and its menu. Where the desktop has
// no tray, the program runs without one.
class StatusMenu : public QObject {
    Q_OBJECT
public:
    explicit StatusMenu(QObject *parent = nullptr);
    ~StatusMenu() override;

    bool isVisible() const;
    // Builds the menu afresh for the shortcut, given in its display form; the web page item
    // only when there is a web page.
    void rebuild(const QString &shortcutDisplay, bool withWebsite);
    QMenu *menu() const { return m_menu.get(); }
    // Says that a message is going out to a group one person at a time: `sent` of `total`.
    void showSending(const QString &groupName, int sent, int total);
    QString toolTip() const { return m_toolTip; }

    // The program's icon drawn without the SVG engine: a white glyph on an accent disc, which
    // reads on light and dark panels alike.
    static QIcon trayIcon();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void openPagerRequested();
    void settingsRequested();
    void websiteRequested();
    void aboutRequested();
    void quitRequested();

private:
    std::unique_ptr<QMenu> m_menu;
    QSystemTrayIcon *m_tray = nullptr;
    QString m_toolTip = QStringLiteral("Hailstand");
};
