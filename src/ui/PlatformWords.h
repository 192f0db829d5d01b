#pragma once

#include "platform/AddressBook.h"

#include <QString>

// The few texts that name the computer the program runs on.
namespace PlatformWords {
QString productLine();         // "Hailstand for Linux 1.0.0"
QString notesDetail();         // "Your private notes, saved on this computer"
QString savedOnThisComputer(); // "Saved on this computer"
// Why the contacts picker shows no list: on Linux what to install or start, never the Mac's
// System Settings.
QString addressBookRefusal(AddressBookRefusal reason);
} // namespace PlatformWords
