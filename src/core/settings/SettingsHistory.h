#pragma once

#include "core/config/AppConfig.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The configurations the settings went through, for undo and redo. A step holds the whole
// configuration as it was before the change: the lists share their records with the
// configuration that followed, so a step costs little more than the list it changed. A change
// of one person (typing in their name) holds only that person as they were, not a list of its
// own: with a hundred thousand people, the people are then held once, history or not.
class SettingsHistory {
public:
    // The oldest steps are forgotten past this many, or once the records the steps hold on
    // their own (people, groups and actions not shared with the step after) pass the budget:
    // with ten thousand people, each removal holds a list of its own.
    static constexpr qsizetype depth = 100;
    static constexpr qsizetype recordBudget = 200'000;

    // Records `before` as the configuration a change left. A change with the same non-empty
    // `mergeKey` as the one just before it (typing on in the same field) extends that step
    // instead of making a new one. `onlyPerson` names the one person the change replaced,
    // when it changed no other person (the rest of the configuration may have changed too).
    // Whatever was undone can no longer be redone.
    void record(const AppConfig &before, const QString &mergeKey = QString(),
                std::optional<qint64> onlyPerson = std::nullopt);
    // The next change starts a step of its own, whatever its key.
    void seal() { m_lastKey.clear(); }

    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    // The configuration to go back to, with `current` kept for redo; nothing when there is none.
    // `current` is the configuration the last step led to.
    std::optional<AppConfig> undo(const AppConfig &current);
    // The configuration undone last, with `current` kept for undo; nothing when there is none.
    std::optional<AppConfig> redo(const AppConfig &current);
    void clear();

    // The records the steps to undo hold on their own, as the budget counts them.
    qsizetype heldRecords() const;

private:
    struct Step {
        // The configuration; without its people when `person` is set: they are then those of
        // the configuration next to it, but for this one.
        AppConfig config;
        std::optional<std::pair<qint64, Contact>> person;
    };

    static Step stepFor(const AppConfig &config, std::optional<qint64> onlyPerson);
    static AppConfig apply(Step step, const AppConfig &current);

    QList<Step> m_undo;
    QList<Step> m_redo;
    QString m_lastKey;
};
