#include "core/config/AppConfig.h"

const QList<PagerAction> &AppConfig::builtInActions() {
    static const QList<PagerAction> actions = [] {
        const auto add = [](const char *label, const char *type,
                            std::optional<QString> text = std::nullopt) {
            return PagerAction::make(QString::fromUtf8(label), QString::fromUtf8(type), text, true);
        };
        return QList<PagerAction>{
            add("Call now", "call"),
            add("Please come to my office", "message",
                QStringLiteral("Hi {firstName}, please come to my office when you have a moment.")),
            add("Come now (urgent)", "urgent",
                QStringLiteral("{firstName}, please come to my office now.")),
            add("Type a message", "custom"),
            add("Schedule a meeting", "meeting"),
            add("Call me back", "message",
                QStringLiteral("Hi {firstName}, please call me when you are free.")),
            add("Video call", "video"),
            add("Assign a task", "task"),
            add("Open chat", "chat"),
        };
    }();
    return actions;
}

std::optional<Contact> AppConfig::contact(const QString &email) const {
    for (const Contact &c : contacts) {
        if (c.email.compare(email, Qt::CaseInsensitive) == 0)
            return c;
    }
    return std::nullopt;
}

QList<Contact> AppConfig::members(const ContactGroup &group) const {
    QList<Contact> result;
    for (const QString &address : group.members) {
        if (auto person = contact(address))
            result.append(*person);
    }
    return result;
}
