#pragma once

#include "core/config/HeapOptional.h"
#include "core/config/InfoMap.h"
#include "core/config/PagerAction.h"

#include <QList>
#include <QString>
#include <optional>

// A person the user pages. Identified by the lower-cased work address.
struct Contact {
    QString name;
    QString email;
    std::optional<QString> note;
    std::optional<bool> hideDefaults;
    std::optional<bool> external;
    HeapOptional<QList<PagerAction>> extraActions; // rare: kept apart
    std::optional<InfoMap> info;                   // "title", "department"; never stored empty

    Contact() = default;
    // As made by the address-book import: the title and department go into `info` when given
    // and not empty.
    Contact(const QString &name, const QString &email,
            const std::optional<QString> &title = std::nullopt,
            const std::optional<QString> &department = std::nullopt);

    QString id() const { return email.toLower(); }
    QString firstName() const;
    bool hasEmail() const;
    QString subtitle() const;
    QString initials() const;

    // Further details by key, compared ignoring letter case; "title" falls back to the note.
    QString field(const QString &key) const;
    void setField(const QString &key, const QString &value);

    friend bool operator==(const Contact &, const Contact &) = default;
};
