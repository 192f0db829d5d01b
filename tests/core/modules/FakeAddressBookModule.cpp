// An address-book module for the loader's tests: its reader answers one card whose title counts
// the readers this module has made, so a test sees whether it was asked more than once.
#include "core/modules/AddressBookModule.h"

#include <QtGlobal>
#include <atomic>

namespace {

std::atomic<int> readersMade{0};

class CountingReader final : public AddressBookReader {
public:
    AddressBookResult readAll() override {
        AddressCard card;
        card.givenName = QStringLiteral("Mod");
        card.emails = {QStringLiteral("mod@corp.example")};
        card.title = QString::number(readersMade.load());
        return AddressBookResult{std::nullopt, {card}};
    }
};

} // namespace

extern "C" Q_DECL_EXPORT AddressBookReader *
hailstand_create_address_book_reader(int interfaceVersion) {
    if (interfaceVersion != AddressBookModule::interfaceVersion)
        return nullptr;
    ++readersMade;
    return new CountingReader;
}
