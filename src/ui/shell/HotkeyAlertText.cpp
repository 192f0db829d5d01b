#include "ui/shell/HotkeyAlertText.h"

#include <QSysInfo>

namespace HotkeyAlertText {

QString message() {
    return QStringLiteral("That shortcut is not available");
}

QString text(HotkeyFailure reason, const QString &shortcut) {
    const QString pickAnother = QStringLiteral(" Pick another one in Settings \u203A General.");
    const QString bindToggle =
        QStringLiteral("bind the command \u201Chailstand --toggle\u201D to a key in your "
                       "desktop\u2019s keyboard settings.");
    if (QSysInfo::productType() == u"macos") // the Mac has one reason: another app has it
        return shortcut + QStringLiteral(" is used by another app.") + pickAnother;
    switch (reason) {
    case HotkeyFailure::InvalidText:
        return shortcut +
               QStringLiteral(" is not a shortcut Hailstand can use: it needs Ctrl, Alt, Super or "
                              "Shift together with a letter or Space.") +
               pickAnother;
    case HotkeyFailure::Taken:
        return shortcut + QStringLiteral(" is used by another application.") + pickAnother;
    case HotkeyFailure::KeyNotOnKeyboard:
        return shortcut + QStringLiteral(" needs a key that this keyboard layout does not have.") +
               pickAnother;
    case HotkeyFailure::NoSession:
        return QStringLiteral("This session does not let Hailstand set ") + shortcut +
               QStringLiteral(" as a global shortcut: it is not an X11 session, and the desktop "
                              "offers no shortcut portal. Open the pager from the tray menu, or ") +
               bindToggle;
    case HotkeyFailure::PortalRefused:
        return QStringLiteral("The desktop did not allow ") + shortcut +
               QStringLiteral(" as Hailstand\u2019s shortcut. Allow it when the desktop asks, "
                              "or ") +
               bindToggle;
    }
    return shortcut + QStringLiteral(" is used by another application.") + pickAnother;
}

} // namespace HotkeyAlertText
