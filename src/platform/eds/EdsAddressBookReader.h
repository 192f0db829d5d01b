#pragma once

#include "core/ports/AddressBook.h"

// The desktop address book of GNOME and Evolution: Evolution Data Server, which also carries the
// user's online accounts (Exchange, Google, CardDAV). Reads every enabled address-book source.
// Blocking: run it through ThreadedAddressBook.
class EdsAddressBookReader final : public AddressBookReader {
public:
    AddressBookResult readAll() override;
};
