// What a pick does: the action execution members of PagerModel, apart from its lists and keys.
#include "core/pager/PagerModel.h"

#include "core/config/CountText.h"
#include "core/config/Limits.h"
#include "core/config/TextTrim.h"
#include "core/pager/OutgoingMessage.h"
#include "core/ports/Clock.h"
#include "core/ports/Scheduler.h"
#include "core/teams/Teams.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

const QString kTaskHead = QStringLiteral("\U0001F4CB Task for you from ");
const QString kTaskDuePattern = QStringLiteral("dddd d MMM");
// Added to the paste delay from the settings to give the pause between two separate messages in
// sendEachOf.
constexpr qint64 kIndividualSpacingMs = 1500;

} // namespace

QString PagerModel::defaultMeetingSubject() {
    return QCoreApplication::translate("PagerModel", "Quick meeting",
                                       "the subject a meeting gets unless one is typed");
}

void PagerModel::activate(qint64 index) {
    if (index < 0)
        return;
    const Stage stage = m_stage;
    // What is picked is copied out of the rows: a pick moves to another stage, which has rows of
    // its own.
    switch (stage.kind()) {
    case Stage::Kind::People: {
        if (index < rows().targets.size())
            setStage(Stage::actions(Target(rows().targets[index])));
        return;
    }
    case Stage::Kind::Actions: {
        if (index < rows().actions.size())
            run(PagerAction(rows().actions[index]), stage.target());
        return;
    }
    case Stage::Kind::Compose: {
        const QString text = m_input.trimmed();
        if (!text.isEmpty())
            sendText(text, actionType(stage.action().type), stage.target(), std::nullopt);
        return;
    }
    case Stage::Kind::Meeting: {
        const QList<Choice> list = rows().choices;
        if (index >= list.size() || !list[index].date)
            return;
        const QString subject =
            trimHorizontal(m_input).isEmpty() ? defaultMeetingSubject() : m_input;
        m_teams.meeting(m_cfg, people(stage.target()), subject, *list[index].date,
                        m_cfg.meetingMinutes);
        close();
        return;
    }
    case Stage::Kind::Task: {
        const QList<Choice> list = rows().choices;
        const QString text = m_input.trimmed();
        if (index >= list.size() || text.isEmpty())
            return;
        const QString sender = m_cfg.myName.isEmpty() ? QStringLiteral("me") : m_cfg.myName;
        QString message = kTaskHead + sender;
        if (const std::optional<QDateTime> &due = list[index].date)
            message += QStringLiteral(" \u00B7 due ") + QLocale().toString(*due, kTaskDuePattern);
        message += u'\n' + text;
        sendText(message, ActionType::Message, stage.target(), std::nullopt);
        return;
    }
    }
}

void PagerModel::run(const PagerAction &action, const Target &target) {
    const QList<Contact> reach = OutgoingMessages::reachable(m_cfg, target);
    const ActionType type = actionType(action.type);
    if (reach.isEmpty() && type != ActionType::Note) {
        close();
        if (target.isGroup()) {
            Q_EMIT alertRequested(
                QCoreApplication::translate("PagerModelActions",
                                            "\u201C%1\u201D has no one to contact")
                    .arg(target.name()),
                QCoreApplication::translate("PagerModelActions",
                                            "Add people with a work email to this group in "
                                            "Settings \u203A Groups."));
        } else {
            Q_EMIT alertRequested(
                QCoreApplication::translate("PagerModelActions", "%1 has no work email")
                    .arg(target.name()),
                QCoreApplication::translate("PagerModelActions",
                                            "Add the email they sign in to Teams with, in "
                                            "Settings \u203A People."));
        }
        return;
    }

    switch (type) {
    case ActionType::Call:
    case ActionType::Video:
        m_teams.call(m_cfg, reach, type == ActionType::Video);
        close();
        return;
    case ActionType::Chat: {
        const std::optional<QString> topic =
            target.isGroup() ? std::optional<QString>(target.group().name) : std::nullopt;
        m_teams.chat(m_cfg, reach, topic, std::nullopt);
        close();
        return;
    }
    case ActionType::Custom:
        setInput(QString());
        setStage(Stage::compose(target, action));
        return;
    case ActionType::Meeting:
        setInput(defaultMeetingSubject());
        setStage(Stage::meeting(target));
        return;
    case ActionType::Task:
        setInput(QString());
        setStage(Stage::task(target));
        return;
    case ActionType::Note:
        close();
        Q_EMIT notesRequested(target.notesKey(), target.name(), subtitle(target));
        return;
    case ActionType::Urgent:
    case ActionType::High:
    case ActionType::Message:
        sendText(fillTemplate(action, target), type, target, action.text.value_or(action.label));
        return;
    }
}

