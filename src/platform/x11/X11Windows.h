#pragma once

#include "platform/x11/X11Connection.h"

#include <QByteArray>
#include <QString>

// Top-level windows as the window manager reports them (EWMH).
namespace X11Windows {
// The window that has the keyboard (_NET_ACTIVE_WINDOW), 0 when none or no window manager says.
quint32 activeWindow(const X11Connection &x11);
// Asks the window manager to raise the window and give it the keyboard.
void activate(const X11Connection &x11, quint32 window);
// Whether a compositing manager runs on the screen (it owns the _NET_WM_CM_Sn selection).
bool compositorRuns(const X11Connection &x11);
// The class part of a window's WM_CLASS, "" when it has none.
QString wmClass(const X11Connection &x11, quint32 window);
// The class part of a WM_CLASS property value ("instance\0class\0").
QString wmClassName(const QByteArray &property);
} // namespace X11Windows

// Synthetic keys through the XTEST extension.
namespace X11Input {
bool hasXTest(const X11Connection &x11);
// One press and release of the key carrying the keysym, to whichever window has the keyboard.
// False when XTEST is missing or no key carries the keysym.
bool tapKey(const X11Connection &x11, quint32 keysym);
} // namespace X11Input
