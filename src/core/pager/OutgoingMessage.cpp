/*
 * Turns a message for a person or a group into the chats to open. plan() narrows the target to the
 * people with an email, then puts them all in one chat or gives each their own, with the urgency
 * prefix before every text.
 */
#include "core/pager/OutgoingMessage.h"

#include "core/teams/Teams.h"

namespace OutgoingMessages {

QString urgencyPrefix(ActionType type) {
    switch (type) {
    case ActionType::Urgent:
        return QStringLiteral("\U0001F534 URGENT: ");
    case ActionType::High:
        return QStringLiteral("\u2757 Important: ");
    default:
        return {};
    }
}

bool sentIndividually(const Target &target) {
    return target.isGroup() && target.group().sendsIndividually();
}

QList<Contact> reachable(const AppConfig &cfg, const Target &target) {
    const QList<Contact> people =
        target.isPerson() ? QList<Contact>{target.contact()} : cfg.members(target.group());
    QList<Contact> result;
    for (const Contact &c : people) {
        if (c.hasEmail())
            result.append(c);
    }
    return result;
}

QList<OutgoingMessage> plan(const AppConfig &cfg, const Target &target, ActionType type,
                            const QString &text, const std::optional<QString> &templ,
                            const QDateTime &now) {
    const QString prefix = urgencyPrefix(type);
    const QList<Contact> reach = reachable(cfg, target);
    // Without this, the shared branch below would return one chat with nobody in it.
    if (reach.isEmpty())
        return {};
    if (!sentIndividually(target)) {
        const std::optional<QString> topic =
            target.isGroup() ? std::optional<QString>(target.group().name) : std::nullopt;
        return {OutgoingMessage{reach, topic, prefix + text}};
    }
    QList<OutgoingMessage> result;
    for (const Contact &person : reach) {
        // Filled from the template again, since `text` is the same for everyone. In a group of
        // three where one has no email, this makes two chats, each with its own text.
        const QString own =
            templ ? Teams::fill(*templ, person, std::nullopt, cfg.myName, now) : text;
        result.append(OutgoingMessage{{person}, std::nullopt, prefix + own});
    }
    return result;
}

} // namespace OutgoingMessages
