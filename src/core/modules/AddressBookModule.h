#pragma once

#include "core/ports/AddressBook.h"

// An address-book backend built as a module of its own, which the program loads the first time
// the address book is asked: the libraries behind a desktop's address book are many, and most
// starts never need them. The module exports one C function that makes its reader.
//
// The program and the module pass C++ objects to each other, so both come from the same build;
// the interface number keeps a module of an older layout from being used.
namespace AddressBookModule {

inline constexpr int interfaceVersion = 1;

// The name of the exported function, of type `Create`.
inline constexpr char entryPoint[] = "hailstand_create_address_book_reader";

// Makes a reader the caller owns; null when the module was built for another interface.
using Create = AddressBookReader *(*)(int interfaceVersion);

} // namespace AddressBookModule
