#pragma once

#include "core/config/Contact.h"

#include <QString>
#include <QStringList>
#include <optional>

// One card of an address book, as far as the picker needs it: whichever source it came from
// (the desktop address book or a vCard file), it is reduced to these fields first.
struct AddressCard {
    QString givenName;
    QString familyName;
    QStringList emails; // in the card's order; an entry may be empty
    QString title;
    QString department;

    // The person this card offers: absent when it has no address or its first one is empty
    // (later ones are not tried). The name is the given and family names joined with a space,
    // or the address when both are empty.
    std::optional<Contact> toContact() const;

    friend bool operator==(const AddressCard &, const AddressCard &) = default;
};
