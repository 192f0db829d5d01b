#pragma once

#include "core/contacts/AddressCard.h"

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

// Why the address book gave no cards.
enum class AddressBookRefusal {
    Unavailable,  // no address-book service on this desktop, or it could not be reached
    NotAnswering, // the service did not answer in time (it may still be starting)
    Denied,       // the user has not allowed the program to read the address book
};

struct AddressBookResult {
    std::optional<AddressBookRefusal> refusal; // absent: `cards` is what the book holds
    QList<AddressCard> cards;                  // cards with an e-mail address, in book order
};

// The user's address book on the desktop. Reading it may take seconds or hang in the service,
// so it never blocks the caller.
class AddressBook {
public:
    using Done = std::function<void(const AddressBookResult &)>;

    virtual ~AddressBook() = default;

    // Starts reading the cards that have an e-mail address. `done` runs once on the thread of
    // `context`, with the cards or the reason there are none — unless `context` is destroyed
    // first, in which case it never runs.
    virtual void load(QObject *context, Done done) = 0;
};

// The blocking half of a backend: reads every card at once. Called on a worker thread, never
// on the main thread; it must not touch objects that live elsewhere.
class AddressBookReader {
public:
    virtual ~AddressBookReader() = default;
    virtual AddressBookResult readAll() = 0;
};
