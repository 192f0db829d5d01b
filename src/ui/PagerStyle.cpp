/*
 * Fixed colours and fonts for the panel. The fonts start from body(), which takes the
 * application's family but sets its own pixel size.
 */
#include "ui/PagerStyle.h"

#include "ui/Contrast.h"

#include <QGuiApplication>

namespace PagerStyle {

QColor panelBackground() {
    // An alpha of 238 out of 255 is about 93% opaque.
    return QColor(34, 34, 40, 238);
}
QColor primaryText() {
    return QColor(242, 242, 247);
}
QColor secondaryText() {
    return QColor(190, 190, 198);
}
QColor selection() {
    return QColor(65, 68, 239);
}
QColor dangerRed() {
    // This red gives white only about 3.5:1, so it is darkened, hue kept, until it reaches 5:1.
    return Contrast::readable(QColor(0xFF, 0x3B, 0x30), Qt::white, 5.0);
}

QFont body() {
    QFont font = QGuiApplication::font();
    font.setPixelSize(13);
    return font;
}

QFont bodyMedium() {
    QFont font = body();
    font.setWeight(QFont::Medium);
    return font;
}

QFont headline() {
    QFont font = body();
    font.setWeight(QFont::Bold);
    return font;
}

QFont callout() {
    QFont font = body();
    font.setPixelSize(12);
    return font;
}

QFont caption() {
    QFont font = body();
    font.setPixelSize(11);
    return font;
}

QFont caption2() {
    QFont font = body();
    font.setPixelSize(10);
    return font;
}

} // namespace PagerStyle
