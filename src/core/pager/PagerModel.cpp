#include "core/pager/PagerModel.h"

#include "core/config/ConfigStore.h"
#include "core/config/TextTrim.h"
#include "core/notes/NotesStore.h"
#include "core/pager/OutgoingMessage.h"
#include "core/pager/TimeChoices.h"
#include "core/ports/Clock.h"
#include "core/ports/Scheduler.h"
#include "core/teams/Teams.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

constexpr qint64 kMinuteMs = 60'000;

QList<PagerAction> enabled(const QList<PagerAction> &actions) {
    QList<PagerAction> result;
    for (const PagerAction &a : actions) {
        if (a.isEnabled())
            result.append(a);
    }
    return result;
}

// The texts of rows that follow the clock: the actions with what each sends, or the choices.
QList<QStringList> timedTexts(const PagerRows &rows) {
    QList<QStringList> texts;
    switch (rows.kind) {
    case Stage::Kind::Meeting:
    case Stage::Kind::Task:
        for (const Choice &c : rows.choices)
            texts.append({c.title, c.detail});
        break;
    case Stage::Kind::Actions:
        for (qsizetype i = 0; i < rows.actions.size(); ++i)
            texts.append({rows.actions[i].label, rows.previews[i].value_or(QString())});
        break;
    case Stage::Kind::People:
    case Stage::Kind::Compose:
        break;
    }
    return texts;
}

bool followsClock(Stage::Kind kind) {
    return kind != Stage::Kind::People && kind != Stage::Kind::Compose;
}

// Just past the whole minute after `ms`: every time row and "{time}" changes on one.
qint64 nextRowCheck(qint64 ms) {
    const qint64 intoMinute = ((ms % kMinuteMs) + kMinuteMs) % kMinuteMs;
    return ms - intoMinute + kMinuteMs + 1;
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
    // Lists of ten thousand people are compared once: when they differ, nothing else needs to.
    const bool recordsChanged = cfg.contacts != m_cfg.contacts || cfg.groups != m_cfg.groups;
    if (!recordsChanged && cfg == m_cfg)
        return;
    if (recordsChanged)
        m_indexStale = true;
    m_retired = std::exchange(m_cfg, cfg);
    Q_EMIT cfgChanged();
    newRows();
}

void PagerModel::setQuery(const QString &query) {
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
    setSelected(0);
    newRows();
}

void PagerModel::setStage(const Stage &stage) {
    if (stage == m_stage)
        return;
    m_stage = stage;
    Q_EMIT stageChanged();
    setSelected(0);
    newRows();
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
    // One announcement of the rows for the whole reset: the view redraws once per opening.
    m_holdRows = true;
    setCfg(m_store.load());
    setQuery(QString());
    setInput(QString());
    setStage(Stage::people());
    setSelected(0);
    m_holdRows = false;
    newRows();
}

void PagerModel::prepare() {
    if (const std::optional<AppConfig> cfg = m_store.loadIfDecodable())
        setCfg(*cfg);
    // Runs even when no configuration was decoded, because the notes may have changed since the
    // index was built.
    prepareSearch();
    releaseRetired(); // hidden: no opening waits for this
}

void PagerModel::releaseRetired() {
    m_retired.reset();
}

void PagerModel::prepareSearch() const {
    index().fold();
}

QString PagerModel::settingsProblem() const {
    return m_store.readFailure();
}

const SearchIndex &PagerModel::index() const {
    // Two inputs can outdate the index: contacts and groups, flagged by setCfg(), and notes, seen
    // by their revision. A change to other settings leaves it standing.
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
    const HeapOptional<QList<PagerAction>> &extra =
        target.isPerson() ? target.contact().extraActions : target.group().extraActions;

    QList<PagerAction> result;
    if (!hideDefaults)
        result = enabled(m_cfg.defaultActions);
    if (extra)
        result += enabled(*extra);
    if (target.isGroup())
        result.removeIf([](const PagerAction &a) { return a.type == u"task"; });
    result.append(PagerAction::make(QCoreApplication::translate("PagerModel", "Notes"),
                                    QStringLiteral("note"), std::nullopt, true));
    return result;
}

QList<Choice> PagerModel::meetingChoices() const {
    return TimeChoices::meeting(m_clock.now(), m_cfg.meetingMinutes);
}

QList<Choice> PagerModel::taskChoices() const {
    return TimeChoices::task(m_clock.now());
}

const PagerRows &PagerModel::rows() const {
    if (!m_rows || !rowsCurrent())
        keepRows(makeRows());
    return *m_rows;
}

PagerRows PagerModel::makeRows() const {
    PagerRows rows;
    rows.kind = m_stage.kind();
    switch (rows.kind) {
    case Stage::Kind::People:
        rows.targets = entries();
        break;
    case Stage::Kind::Actions:
        rows.actions = actions(m_stage.target());
        for (const PagerAction &a : std::as_const(rows.actions))
            rows.previews.append(preview(a, m_stage.target()));
        break;
    case Stage::Kind::Meeting:
        rows.choices = meetingChoices();
        break;
    case Stage::Kind::Task:
        rows.choices = taskChoices();
        break;
    case Stage::Kind::Compose:
        break;
    }
    return rows;
}

