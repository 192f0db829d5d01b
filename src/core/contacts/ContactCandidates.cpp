/*
 * Turns address cards into a sorted list of people without duplicates, and narrows such a list by
 * a search text. Cards become contacts first and then take the same path as ready-made people:
 * drop the known and repeated ones, then sort. Nothing is kept between calls, and `id()` is the
 * one key by which people are compared.
 */
#include "core/contacts/ContactCandidates.h"

#include <QCollator>
#include <algorithm>

QList<Contact> ContactCandidates::fromCards(const QList<AddressCard> &cards,
                                            const QSet<QString> &existing, const QLocale &locale) {
    QList<Contact> people;
    people.reserve(cards.size());
    for (const AddressCard &card : cards) {
        if (std::optional<Contact> person = card.toContact())
            people.append(std::move(*person));
    }
    return fromPeople(people, existing, locale);
}

QList<Contact> ContactCandidates::fromPeople(const QList<Contact> &people,
                                             const QSet<QString> &existing, const QLocale &locale) {
    // Starting from a copy of `existing` lets one lookup drop both configured people and repeats:
    // with `existing` {a} and people a, b, b, only the first b is kept.
    QSet<QString> seen = existing;
    QList<Contact> kept;
    kept.reserve(people.size());
    for (const Contact &person : people) {
        const QString id = person.id();
        if (seen.contains(id))
            continue;
        seen.insert(id);
        kept.append(person);
    }

    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The C locale (LANG=C.UTF-8) collates by code point and ignores the case setting: fold
    // the case first, or "Zoe" would come before "adam".
    const bool plain = locale.language() == QLocale::C;
    // Sort keys once: comparing them is far cheaper than collating names pair by pair.
    QList<std::pair<QCollatorSortKey, qsizetype>> keys;
    // Each key carries its index into `kept`, so the sort moves small pairs and leaves the
    // contacts in place. `kept` must not change until the indexes are used below.
    keys.reserve(kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i)
        keys.append({collator.sortKey(plain ? kept[i].name.toCaseFolded() : kept[i].name), i});
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });

    QList<Contact> sorted;
    sorted.reserve(kept.size());
    for (const auto &key : keys)
        sorted.append(kept[key.second]);
    return sorted;
}

QList<Contact> ContactCandidates::filtered(const QList<Contact> &all, const QString &search) {
    // Returning the list itself shares its data, so an empty search costs no walk over the people.
    if (search.isEmpty())
        return all;
    QList<Contact> shown;
    for (const Contact &person : all) {
        if (person.name.contains(search, Qt::CaseInsensitive) ||
            person.email.contains(search, Qt::CaseInsensitive))
            shown.append(person);
    }
    return shown;
}

QSet<QString> ContactCandidates::addressesOf(const QList<Contact> &configured) {
    QSet<QString> addresses;
    for (const Contact &person : configured)
        addresses.insert(person.id());
    return addresses;
}
