#pragma once

#include "core/hotkey/Shortcut.h"

#include <QString>

// A key combination in the syntax of the freedesktop shortcuts specification, which the
// desktop portal takes as the preferred trigger: modifiers CTRL, ALT, SHIFT and LOGO, then the
// xkbcommon key name, joined by "+" ("CTRL+ALT+space").
namespace PortalTrigger {
QString fromCombination(const KeyCombination &combination);
} // namespace PortalTrigger
