/*
 * Edits the people of a configuration in place, and the group memberships that hang on their
 * addresses. Groups refer to people by address, so removing a person also walks the groups, while
 * adding, importing and moving touch the list of people alone. Indexes are checked or clamped
 * before use.
 */
#include "core/settings/PeopleEdits.h"

#include "core/config/TextTrim.h"
#include "core/contacts/ContactCandidates.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

std::optional<qint64> PeopleEdits::firstWithoutAddress(const AppConfig &cfg) {
    for (qint64 i = 0; i < cfg.contacts.size(); ++i) {
        if (trimHorizontal(cfg.contacts.at(i).email).isEmpty())
            return i;
    }
    return std::nullopt;
}

qint64 PeopleEdits::addPerson(AppConfig &cfg) {
    cfg.contacts.append(
        Contact(QCoreApplication::translate("PeopleEdits", "New person"), QString()));
    return cfg.contacts.size() - 1;
}

bool PeopleEdits::removePerson(AppConfig &cfg, qint64 index) {
    if (index < 0 || index >= cfg.contacts.size())
        return false;
    // Not trimmed: a member with a stray space is another address as far as groups go.
    const QString removed = cfg.contacts.at(index).email.toLower();
    // The address is copied first, since the record is gone after this.
    cfg.contacts.removeAt(index);
    if (!removed.isEmpty()) {
        for (ContactGroup &group : cfg.groups)
            group.members.removeIf(
                [&](const QString &member) { return member.toLower() == removed; });
    }
    return true;
}

bool PeopleEdits::movePeople(AppConfig &cfg, QList<qint64> rows, qint64 destination) {
    const qint64 count = cfg.contacts.size();
    // In-range, sorted and unique rows let the loop below find them with the single cursor `next`.
    rows.removeIf([count](qint64 row) { return row < 0 || row >= count; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return false;
    destination = std::clamp<qint64>(destination, 0, count);

    QList<Contact> moved;
    QList<Contact> rest;
    qint64 insertAt = 0;
    for (qint64 i = 0, next = 0; i < count; ++i) {
        if (next < rows.size() && rows.at(next) == i) {
            moved.append(cfg.contacts.at(i));
            ++next;
            continue;
        }
        // `destination` counts places before the move, so only people who stay count here. With A
        // B C D, rows 0 and 2 and destination 3, `rest` is B D and `insertAt` is 1, giving B A C
        // D.
        if (i < destination)
            ++insertAt; // people left before the drop place
        rest.append(cfg.contacts.at(i));
    }
    for (qint64 k = 0; k < moved.size(); ++k)
        rest.insert(insertAt + k, moved.at(k));
    if (rest == cfg.contacts)
        return false;
    cfg.contacts = std::move(rest);
    return true;
}

qint64 PeopleEdits::appendNew(AppConfig &cfg, const QList<Contact> &people) {
    QSet<QString> known = ContactCandidates::addressesOf(cfg.contacts);
    qint64 added = 0;
    for (const Contact &person : people) {
        const QString id = person.id();
        if (!id.isEmpty() && known.contains(id))
            continue;
        // Remembering each address taken also skips its repeats later in `people`; an empty one is
        // never looked up.
        known.insert(id);
        cfg.contacts.append(person);
        ++added;
    }
    return added;
}
