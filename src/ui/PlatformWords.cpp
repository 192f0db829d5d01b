/*
 * Chooses the wording that fits the system the program runs on, asked at run time through onMac().
 * The texts go through translate() with the context "PlatformWords" spelled out, as free functions
 * have no tr() of their own.
 */
#include "ui/PlatformWords.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace {
// On Linux productType() names the distribution, so whatever is not "macos" gets the Linux
// wording.
bool onMac() {
    return QSysInfo::productType() == u"macos";
}
} // namespace

namespace PlatformWords {

// The version is filled in after translation, so a translated text must keep its %1.
// HAILSTAND_VERSION has to be a string literal for QStringLiteral to accept it.
QString productLine() {
    return (onMac() ? QCoreApplication::translate("PlatformWords", "Hailstand for Mac %1")
                    : QCoreApplication::translate("PlatformWords", "Hailstand for Linux %1"))
        .arg(QStringLiteral(HAILSTAND_VERSION));
}

QString notesDetail() {
    return onMac() ? QCoreApplication::translate("PlatformWords",
                                                 "Your private notes, saved on this Mac")
                   : QCoreApplication::translate("PlatformWords",
                                                 "Your private notes, saved on this computer");
}

QString savedOnThisComputer() {
    return onMac() ? QCoreApplication::translate("PlatformWords", "Saved on this Mac")
                   : QCoreApplication::translate("PlatformWords", "Saved on this computer");
}

QString keyboardAllowed() {
    return QCoreApplication::translate("PlatformWords", "Hailstand may press Return in Teams");
}

// On a Mac this points to the setting to change; elsewhere it names what the session lacks, as
// there is no setting to send the user to.
QString keyboardMissing() {
    return onMac()
               ? QCoreApplication::translate(
                     "PlatformWords", "Needs permission: Privacy & Security \u203A Accessibility")
               : QCoreApplication::translate(
                     "PlatformWords", "This session does not let apps press keys (it needs X11 "
                                      "with the XTEST extension)");
}

bool asksForKeyboard() {
    return onMac();
}

// On a Mac the reason makes no difference: the answer is the Contacts permission text in each
// case.
QString addressBookRefusal(AddressBookRefusal reason) {
    if (onMac())
        return QCoreApplication::translate(
            "PlatformWords",
            "Hailstand isn't allowed to read Contacts. Allow it in System Settings "
            "› Privacy & Security › Contacts.");
    switch (reason) {
    // Leaves the switch for the text at the end, which thus also serves as the answer for a reason
    // without a case of its own.
    case AddressBookRefusal::Unavailable:
        break;
    case AddressBookRefusal::NotAnswering:
        return QCoreApplication::translate(
            "PlatformWords", "Your address book didn't answer in time. Make sure "
                             "evolution-data-server is installed and running, then try again.");
    case AddressBookRefusal::Denied:
        return QCoreApplication::translate(
            "PlatformWords", "Hailstand isn't allowed to read your address book. Allow it in "
                             "your desktop's privacy settings, then try again.");
    }
    return QCoreApplication::translate(
        "PlatformWords", "Your address book could not be reached. Install evolution-data-server "
                         "(the address book of GNOME Contacts and Evolution), then try again.");
}

} // namespace PlatformWords
