#pragma once

#include <QString>

class XvfbServer;

// Qt's GTK platform theme is chosen as the application starts, so a test row under it runs in
// a process of its own: the same test program, asked for that one row, with GNOME's light or
// dark settings as GTK reads them where no settings daemon runs (a settings file in private
// folders), GSettings in memory and no session bus. GTK needs a display even for its settings.
namespace GtkThemeRun {

// Whether this process runs under the theme.
bool active();
// Whether Qt's GTK platform theme is installed (Debian qt6-gtk-platformtheme).
bool installed();
// Runs the current test function's current row in such a process on `display`, its output
// going to this one's. True when it passed there; otherwise `why` says why not.
bool runCurrentRow(const XvfbServer &display, bool dark, QString *why);

} // namespace GtkThemeRun
