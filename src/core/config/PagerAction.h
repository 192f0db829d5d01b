#pragma once

#include <QString>
#include <QUuid>
#include <optional>

// One entry of the list of things the pager offers for a person or group.
struct PagerAction {
    QUuid id;                    // identity within one run; never stored
    QString label;               // what the pager shows, e.g. "Call now"
    QString type;                // what it does: "call", "chat", "message", …
    std::optional<QString> text; // message template for message-like types
    std::optional<bool> enabled; // absent counts as enabled

    // A new action with a fresh random id.
    static PagerAction make(const QString &label, const QString &type,
                            const std::optional<QString> &text = std::nullopt,
                            const std::optional<bool> &enabled = std::nullopt);

    bool isEnabled() const { return enabled.value_or(true); }

    friend bool operator==(const PagerAction &, const PagerAction &) = default;
};

size_t qHash(const PagerAction &action, size_t seed = 0);
