#pragma once

#include "core/config/Contact.h"
#include "core/config/ContactGroup.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>

// What is being paged: one person or one group. A value, copied freely: it names its record by
// place in lists it shares with others, so the search's long lists of targets copy no records
// and take 16 bytes a target.
class Target {
public:
    // A person with an empty record; containers need a default.
    Target();

    static Target person(Contact contact);
    static Target group(ContactGroup group);
    // Every person, then every group, sharing the two lists.
    static QList<Target> all(const QList<Contact> &people, const QList<ContactGroup> &groups);

    bool isPerson() const { return !m_group; }
    bool isGroup() const { return m_group; }

    // The record; only valid for the matching kind.
    const Contact &contact() const { return m_records->people.at(m_index); }
    const ContactGroup &group() const { return m_records->groups.at(m_index); }

    // The record's name, as stored.
    QString name() const;
    // "p:" + address or "g:" + group name, trimmed of spaces and tabs and lower-cased, so that
    // spellings differing only in case or padding share their notes.
    QString notesKey() const;

    friend bool operator==(const Target &a, const Target &b) {
        if (a.m_group != b.m_group)
            return false;
        return a.isPerson() ? a.contact() == b.contact() : a.group() == b.group();
    }

private:
    // Shared and never changed through a target.
    struct Records : QSharedData {
        QList<Contact> people;
        QList<ContactGroup> groups;
    };
    Target(QExplicitlySharedDataPointer<const Records> records, qint32 index, bool group)
        : m_records(std::move(records))
        , m_index(index)
        , m_group(group) {}

    QExplicitlySharedDataPointer<const Records> m_records;
    qint32 m_index = 0;
    bool m_group = false;
};

size_t qHash(const Target &target, size_t seed = 0);
