#pragma once

#include "core/config/AppConfig.h"
#include "core/pager/ActionType.h"
#include "core/pager/Choice.h"
#include "core/pager/KeyPress.h"
#include "core/pager/PagerRows.h"
#include "core/pager/SearchIndex.h"
#include "core/pager/Stage.h"
#include "core/pager/Target.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <optional>
#include <utility>

class Clock;
class ConfigStore;
class NotesStore;
class Scheduler;
class Teams;

// The pager's state machine: what each stage lists, what a pick does and how keys move between
// stages. Views observe the published fields (cfg, query, stage, selected, input) through their
// signals and redraw the rows on rowsChanged; what needs a window leaves as a request signal.
// The model alone owns its rules: a new stage or search puts the highlight back on the first row,
// and rows that follow the clock are announced again when the clock moves them.
class PagerModel : public QObject {
    Q_OBJECT
public:
    // The subject a meeting gets unless one is typed, in the user's language.
    static QString defaultMeetingSubject();
    // How far Page Up and Page Down move the highlight: about one list's height of rows.
    static constexpr qint64 pageRows = 8;

    PagerModel(AppConfig cfg, const ConfigStore &store, NotesStore &notes, Teams &teams,
               const Clock &clock, Scheduler &scheduler, QObject *parent = nullptr);

    const AppConfig &cfg() const { return m_cfg; }
    void setCfg(const AppConfig &cfg);
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    Stage stage() const { return m_stage; }
    void setStage(const Stage &stage);
    qint64 selected() const { return m_selected; }
    void setSelected(qint64 selected);
    QString input() const { return m_input; }
    void setInput(const QString &input);

    // Reloads the settings file and starts over on the people stage with nothing typed.
    void reset();
    // While the pager is hidden: decodes a changed settings file and builds the search for it
    // and the notes, so that the next opening finds them ready. A file that does not decode
    // (another program may still be writing it) is left for the opening.
    void prepare();
    // Frees the records the last change of configuration replaced. Called once the panel has
    // been painted with the new ones: freeing ten thousand people takes milliseconds that an
    // opening should not wait for.
    void releaseRetired();
    // Folds the texts of a new configuration for searching, if not done yet: after the panel
    // has painted its list, before the first key is typed.
    void prepareSearch() const;
    // Why the settings file could not be read at the last reload (the pager then lists nobody);
    // empty when it was read.
    QString settingsProblem() const;

    // The rows of the current stage, made once per change of what they are made of: the query,
    // the stage, the configuration or the notes, or the clock passing the minute they were made
    // in (times, and previews with the time in them). The view, the row count and a pick all
    // read these.
    const PagerRows &rows() const;

    // The rows of the people stage: everybody, then every group, filtered by the query. Filtered
    // afresh at each call.
    QList<Target> entries() const;
    // The rows of the actions stage; always ends with "Notes".
    QList<PagerAction> actions(const Target &target) const;
    // Rows of the meeting and task stages, from the clock's current time.
    QList<Choice> meetingChoices() const;
    QList<Choice> taskChoices() const;

    qint64 rowCount() const;
    // Moves the highlight, wrapping around at both ends.
    void move(qint64 step);
    // Moves the highlight by a page, or to the first or last row, stopping at the ends.
    void moveWithin(qint64 step);
    // One step back; on the people stage this closes the pager.
    void back();
    // True when the model consumed the key; false lets the text field have it.
    bool handleKey(const KeyPress &key);
    // Picks row `index` of the current stage; an index outside the list does nothing.
    void activate(qint64 index);

    void run(const PagerAction &action, const Target &target);
    // The round buttons of a person row: call at once, open the notes, list the actions.
    void call(const Target &target);
    void openNotes(const Target &target);
    void showActions(const Target &target);

    // What picking a message template would send, as its row shows it ("URGENT · " for urgent
    // ones; "To each: " and the first person's own text for a group written to one by one).
    // Absent for actions that send no template.
    std::optional<QString> preview(const PagerAction &action, const Target &target) const;

    void sendText(const QString &text, ActionType type, const Target &to,
                  const std::optional<QString> &templ);
    // The second line of the notes window for a target.
    QString subtitle(const Target &target) const;

Q_SIGNALS:
    void cfgChanged();
    void queryChanged();
    void stageChanged();
    void selectedChanged();
    void inputChanged();
    // The rows of the current stage may read differently: a new stage, search or configuration,
    // or the clock moved on (time rows, and previews with the time in them).
    void rowsChanged();
    // A message going to each person of a group separately: `sent` of `total` chats opened so far.
    void sendingProgress(const QString &groupName, int sent, int total);

    // The pager should close.
    void closeRequested();
    // A message the user must act on, with a single OK button.
    void alertRequested(const QString &message, const QString &informativeText);
    // The notes window of a target should open.
    void notesRequested(const QString &notesKey, const QString &title, const QString &subtitle);

private:
    void close();
    QList<Contact> people(const Target &target) const;
    const SearchIndex &index() const;
    QString fillTemplate(const PagerAction &action, const Target &target) const;
    // One chat per (person, message), spaced by the paste delay plus 1500 ms.
    void sendEachOf(const QString &groupName, QList<std::pair<Contact, QString>> pairs, int total);

    PagerRows makeRows() const;
    void keepRows(PagerRows rows) const;
    bool rowsCurrent() const;
    // The rows are made again for what changed, and announced.
    void newRows();
    // Rows that follow the clock: announced again when they change, checked each minute.
    void announceRows();
    void scheduleRowCheck();
    void checkRows(quint64 generation);

    AppConfig m_cfg;
    std::optional<AppConfig> m_retired;
    QString m_query;
    Stage m_stage;
    qint64 m_selected = 0;
    QString m_input;

    const ConfigStore &m_store;
    NotesStore &m_notes;
    Teams &m_teams;
    const Clock &m_clock;
    Scheduler &m_scheduler;

    mutable std::optional<PagerRows> m_rows;
    // What the rows were made from besides the published fields: the notes' revision, and the
    // clock's time (ms since the epoch) for rows that follow it.
    mutable quint64 m_rowsNotesRevision = 0;
    mutable qint64 m_rowsMadeAt = 0;
    QList<QStringList> m_shownTimedRows;
    quint64 m_rowsGeneration = 0;
    bool m_holdRows = false;

    mutable SearchIndex m_index;
    mutable bool m_indexStale = true;
    mutable quint64 m_indexNotesRevision = 0;
};
