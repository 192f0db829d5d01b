#pragma once

#include <QPalette>

class QWidget;

// The desktop's colours, with what would not read made to: the selection deepened (or
// lightened) until its text reads at 4.5:1 on it, and the quiet texts (placeholders, captions,
// second lines) and links given solid colours that read at 4.5:1 on the window, on fields and
// on the panes styles draw a shade off the window.
// Desktops' own pairs often fall short: KDE's Breeze selection is 2.4:1, Qt's own grey
// placeholder 4:1 on white.
namespace ReadablePalette {

QPalette of(const QPalette &desktop);

// A text's own colour (a warning's orange, a confirmation's green), of the same hue, made to
// read at 4.5:1 on every background of `palette`'s windows.
QColor textColour(const QPalette &palette, const QColor &wanted);

// Gives `widget`'s text the colour `wanted`, made readable as `textColour` makes it, now and
// whenever the colours around it change.
void tint(QWidget *widget, const QColor &wanted);

// Gives `window` the readable form of the application's palette, now and whenever the
// desktop's colours change (a switch between light and dark while the program runs).
void keep(QWidget *window);

} // namespace ReadablePalette
