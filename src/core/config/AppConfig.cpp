#include "core/config/AppConfig.h"

#include <QCoreApplication>
#include <QMutex>

namespace {

// The actions in the language of the translations installed now.
QList<PagerAction> makeBuiltInActions() {
    const auto add = [](const char *label, const char *type, const char *text = nullptr) {
        return PagerAction::make(
            QCoreApplication::translate("AppConfig", label), QString::fromUtf8(type),
            text ? std::optional<QString>(QCoreApplication::translate("AppConfig", text))
                 : std::nullopt,
            true);
    };
    return QList<PagerAction>{
        add(QT_TRANSLATE_NOOP("AppConfig", "Call now"), "call"),
        add(QT_TRANSLATE_NOOP("AppConfig", "Please come to my office"), "message",
            //: keep {firstName} as it is
            QT_TRANSLATE_NOOP("AppConfig",
                              "Hi {firstName}, please come to my office when you have a moment.")),
        add(QT_TRANSLATE_NOOP("AppConfig", "Come now (urgent)"), "urgent",
            //: keep {firstName} as it is
            QT_TRANSLATE_NOOP("AppConfig", "{firstName}, please come to my office now.")),
        add(QT_TRANSLATE_NOOP("AppConfig", "Type a message"), "custom"),
        add(QT_TRANSLATE_NOOP("AppConfig", "Schedule a meeting"), "meeting"),
        add(QT_TRANSLATE_NOOP("AppConfig", "Call me back"), "message",
            //: keep {firstName} as it is
            QT_TRANSLATE_NOOP("AppConfig", "Hi {firstName}, please call me when you are free.")),
        add(QT_TRANSLATE_NOOP("AppConfig", "Video call"), "video"),
        add(QT_TRANSLATE_NOOP("AppConfig", "Assign a task"), "task"),
        add(QT_TRANSLATE_NOOP("AppConfig", "Open chat"), "chat"),
    };
}

} // namespace

const QList<PagerAction> &AppConfig::builtInActions() {
    // Offered in the user's language; once stored, they are the user's own and stay as written.
    // Made again only when the language changes, so that their ids are stable meanwhile.
    static QMutex mutex;
    static QList<PagerAction> actions;
    static QString madeFor;
    const QMutexLocker lock(&mutex);
    const QString language = QCoreApplication::translate("AppConfig", "Call now");
    if (actions.isEmpty() || language != madeFor) {
        actions = makeBuiltInActions();
        madeFor = language;
    }
    return actions;
}

// Returns a copy, so changing the result leaves `contacts` as it was.
std::optional<Contact> AppConfig::contact(const QString &email) const {
    for (const Contact &c : contacts) {
        if (c.email.compare(email, Qt::CaseInsensitive) == 0)
            return c;
    }
    return std::nullopt;
}

// An address listed twice yields the person twice. Each address scans `contacts` from the start,
// so the cost grows with members times contacts.
QList<Contact> AppConfig::members(const ContactGroup &group) const {
    QList<Contact> result;
    for (const QString &address : group.members) {
        if (auto person = contact(address))
            result.append(*person);
    }
    return result;
}
