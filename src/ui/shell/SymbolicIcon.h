#pragma once

#include <QIcon>
#include <QIconEngine>

// The program's monochrome tray icon, which shows on dark panels and light ones. The desktop
// finds it by name where it is installed and draws it in its panel's own colours: KDE through
// the icon's ColorScheme-Text class, GNOME (and its AppIndicator extension) through the
// "-symbolic" name. Where Qt draws it (the pixels a tray is handed, or a panel that asks for
// them), it is drawn in the desktop's text colour: light on a dark desktop, dark on a light one.
class SymbolicIcon final : public QIconEngine {
public:
    static constexpr const char *themeName = "app.hailstand.Hailstand-symbolic";

    // The icon; the drawn colour disc where Qt cannot draw SVG (no SVG image plugin).
    static QIcon icon();
    // The icon as Qt draws it, `ink` for its glyph; null where Qt cannot draw SVG.
    static QImage image(const QSize &size, const QColor &ink);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override { return m_name; }
    QIconEngine *clone() const override { return new SymbolicIcon(*this); }

private:
    SymbolicIcon() = default;

    QString m_name; // the theme's name for it, where the theme has it
};
