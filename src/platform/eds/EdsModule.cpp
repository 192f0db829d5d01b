// The entry point of the address-book module: the program loads this module, and libebook with
// it, only when the address book is first asked.
#include "core/modules/AddressBookModule.h"
#include "platform/eds/EdsAddressBookReader.h"

#include <QtGlobal>
#include <string_view>
#include <type_traits>

extern "C" Q_DECL_EXPORT AddressBookReader *
hailstand_create_address_book_reader(int interfaceVersion) {
    if (interfaceVersion != AddressBookModule::interfaceVersion)
        return nullptr;
    return new EdsAddressBookReader;
}

// The program looks the function up by name and calls it through this type.
static_assert(std::string_view(AddressBookModule::entryPoint) ==
              "hailstand_create_address_book_reader");
static_assert(
    std::is_same_v<decltype(&hailstand_create_address_book_reader), AddressBookModule::Create>);
