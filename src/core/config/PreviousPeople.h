#pragma once

#include "core/config/Contact.h"

#include <QHash>
#include <QList>
#include <QStringView>

// The people of the records the program holds, for a new read of the file to share their texts
// with. A person read is paired with the one that followed the last pair (where an edit leaves
// the list as it was), or else with the one of the same address.
class PreviousPeople {
public:
    PreviousPeople() = default;
    explicit PreviousPeople(const QList<Contact> &people)
        : m_people(&people) {}

    // How many there are.
    qsizetype size() const { return m_people ? m_people->size() : 0; }
    // The person expected next, before an address is known.
    const Contact *expected() const;
    // The person of the address `email`: the expected one when it has it, the first of that
    // address otherwise; null when there is none.
    const Contact *withEmail(const QString &email) const;
    // The person read was paired with `person` (one of these, or null): the next is expected
    // after it.
    void paired(const Contact *person);

private:
    const QList<Contact> *m_people = nullptr;
    qsizetype m_next = 0;
    // By address, made on the first person not found where expected.
    mutable QHash<QStringView, qsizetype> m_byEmail;
};
