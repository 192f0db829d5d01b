#include "pager/PagerModel.h"

#include "config/ConfigStore.h"
#include "config/Limits.h"
#include "config/TextTrim.h"
#include "notes/NotesStore.h"
#include "pager/TimeChoices.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "teams/Teams.h"

#include <QLocale>

namespace {

const QString kUrgentPrefix = QStringLiteral("\U0001F534 URGENT: ");
const QString kHighPrefix = QStringLiteral("\u2757 Important: ");
const QString kTaskHead = QStringLiteral("\U0001F4CB Task for you from ");
const QString kTaskDuePattern = QStringLiteral("dddd d MMM");
constexpr qint64 kIndividualSpacingMs = 1500;

QString urgencyPrefix(const QString &type) {
    if (type == u"urgent")
        return kUrgentPrefix;
    if (type == u"high")
        return kHighPrefix;
    return {};
}

QList<PagerAction> enabled(const QList<PagerAction> &actions) {
    QList<PagerAction> result;
    for (const PagerAction &a : actions) {
        if (a.isEnabled())
            result.append(a);
    }
    return result;
}

} // namespace

PagerModel::PagerModel(AppConfig cfg, const ConfigStore &store, NotesStore &notes, Teams &teams,
                       const Clock &clock, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_cfg(std::move(cfg))
    , m_store(store)
    , m_notes(notes)
    , m_teams(teams)
    , m_clock(clock)
    , m_scheduler(scheduler) {}

void PagerModel::setCfg(const AppConfig &cfg) {
    if (cfg == m_cfg)
        return;
    if (cfg.contacts != m_cfg.contacts || cfg.groups != m_cfg.groups)
        m_indexStale = true;
    m_cfg = cfg;
    Q_EMIT cfgChanged();
}

void PagerModel::setQuery(const QString &query) {
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
}

void PagerModel::setStage(const Stage &stage) {
    if (stage == m_stage)
        return;
    m_stage = stage;
    Q_EMIT stageChanged();
}

void PagerModel::setSelected(qint64 selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    Q_EMIT selectedChanged();
}

void PagerModel::setInput(const QString &input) {
    if (input == m_input)
        return;
    m_input = input;
    Q_EMIT inputChanged();
}

void PagerModel::reset() {
    setCfg(m_store.load());
    setQuery(QString());
    setInput(QString());
    setStage(Stage::people());
    setSelected(0);
}

const SearchIndex &PagerModel::index() const {
    if (m_indexStale || m_indexNotesRevision != m_notes.revision()) {
        m_index.rebuild(m_cfg, m_notes);
        m_indexStale = false;
        m_indexNotesRevision = m_notes.revision();
    }
    return m_index;
}

QList<Target> PagerModel::entries() const {
    return index().filter(trimHorizontal(m_query));
}

QList<PagerAction> PagerModel::actions(const Target &target) const {
    const bool hideDefaults = target.isPerson() ? target.contact().hideDefaults.value_or(false)
                                                : target.group().hideDefaults.value_or(false);
    const std::optional<QList<PagerAction>> &extra =
        target.isPerson() ? target.contact().extraActions : target.group().extraActions;

    QList<PagerAction> result;
    if (!hideDefaults)
        result = enabled(m_cfg.defaultActions);
    if (extra)
        result += enabled(*extra);
    if (target.isGroup())
        result.removeIf([](const PagerAction &a) { return a.type == u"task"; });
    result.append(
        PagerAction::make(QStringLiteral("Notes"), QStringLiteral("note"), std::nullopt, true));
    return result;
}

QList<Choice> PagerModel::meetingChoices() const {
    return TimeChoices::meeting(m_clock.now(), m_cfg.meetingMinutes);
}

QList<Choice> PagerModel::taskChoices() const {
    return TimeChoices::task(m_clock.now());
}

QDateTime PagerModel::nextWorkingDay(const QDateTime &from, int hour) const {
    return TimeChoices::nextWorkingDay(from, hour);
}

qint64 PagerModel::rowCount() const {
    switch (m_stage.kind()) {
    case Stage::Kind::Actions:
        return actions(m_stage.target()).size();
    case Stage::Kind::Compose:
        return 0;
    case Stage::Kind::Meeting:
        return meetingChoices().size();
    case Stage::Kind::Task:
        return taskChoices().size();
    case Stage::Kind::People:
        break;
    }
    return entries().size();
}

void PagerModel::move(qint64 step) {
    const qint64 n = rowCount();
    if (n == 0)
        return;
    // Also brings a highlight set out of range from outside back into the list.
    qint64 next = (m_selected + step) % n;
    if (next < 0)
        next += n;
    setSelected(next);
}

void PagerModel::back() {
    if (m_stage.kind() == Stage::Kind::People) {
        close();
        return;
    }
    setStage(m_stage.kind() == Stage::Kind::Actions ? Stage::people()
                                                    : Stage::actions(m_stage.target()));
    setSelected(0);
    setInput(QString());
}

bool PagerModel::handleKey(const KeyPress &key) {
    const Stage::Kind kind = m_stage.kind();
    switch (key.keyCode) {
    case KeyPress::Return:
    case KeyPress::KeypadEnter:
        activate(m_selected);
        return true;
    case KeyPress::Escape:
        back();
        return true;
    case KeyPress::Down:
        move(1);
        return true;
    case KeyPress::Up:
        move(-1);
        return true;
    case KeyPress::Delete:
        if (kind == Stage::Kind::People)
            return m_query.isEmpty();
        if (!m_input.isEmpty())
            return false;
        back();
        return true;
    default:
        break;
    }
    if (kind != Stage::Kind::People && kind != Stage::Kind::Actions)
        return false;

    if (key.modifiers & (KeyPress::Control | KeyPress::Option | KeyPress::Command))
        return false;
    if (key.characters.size() != 1 || key.characters.front() < u'0' ||
        key.characters.front() > u'9')
        return false;
    const int digit = key.characters.front().unicode() - u'0';
    const qint64 row = digit == 0 ? 9 : digit - 1;
    if (row < rowCount())
        activate(row);
    return true;
}

void PagerModel::activate(qint64 index) {
    if (index < 0)
        return;
    const Stage stage = m_stage;
    switch (stage.kind()) {
    case Stage::Kind::People: {
        const QList<Target> list = entries();
        if (index < list.size()) {
            setStage(Stage::actions(list[index]));
            setSelected(0);
        }
        return;
    }
    case Stage::Kind::Actions: {
        const QList<PagerAction> list = actions(stage.target());
        if (index < list.size())
            run(list[index], stage.target());
        return;
    }
    case Stage::Kind::Compose: {
        const QString text = m_input.trimmed();
        if (!text.isEmpty())
            sendText(text, stage.action().type, stage.target(), std::nullopt);
        return;
    }
    case Stage::Kind::Meeting: {
        const QList<Choice> list = meetingChoices();
        if (index >= list.size() || !list[index].date)
            return;
        const QString subject = trimHorizontal(m_input).isEmpty() ? defaultMeetingSubject : m_input;
        m_teams.meeting(m_cfg, people(stage.target()), subject, *list[index].date,
                        m_cfg.meetingMinutes);
        close();
        return;
    }
    case Stage::Kind::Task: {
        const QList<Choice> list = taskChoices();
        const QString text = m_input.trimmed();
        if (index >= list.size() || text.isEmpty())
            return;
        const QString sender = m_cfg.myName.isEmpty() ? QStringLiteral("me") : m_cfg.myName;
        QString message = kTaskHead + sender;
        if (const std::optional<QDateTime> &due = list[index].date)
            message += QStringLiteral(" \u00B7 due ") + QLocale().toString(*due, kTaskDuePattern);
        message += u'\n' + text;
        sendText(message, QStringLiteral("plain"), stage.target(), std::nullopt);
        return;
    }
    }
}

void PagerModel::run(const PagerAction &action, const Target &target) {
    const QList<Contact> reach = reachable(target);
    const QString &type = action.type;
    if (reach.isEmpty() && type != u"note") {
        close();
        if (target.isGroup()) {
            Q_EMIT alertRequested(QStringLiteral("\u201C") + target.name() +
                                      QStringLiteral("\u201D has no one to contact"),
                                  QStringLiteral("Add people with a work email to this group in "
                                                 "Settings \u203A Groups."));
        } else {
            Q_EMIT alertRequested(target.name() + QStringLiteral(" has no work email"),
                                  QStringLiteral("Add the email they sign in to Teams with, in "
                                                 "Settings \u203A People."));
        }
        return;
    }

    if (type == u"call" || type == u"video") {
        m_teams.call(m_cfg, reach, type == u"video");
        close();
    } else if (type == u"chat") {
        const std::optional<QString> topic =
            target.isGroup() ? std::optional<QString>(target.group().name) : std::nullopt;
        m_teams.chat(m_cfg, reach, topic, std::nullopt);
        close();
    } else if (type == u"custom") {
        setInput(QString());
        setStage(Stage::compose(target, action));
    } else if (type == u"meeting") {
        setInput(defaultMeetingSubject);
        setSelected(0);
        setStage(Stage::meeting(target));
    } else if (type == u"task") {
        setInput(QString());
        setSelected(0);
        setStage(Stage::task(target));
    } else if (type == u"note") {
        close();
        Q_EMIT notesRequested(target.notesKey(), target.name(), subtitle(target));
    } else {
        const QString templ = action.text.value_or(action.label);
        const std::optional<Contact> contact =
            target.isPerson() ? std::optional<Contact>(target.contact()) : std::nullopt;
        const std::optional<QString> groupName =
            target.isGroup() ? std::optional<QString>(target.group().name) : std::nullopt;
        sendText(m_teams.fill(templ, contact, groupName, m_cfg.myName), type, target, templ);
    }
}

void PagerModel::sendText(const QString &text, const QString &type, const Target &to,
                          const std::optional<QString> &templ) {
    const QString prefix = urgencyPrefix(type);
    const QString body = prefix + text;
    const QList<Contact> reach = reachable(to);
    close();
    if (reach.isEmpty())
        return;
    m_teams.requestKeyboardOnce(m_cfg);

    if (to.isGroup() && to.group().sendsIndividually()) {
        QList<std::pair<Contact, QString>> pairs;
        for (const Contact &person : reach) {
            pairs.append(
                {person,
                 templ ? prefix + m_teams.fill(*templ, person, std::nullopt, m_cfg.myName) : body});
        }
        sendEach(std::move(pairs));
        return;
    }
    const std::optional<QString> topic =
        to.isGroup() ? std::optional<QString>(to.group().name) : std::nullopt;
    m_teams.send(m_cfg, reach, topic, body);
}

void PagerModel::sendEach(QList<std::pair<Contact, QString>> pairs) {
    if (pairs.isEmpty())
        return;
    const auto [person, message] = pairs.takeFirst();
    const qint64 spacing = Limits::pasteDelayMs(m_cfg.pasteDelayMs) + kIndividualSpacingMs;
    m_teams.send(m_cfg, {person}, std::nullopt, message);
    if (pairs.isEmpty())
        return;
    // Carries on after the pager has closed; ends quietly if the model is gone.
    m_scheduler.after(spacing, this, [this, rest = std::move(pairs)] { sendEach(rest); });
}

QString PagerModel::subtitle(const Target &target) const {
    if (target.isPerson())
        return target.contact().subtitle();
    return QStringLiteral("Group \u00B7 ") + QString::number(m_cfg.members(target.group()).size()) +
           QStringLiteral(" people");
}

void PagerModel::close() {
    Q_EMIT closeRequested();
}

QList<Contact> PagerModel::people(const Target &target) const {
    if (target.isPerson())
        return {target.contact()};
    return m_cfg.members(target.group());
}

QList<Contact> PagerModel::reachable(const Target &target) const {
    QList<Contact> result;
    for (const Contact &c : people(target)) {
        if (c.hasEmail())
            result.append(c);
    }
    return result;
}