void PagerModel::keepRows(PagerRows rows) const {
    m_rows = std::move(rows);
    m_rowsNotesRevision = m_notes.revision();
    m_rowsMadeAt = m_clock.now().toMSecsSinceEpoch();
}

bool PagerModel::rowsCurrent() const {
    if (m_rows->kind == Stage::Kind::People)
        return m_rowsNotesRevision == m_notes.revision();
    if (!followsClock(m_rows->kind))
        return true;
    // Until the minute's check, or a clock set back.
    const qint64 now = m_clock.now().toMSecsSinceEpoch();
    return now >= m_rowsMadeAt && now < nextRowCheck(m_rowsMadeAt);
}

qint64 PagerModel::rowCount() const {
    return rows().size();
}

void PagerModel::move(qint64 step) {
    const qint64 n = rowCount();
    if (n == 0)
        return;
    // Also brings a highlight set out of range from outside back into the list.
    qint64 next = (m_selected + step) % n;
    // The remainder keeps the sign of a negative sum: with 5 rows, one step up from row 0 gives
    // -1, and adding 5 lands on row 4.
    if (next < 0)
        next += n;
    setSelected(next);
}

void PagerModel::moveWithin(qint64 step) {
    const qint64 n = rowCount();
    if (n == 0)
        return;
    const qint64 from = qBound<qint64>(0, m_selected, n - 1);
    // Saturating, so that a step as long as the list cannot overflow.
    const qint64 to =
        step > 0 ? (step >= n - from ? n - 1 : from + step) : (-step >= from + 1 ? 0 : from + step);
    setSelected(to);
}

void PagerModel::back() {
    if (m_stage.kind() == Stage::Kind::People) {
        close();
        return;
    }
    // The compose, meeting and task stages return to the actions of the same target, so the target
    // is not lost on the way back.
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
    case KeyPress::PageDown:
        moveWithin(pageRows);
        return true;
    case KeyPress::PageUp:
        moveWithin(-pageRows);
        return true;
    case KeyPress::Home:
    case KeyPress::End:
        // In a text to type, Home and End move the cursor; in the lists they pick the ends.
        if (kind != Stage::Kind::People && kind != Stage::Kind::Actions)
            return false;
        moveWithin(key.keyCode == KeyPress::Home ? -rowCount() : rowCount());
        return true;
    case KeyPress::Delete:
        // With a query typed, the text field gets the key and deletes a character; with none, the
        // key is consumed without effect. In the other stages an empty input makes it a step back.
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

    // Shift, Caps Lock and the keypad bit are not tested, so digits typed with them still pick a
    // row.
    if (key.modifiers & (KeyPress::Control | KeyPress::Option | KeyPress::Command))
        return false;
    if (key.characters.size() != 1 || key.characters.front() < u'0' ||
        key.characters.front() > u'9')
        return false;
    const int digit = key.characters.front().unicode() - u'0';
    // "1" picks row 0, "9" row 8 and "0" row 9.
    const qint64 row = digit == 0 ? 9 : digit - 1;
    // A digit beyond the list picks nothing but is still consumed, so it does not end up in the
    // search text.
    if (row < rowCount())
        activate(row);
    return true;
}

void PagerModel::close() {
    ++m_rowsGeneration; // nobody looks at the rows of a closed pager
    Q_EMIT closeRequested();
}

QList<Contact> PagerModel::people(const Target &target) const {
    if (target.isPerson())
        return {target.contact()};
    return m_cfg.members(target.group());
}

void PagerModel::newRows() {
    m_rows.reset();
    announceRows();
}

void PagerModel::announceRows() {
    if (m_holdRows)
        return;
    ++m_rowsGeneration;
    // The people are found when first read: an opening lists everybody before any search.
    m_shownTimedRows = followsClock(m_stage.kind()) ? timedTexts(rows()) : QList<QStringList>();
    Q_EMIT rowsChanged();
    scheduleRowCheck();
}

void PagerModel::scheduleRowCheck() {
    if (m_shownTimedRows.isEmpty())
        return;
    const qint64 ms = m_clock.now().toMSecsSinceEpoch();
    const quint64 generation = m_rowsGeneration;
    m_scheduler.after(nextRowCheck(ms) - ms, this, [this, generation] { checkRows(generation); });
}

void PagerModel::checkRows(quint64 generation) {
    if (generation != m_rowsGeneration)
        return;
    // Made for the minute that has begun; where their texts are as shown, they are the same
    // rows to the view, and nothing is announced.
    keepRows(makeRows());
    const QList<QStringList> now = timedTexts(*m_rows);
    if (now == m_shownTimedRows) {
        scheduleRowCheck();
        return;
    }
    // Keep the highlight on the row it was on when that row is still there under its title;
    // a row that is gone leaves it where it is, within the list.
    const qint64 was = m_selected;
    qint64 keep = qMin<qint64>(was, qMax<qint64>(0, now.size() - 1));
    if (was >= 0 && was < m_shownTimedRows.size()) {
        for (qsizetype i = 0; i < now.size(); ++i) {
            if (now[i].first() == m_shownTimedRows[was].first()) {
                keep = i;
                break;
            }
        }
    }
    announceRows();
    setSelected(keep);
}
