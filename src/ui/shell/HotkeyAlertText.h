#pragma once

#include "core/ports/HotkeyResult.h"

#include <QString>

// The alert shown when the shortcut cannot be made system-wide: one text per reason, so the
// user knows whether to pick another key or to bind the toggle command in the desktop.
namespace HotkeyAlertText {
QString message(); // "That shortcut is not available"
// The informative text; `shortcut` is the display form of the shortcut.
QString text(HotkeyFailure reason, const QString &shortcut);
} // namespace HotkeyAlertText
