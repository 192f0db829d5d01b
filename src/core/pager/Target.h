#pragma once

#include "config/Contact.h"
#include "config/ContactGroup.h"

#include <QString>
#include <memory>
#include <variant>

// What is being paged: one person or one group. A value, copied freely.
class Target {
public:
    // A person with an empty record; containers need a default.
    Target();

    static Target person(Contact contact);
    static Target group(ContactGroup group);

    bool isPerson() const { return std::holds_alternative<Contact>(*m_value); }
    bool isGroup() const { return std::holds_alternative<ContactGroup>(*m_value); }

    // The record; only valid for the matching kind.
    const Contact &contact() const { return std::get<Contact>(*m_value); }
    const ContactGroup &group() const { return std::get<ContactGroup>(*m_value); }

    // The record's name, as stored.
    QString name() const;
    // "p:" + address or "g:" + group name, trimmed of spaces and tabs and lower-cased, so that
    // spellings differing only in case or padding share their notes.
    QString notesKey() const;

    friend bool operator==(const Target &a, const Target &b) {
        return a.m_value == b.m_value || *a.m_value == *b.m_value;
    }

private:
    using Record = std::variant<Contact, ContactGroup>;
    explicit Target(Record record)
        : m_value(std::make_shared<const Record>(std::move(record))) {}

    // Shared and never changed, so that the long lists of the search copy cheaply.
    std::shared_ptr<const Record> m_value;
};

size_t qHash(const Target &target, size_t seed = 0);
