#pragma once

#include "core/config/Contact.h"
#include "core/contacts/AddressCard.h"

#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>

// The people the picker offers from an address book: who is new, in which order, and which of
// them a search shows. A candidate is known by its lower-cased address.
class ContactCandidates {
public:
    // The cards' people, in the order the source delivered them, without the ones whose
    // lower-cased address is in `existing` (people already configured) or was offered by an
    // earlier card; then sorted by name, ignoring case, in `locale`'s collation. The sort is
    // stable: equal names keep the delivery order.
    static QList<Contact> fromCards(const QList<AddressCard> &cards, const QSet<QString> &existing,
                                    const QLocale &locale = QLocale());

    // The same, for people already made from cards.
    static QList<Contact> fromPeople(const QList<Contact> &people, const QSet<QString> &existing,
                                     const QLocale &locale = QLocale());

    // The candidates a search shows, in their order: all for an empty search, otherwise those
    // whose name or address contains the search, ignoring case.
    static QList<Contact> filtered(const QList<Contact> &all, const QString &search);

    // The lower-cased addresses of configured people, as `existing` wants them.
    static QSet<QString> addressesOf(const QList<Contact> &configured);
};