void PagerModel::call(const Target &target) {
    run(PagerAction::make(QCoreApplication::translate("PagerModelActions", "Call"),
                          QStringLiteral("call"), std::nullopt, true),
        target);
}

void PagerModel::openNotes(const Target &target) {
    run(PagerAction::make(QCoreApplication::translate("PagerModelActions", "Notes"),
                          QStringLiteral("note"), std::nullopt, true),
        target);
}

void PagerModel::showActions(const Target &target) {
    setStage(Stage::actions(target));
}

// A person gives a contact and no group name, a group the reverse.
QString PagerModel::fillTemplate(const PagerAction &action, const Target &target) const {
    const std::optional<Contact> contact =
        target.isPerson() ? std::optional<Contact>(target.contact()) : std::nullopt;
    const std::optional<QString> groupName =
        target.isGroup() ? std::optional<QString>(target.group().name) : std::nullopt;
    return Teams::fill(action.text.value_or(action.label), contact, groupName, m_cfg.myName,
                       m_clock.now());
}

std::optional<QString> PagerModel::preview(const PagerAction &action, const Target &target) const {
    const ActionType type = actionType(action.type);
    if (!isTemplate(type))
        return std::nullopt;
    // The same plan the pick sends, without the prefix the chat gets: the row says it its way.
    const QList<OutgoingMessage> chats =
        OutgoingMessages::plan(m_cfg, target, ActionType::Message, fillTemplate(action, target),
                               action.text.value_or(action.label), m_clock.now());
    QString text = chats.isEmpty() ? fillTemplate(action, target) : chats.first().text;
    if (chats.size() > 1 || (chats.size() == 1 && OutgoingMessages::sentIndividually(target)))
        text = QCoreApplication::translate("PagerModelActions", "To each: %1",
                                           "a message sent to each member of a group on their own")
                   .arg(text);
    if (type == ActionType::Urgent)
        text = QCoreApplication::translate("PagerModelActions", "URGENT \u00B7 %1").arg(text);
    return text;
}

void PagerModel::sendText(const QString &text, ActionType type, const Target &to,
                          const std::optional<QString> &templ) {
    const QList<OutgoingMessage> chats =
        OutgoingMessages::plan(m_cfg, to, type, text, templ, m_clock.now());
    // The pager closes even when the plan is empty, but the keyboard is requested only once there
    // is something to send.
    close();
    if (chats.isEmpty())
        return;
    m_teams.requestKeyboardOnce(m_cfg);

    if (OutgoingMessages::sentIndividually(to)) {
        QList<std::pair<Contact, QString>> pairs;
        for (const OutgoingMessage &chat : chats)
            pairs.append({chat.people.first(), chat.text});
        // Taken before the call: the list is moved into an argument there, and the order in which
        // arguments are evaluated isn't fixed.
        const int total = int(pairs.size());
        sendEachOf(to.group().name, std::move(pairs), total);
        return;
    }
    const OutgoingMessage &chat = chats.first();
    m_teams.send(m_cfg, chat.people, chat.topic, chat.text);
}

// Sends the first pair now and schedules itself for the rest, so the list shrinks by one each
// round until it is empty. `total` stays the original count throughout.
void PagerModel::sendEachOf(const QString &groupName, QList<std::pair<Contact, QString>> pairs,
                            int total) {
    if (pairs.isEmpty())
        return;
    const auto [person, message] = pairs.takeFirst();
    const qint64 spacing = Limits::pasteDelayMs(m_cfg.pasteDelayMs) + kIndividualSpacingMs;
    m_teams.send(m_cfg, {person}, std::nullopt, message);
    // With three pairs, two are left after the first send, so progress runs 1, 2, 3 of 3.
    Q_EMIT sendingProgress(groupName, total - int(pairs.size()), total);
    if (pairs.isEmpty())
        return;
    // Carries on after the pager has closed; ends quietly if the model is gone.
    m_scheduler.after(spacing, this, [this, groupName, rest = std::move(pairs), total] {
        // The name and the remaining pairs were captured by value, since the caller's own are gone
        // by the time this runs.
        sendEachOf(groupName, rest, total);
    });
}

QString PagerModel::subtitle(const Target &target) const {
    if (target.isPerson())
        return target.contact().subtitle();
    return QCoreApplication::translate("PagerModelActions", "Group \u00B7 %1",
                                       "%1 is a number of people")
        .arg(CountText::people(m_cfg.members(target.group()).size()));
}
