#pragma once

#include "core/config/Contact.h"
#include "core/config/ContactGroup.h"
#include "core/config/PagerAction.h"

#include <QList>
#include <QString>
#include <optional>

// The whole configuration, as kept in the settings file.
struct AppConfig {
    static inline const QString defaultHotkey = QStringLiteral("Ctrl+Option+Space");
    static constexpr qint64 defaultPasteDelayMs = 2500;
    static constexpr qint64 defaultMeetingMinutes = 30;
    // A shorter meeting length in the file is read as the default one.
    static constexpr qint64 minStoredMeetingMinutes = 5;

    QString hotkey = defaultHotkey;
    QString myName;
    QString linkScheme = QStringLiteral("msteams");
    bool autoSend = true;
    qint64 pasteDelayMs = defaultPasteDelayMs;
    qint64 meetingMinutes = defaultMeetingMinutes;
    bool setupComplete = false;
    QList<PagerAction> defaultActions = builtInActions();
    QList<Contact> contacts;
    QList<ContactGroup> groups;

    // The nine built-in actions in the user's language; made once per run and language, so
    // their ids are stable within it.
    static const QList<PagerAction> &builtInActions();

    // The first person whose address equals `email` ignoring letter case.
    std::optional<Contact> contact(const QString &email) const;
    // The group's members resolved to people, in member order; unknown addresses are skipped.
    QList<Contact> members(const ContactGroup &group) const;

    friend bool operator==(const AppConfig &, const AppConfig &) = default;
};
