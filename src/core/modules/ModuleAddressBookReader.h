#pragma once

#include "core/ports/AddressBook.h"

#include <QString>
#include <memory>
#include <mutex>

// The reader of an address-book module (see AddressBookModule.h), loaded on the first reading
// from any thread, and once only. A module that is missing or cannot be loaded (its libraries
// are not installed, say) makes every reading answer Unavailable; the reason goes to the log.
// The module stays loaded for the rest of the process.
class ModuleAddressBookReader final : public AddressBookReader {
public:
    // `modulePath` must be absolute: a module is never looked for in the current folder or
    // the library search path.
    explicit ModuleAddressBookReader(QString modulePath);

    AddressBookResult readAll() override;

private:
    void load();

    const QString m_modulePath;
    std::once_flag m_loaded;
    std::unique_ptr<AddressBookReader> m_reader; // written once, under m_loaded
};
