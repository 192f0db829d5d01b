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
    qsizetype preferred = -1; // the address the card marks as preferred, by index; -1: none

    // The person this card offers, under its preferred address when that is filled, else its
    // first filled one; absent when no address is filled. The name is the given and family
    // names joined with a space, or the address when both are empty.
    std::optional<Contact> toContact() const;

    friend bool operator==(const AddressCard &, const AddressCard &) = default;
};
