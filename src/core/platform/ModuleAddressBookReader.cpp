#include "platform/ModuleAddressBookReader.h"

#include "platform/AddressBookModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

ModuleAddressBookReader::ModuleAddressBookReader(QString modulePath)
    : m_modulePath(std::move(modulePath)) {}

AddressBookResult ModuleAddressBookReader::readAll() {
    // Threads arriving during the first load wait here, so m_reader needs no lock below. A failed
    // load also returns normally, so it counts as done and is not tried again.
    std::call_once(m_loaded, [this] { load(); });
    if (!m_reader)
        return AddressBookResult{AddressBookRefusal::Unavailable, {}};
    return m_reader->readAll();
}

void ModuleAddressBookReader::load() {
    if (!QDir::isAbsolutePath(m_modulePath)) {
        qWarning("Address book unavailable: the module path \"%s\" is not absolute",
                 qUtf8Printable(m_modulePath));
        return;
    }
    if (!QFileInfo::exists(m_modulePath)) {
        qWarning("Address book unavailable: no module at %s", qUtf8Printable(m_modulePath));
        return;
    }
    QLibrary library(m_modulePath);
    // Every symbol now, so a library missing underneath fails here rather than mid-reading;
    // and never unloaded, as the reader and the libraries' types live on.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    const auto create =
        reinterpret_cast<AddressBookModule::Create>(library.resolve(AddressBookModule::entryPoint));
    if (!create) {
        qWarning("Address book unavailable: %s", qUtf8Printable(library.errorString()));
        return;
    }
    m_reader.reset(create(AddressBookModule::interfaceVersion));
    if (!m_reader)
        qWarning("Address book unavailable: %s was built for another version of the program",
                 qUtf8Printable(m_modulePath));
}
