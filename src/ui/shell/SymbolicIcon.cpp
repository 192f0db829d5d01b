/*
 * Draws the tray icon from an SVG resource by replacing one colour in its text before rendering
 * it. icon() wraps this engine in a QIcon, or falls back to StatusMenu's drawn disc when a trial
 * rendering fails. Each pixmap is rendered afresh with the palette's current text colour, and
 * nothing is cached here.
 */
#include "ui/shell/SymbolicIcon.h"

#include "ui/shell/StatusMenu.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPalette>

namespace {

// The installed icon's own file, in the program: the colour its style sheet names is the one
// desktops replace.
const char *const kResource = ":/icons/app.hailstand.Hailstand-symbolic.svg";
// Must match the SVG's text byte for byte: where it is not found, replace() changes nothing and
// the ink has no effect.
const QByteArray kStyleColour = QByteArrayLiteral("color:#2e3436");

QColor inkFor(QIcon::Mode mode) {
    return QGuiApplication::palette().color(
        mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
}

} // namespace

QIcon SymbolicIcon::icon() {
    if (image(QSize(16, 16), Qt::black).isNull())
        return StatusMenu::trayIcon();
    auto *engine = new SymbolicIcon;
    const QString name = QString::fromLatin1(themeName);
    if (QIcon::hasThemeIcon(name))
        engine->m_name = name;
    // The QIcon owns the engine from here and deletes it.
    QIcon result(engine);
    result.setIsMask(true); // one colour, which the place it is shown may choose
    return result;
}

QImage SymbolicIcon::image(const QSize &size, const QColor &ink) {
    QFile file(QString::fromLatin1(kResource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    // name() gives "#rrggbb", so black becomes "color:#000000" and any transparency of the ink is
    // dropped.
    svg.replace(kStyleColour, QByteArrayLiteral("color:") + ink.name().toLatin1());
    QBuffer buffer(&svg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(size);
    return reader.read();
}

void SymbolicIcon::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                         QIcon::State state) {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QPixmap SymbolicIcon::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) {
    return QPixmap::fromImage(image(size, inkFor(mode)));
}

QList<QSize> SymbolicIcon::availableSizes(QIcon::Mode, QIcon::State) {
    return {QSize(16, 16), QSize(22, 22), QSize(24, 24),
            QSize(32, 32), QSize(48, 48), QSize(64, 64)};
}
