#include "platform/portal/PortalTrigger.h"

namespace PortalTrigger {

QString fromCombination(const KeyCombination &combination) {
    QStringList parts;
    if (combination.modifiers & Shortcut::Control)
        parts << QStringLiteral("CTRL");
    if (combination.modifiers & Shortcut::Option)
        parts << QStringLiteral("ALT");
    if (combination.modifiers & Shortcut::Shift)
        parts << QStringLiteral("SHIFT");
    if (combination.modifiers & Shortcut::Command)
        parts << QStringLiteral("LOGO");
    // The key names of the shortcut texts ("space", "a" … "z") are xkbcommon's names as well.
    parts << Shortcut::keyName(combination.keyCode);
    return parts.join(u'+');
}

} // namespace PortalTrigger
