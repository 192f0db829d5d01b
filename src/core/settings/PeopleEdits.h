#pragma once

#include "core/config/AppConfig.h"

#include <QList>
#include <optional>

// The People tab's edits of the configuration: what "+", "−", a drag and an import do to the
// list of people. Each works on a copy the caller then stores whole (one save).
class PeopleEdits {
public:
    // The first person whose address is empty once spaces and tabs are trimmed: "+" selects
    // them instead of adding another blank person.
    static std::optional<qint64> firstWithoutAddress(const AppConfig &cfg);

    // Appends "New person" with no address; answers the new person's index.
    static qint64 addPerson(AppConfig &cfg);

    // Removes the person at `index` and, when their address is not empty, every group member
    // that is the same address in any letter case. Nothing when the index is out of range.
    static bool removePerson(AppConfig &cfg, qint64 index);

    // Appends the people whose address is not there yet, ignoring letter case (nor earlier in
    // `people`), in their order; people without an address are all taken. Answers how many.
    static qint64 appendNew(AppConfig &cfg, const QList<Contact> &people);

    // Moves the people at `rows` (in any order; out-of-range ones are ignored) so that they
    // stand, in their old order, before the person who was at `destination` (the end when
    // `destination` is the number of people). Answers whether the order changed.
    static bool movePeople(AppConfig &cfg, QList<qint64> rows, qint64 destination);
};
