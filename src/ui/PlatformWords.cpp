#include "PlatformWords.h"

#include <QSysInfo>

namespace {
bool onMac() {
    return QSysInfo::productType() == u"macos";
}
} // namespace

namespace PlatformWords {

QString productLine() {
    return (onMac() ? QStringLiteral("Hailstand for Mac ")
                    : QStringLiteral("Hailstand for Linux ")) +
           QStringLiteral(HAILSTAND_VERSION);
}

QString notesDetail() {
    return onMac() ? QStringLiteral("Your private notes, saved on this Mac")
                   : QStringLiteral("Your private notes, saved on this computer");
}

QString savedOnThisComputer() {
    return onMac() ? QStringLiteral("Saved on this Mac") : QStringLiteral("Saved on this computer");
}

QString keyboardAllowed() {
    return QStringLiteral("Hailstand may press Return in Teams");
}

QString keyboardMissing() {
    return onMac() ? QStringLiteral("Needs permission: Privacy & Security \u203A Accessibility")
                   : QStringLiteral("This session does not let apps press keys (it needs X11 "
                                    "with the XTEST extension)");
}

bool asksForKeyboard() {
    return onMac();
}

} // namespace PlatformWords
