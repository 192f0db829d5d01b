#pragma once

#include "core/ports/AddressBook.h"

#include <memory>

// An address book whose blocking reader runs on a worker thread of its own. Past the time-out
// the caller hears NotAnswering at once; a reader that is still stuck (a service start cannot be
// cancelled) finishes in the background and its late answer is dropped.
class ThreadedAddressBook final : public AddressBook {
public:
    static constexpr int defaultTimeoutMs = 6000;

    explicit ThreadedAddressBook(std::shared_ptr<AddressBookReader> reader,
                                 int timeoutMs = defaultTimeoutMs);

    void load(QObject *context, Done done) override;

private:
    std::shared_ptr<AddressBookReader> m_reader;
    int m_timeoutMs;
};
