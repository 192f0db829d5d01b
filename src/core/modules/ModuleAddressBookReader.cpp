/*
 * Hands each reading to a reader made by a loadable module; the first call loads it, and other
 * threads calling meanwhile wait in call_once until that is done.
 */
#include "core/modules/ModuleAddressBookReader.h"

#include "core/modules/AddressBookModule.h"
#include "core/modules/LoadableModule.h"

#include <QtDebug>

ModuleAddressBookReader::ModuleAddressBookReader(QString modulePath)
    : m_modulePath(std::move(modulePath)) {}

AddressBookResult ModuleAddressBookReader::readAll() {
    std::call_once(m_loaded, [this] { load(); });
    // A failed load returns normally and so uses up the flag too: the null reader stays, and no
    // later reading tries again.
    if (!m_reader)
        return AddressBookResult{AddressBookRefusal::Unavailable, {}};
    return m_reader->readAll();
}

void ModuleAddressBookReader::load() {
    LoadableModule::Made<AddressBookReader> made = LoadableModule::make<AddressBookReader>(
        m_modulePath, AddressBookModule::entryPoint, AddressBookModule::interfaceVersion);
    if (!made.object)
        qWarning("Address book unavailable: %s", qUtf8Printable(made.failure));
    m_reader = std::move(made.object);
}
