/*
 * Puts together the explanation shown when a shortcut could not be set. text() takes a sentence
 * for the reason, fills in the shortcut, and adds one of two endings: choose another shortcut, or
 * bind the toggle command in the desktop. The second ending goes with the two reasons that lie in
 * the session or the desktop's consent.
 */
#include "ui/shell/HotkeyAlertText.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace HotkeyAlertText {

QString message() {
    return QCoreApplication::translate("HotkeyAlertText", "That shortcut is not available");
}

// For Taken and "Ctrl+Alt+P", off the Mac, the untranslated result is "Ctrl+Alt+P is used by
// another application. Pick another one in Settings › General."
QString text(HotkeyFailure reason, const QString &shortcut) {
    // Starts with a space because it follows a finished sentence.
    const QString pickAnother = QCoreApplication::translate(
        "HotkeyAlertText", " Pick another one in Settings \u203A General.");
    // Starts in lower case and without a space: the texts it completes end in "or ".
    const QString bindToggle = QCoreApplication::translate(
        "HotkeyAlertText", "bind the command \u201Chailstand --toggle\u201D to a key in your "
                           "desktop\u2019s keyboard settings.");
    // Decided before the switch, so `reason` has no effect on a Mac.
    if (QSysInfo::productType() == u"macos") // the Mac has one reason: another app has it
        return QCoreApplication::translate("HotkeyAlertText", "%1 is used by another app.")
                   .arg(shortcut) +
               pickAnother;
    switch (reason) {
    case HotkeyFailure::InvalidText:
        return QCoreApplication::translate("HotkeyAlertText",
                                           "%1 is not a shortcut Hailstand can use: it needs Ctrl, "
                                           "Alt, Super or Shift together with a letter or Space.")
                   .arg(shortcut) +
               pickAnother;
    case HotkeyFailure::Taken:
        return QCoreApplication::translate("HotkeyAlertText", "%1 is used by another application.")
                   .arg(shortcut) +
               pickAnother;
    case HotkeyFailure::KeyNotOnKeyboard:
        return QCoreApplication::translate(
                   "HotkeyAlertText", "%1 needs a key that this keyboard layout does not have.")
                   .arg(shortcut) +
               pickAnother;
    case HotkeyFailure::NoSession:
        return QCoreApplication::translate(
                   "HotkeyAlertText", "This session does not let Hailstand set %1 as a global "
                                      "shortcut: it is not an X11 session, and the desktop offers "
                                      "no shortcut portal. Open the pager from the tray menu, or ")
                   .arg(shortcut) +
               bindToggle;
    case HotkeyFailure::PortalRefused:
        return QCoreApplication::translate("HotkeyAlertText",
                                           "The desktop did not allow %1 as Hailstand\u2019s "
                                           "shortcut. Allow it when the desktop asks, or ")
                   .arg(shortcut) +
               bindToggle;
    }
    // Every case returns, so only a value that none of them names gets here; it reads as Taken
    // does.
    return QCoreApplication::translate("HotkeyAlertText", "%1 is used by another application.")
               .arg(shortcut) +
           pickAnother;
}

} // namespace HotkeyAlertText
