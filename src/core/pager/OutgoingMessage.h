#pragma once

#include "core/config/AppConfig.h"
#include "core/pager/ActionType.h"
#include "core/pager/Target.h"

#include <QDateTime>
#include <optional>

// One chat a message opens: who is in it, its title, and the text typed into it.
struct OutgoingMessage {
    QList<Contact> people;
    std::optional<QString> topic;
    QString text;

    friend bool operator==(const OutgoingMessage &, const OutgoingMessage &) = default;
};

// How a message to a target becomes chats. The pager sends exactly what this plans, and its rows
// preview the same plan, so that what a row says is what a pick sends.
namespace OutgoingMessages {

// "🔴 URGENT: " for urgent messages, "❗ Important: " for important ones, else nothing.
QString urgencyPrefix(ActionType type);

// Whether a message to `target` goes to each reachable person in a chat of their own.
bool sentIndividually(const Target &target);

// The people of a target that a message can reach, in order.
QList<Contact> reachable(const AppConfig &cfg, const Target &target);

// The chats for `text` (already filled in) to `target`: one chat with everybody reachable, titled
// with a group's name; or, for a group written to each person separately, one chat per person,
// with `templ` (when given) filled in again for each of them at `now`. The urgency prefix of
// `type` leads every text. Empty when nobody can be reached.
QList<OutgoingMessage> plan(const AppConfig &cfg, const Target &target, ActionType type,
                            const QString &text, const std::optional<QString> &templ,
                            const QDateTime &now);

} // namespace OutgoingMessages
