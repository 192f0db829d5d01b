#pragma once

#include "core/config/AppConfig.h"

#include <QList>
#include <QString>
#include <optional>

// The configurations the settings went through, for undo and redo. A step holds the whole
// configuration as it was before the change: the lists share their records with the
// configuration that followed, so a step costs little more than the list it changed.
class SettingsHistory {
public:
    // The oldest steps are forgotten past this many, or once the records the steps hold on
    // their own (people, groups and actions not shared with the step after) pass the budget:
    // with ten thousand people, each removal holds a list of its own.
    static constexpr qsizetype depth = 100;
    static constexpr qsizetype recordBudget = 200'000;

    // Records `before` as the configuration a change left. A change with the same non-empty
    // `mergeKey` as the one just before it (typing on in the same field) extends that step
    // instead of making a new one. Whatever was undone can no longer be redone.
    void record(const AppConfig &before, const QString &mergeKey = QString());
    // The next change starts a step of its own, whatever its key.
    void seal() { m_lastKey.clear(); }

    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    // The configuration to go back to, with `current` kept for redo; nothing when there is none.
    std::optional<AppConfig> undo(const AppConfig &current);
    // The configuration undone last, with `current` kept for undo; nothing when there is none.
    std::optional<AppConfig> redo(const AppConfig &current);
    void clear();

    // The records the steps to undo hold on their own, as the budget counts them.
    qsizetype heldRecords() const;

private:
    QList<AppConfig> m_undo;
    QList<AppConfig> m_redo;
    QString m_lastKey;
};
