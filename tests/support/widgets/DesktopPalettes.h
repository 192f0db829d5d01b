#pragma once

#include <QPalette>

// The colours desktops hand to Qt programs, as their platform themes do: KDE Plasma's Breeze
// colour schemes, light and dark (its text, view, window, button and selection colours, the
// inactive text as placeholder), the dark one as any dark desktop gives it.
namespace DesktopPalettes {
QPalette breezeLight();
QPalette breezeDark();
} // namespace DesktopPalettes
