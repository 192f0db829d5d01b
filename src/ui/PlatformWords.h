#pragma once

#include "core/ports/AddressBook.h"

#include <QString>

// The few texts that name the computer the program runs on.
namespace PlatformWords {
QString productLine();         // "Hailstand for Linux 1.0.0"
QString notesDetail();         // "Your private notes, saved on this computer"
QString savedOnThisComputer(); // "Saved on this computer"
// The settings' permission row: the program may press keys in other applications, or not.
QString keyboardAllowed();
QString keyboardMissing();
// Whether the system has a prompt that grants the permission ("Allow…"); X11 has none.
bool asksForKeyboard();
// Why the contacts picker shows no list: on Linux what to install or start, never the Mac's
// System Settings.
QString addressBookRefusal(AddressBookRefusal reason);
} // namespace PlatformWords
