#include "ui/PlatformWords.h"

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

QString addressBookRefusal(AddressBookRefusal reason) {
    if (onMac())
        return QStringLiteral(
            "Hailstand isn't allowed to read Contacts. Allow it in System Settings "
            "› Privacy & Security › Contacts.");
    switch (reason) {
    case AddressBookRefusal::Unavailable:
        break;
    case AddressBookRefusal::NotAnswering:
        return QStringLiteral("Your address book didn't answer in time. Make sure "
                              "evolution-data-server is installed and running, then try again.");
    case AddressBookRefusal::Denied:
        return QStringLiteral("Hailstand isn't allowed to read your address book. Allow it in "
                              "your desktop's privacy settings, then try again.");
    }
    return QStringLiteral("Your address book could not be reached. Install evolution-data-server "
                          "(the address book of GNOME Contacts and Evolution), then try again.");
}

} // namespace PlatformWords
