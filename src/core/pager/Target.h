#pragma once

#include "config/Contact.h"
#include "config/ContactGroup.h"

#include <QString>
#include <variant>

// What is being paged: one person or one group. A value, copied freely: it names its record by
// place in a list it shares with the configuration, so the search's long lists of targets copy
// no records at all.
class Target {
public:
    // A person with an empty record; containers need a default.
    Target();

    static Target person(Contact contact);
    static Target group(ContactGroup group);
    // Entry i of a list of people or groups, which the target shares; i must be in the list.
    static Target person(const QList<Contact> &people, qsizetype i);
    static Target group(const QList<ContactGroup> &groups, qsizetype i);

    bool isPerson() const { return std::holds_alternative<QList<Contact>>(m_records); }
    bool isGroup() const { return std::holds_alternative<QList<ContactGroup>>(m_records); }

    // The record; only valid for the matching kind.
    const Contact &contact() const { return std::get<QList<Contact>>(m_records).at(m_index); }
    const ContactGroup &group() const {
        return std::get<QList<ContactGroup>>(m_records).at(m_index);
    }

    // The record's name, as stored.
    QString name() const;
    // "p:" + address or "g:" + group name, trimmed of spaces and tabs and lower-cased, so that
    // spellings differing only in case or padding share their notes.
    QString notesKey() const;

    friend bool operator==(const Target &a, const Target &b) {
        if (a.isPerson() != b.isPerson())
            return false;
        return a.isPerson() ? a.contact() == b.contact() : a.group() == b.group();
    }

private:
    using Records = std::variant<QList<Contact>, QList<ContactGroup>>;
    Target(Records records, qsizetype index)
        : m_records(std::move(records))
        , m_index(index) {}

    // Shared and never changed through a target.
    Records m_records;
    qsizetype m_index = 0;
};

size_t qHash(const Target &target, size_t seed = 0);
