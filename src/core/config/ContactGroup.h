#pragma once

#include "core/config/HeapOptional.h"
#include "core/config/PagerAction.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A named set of people, referred to by their work addresses.
struct ContactGroup {
    QString name;
    std::optional<QString> note;
    std::optional<QString> sendMode; // "individual": one chat per member; otherwise one group chat
    QStringList members;             // work addresses, compared ignoring case
    std::optional<bool> hideDefaults;
    HeapOptional<QList<PagerAction>> extraActions; // rare: kept apart

    QString id() const { return QStringLiteral("g:") + name.toLower(); }
    bool sendsIndividually() const { return sendMode && *sendMode == u"individual"; }

    friend bool operator==(const ContactGroup &, const ContactGroup &) = default;
};
