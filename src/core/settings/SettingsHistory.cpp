/*
 * Keeps two stacks of earlier configurations. Recording pushes onto the undo stack and trims its
 * oldest steps; undo and redo pop a step from one stack, push the current configuration onto the
 * other and return the rebuilt result. A step for one person carries no list of people, so it can
 * only be rebuilt from the configuration next to it.
 */
#include "core/settings/SettingsHistory.h"

SettingsHistory::Step SettingsHistory::stepFor(const AppConfig &config,
                                               std::optional<qint64> onlyPerson) {
    Step step{config, std::nullopt};
    if (onlyPerson && *onlyPerson >= 0 && *onlyPerson < config.contacts.size()) {
        step.person = std::make_pair(*onlyPerson, config.contacts.at(*onlyPerson));
        // Lets go of the shared list, which this step would otherwise keep alive once the current
        // one changes.
        step.config.contacts = {};
    }
    return step;
}

AppConfig SettingsHistory::apply(Step step, const AppConfig &current) {
    if (!step.person)
        return std::move(step.config);
    AppConfig config = std::move(step.config);
    config.contacts = current.contacts;
    if (step.person->first < config.contacts.size())
        config.contacts[step.person->first] = std::move(step.person->second);
    return config;
}

void SettingsHistory::record(const AppConfig &before, const QString &mergeKey,
                             std::optional<qint64> onlyPerson) {
    // Comes before the merge check, so typing on in the same field also drops the redo steps.
    m_redo.clear();
    if (!mergeKey.isEmpty() && mergeKey == m_lastKey && !m_undo.isEmpty())
        return; // the step already holds the configuration before the first key
    m_lastKey = mergeKey;
    m_undo.append(stepFor(before, onlyPerson));
    if (m_undo.size() > depth)
        m_undo.removeFirst();
    // The newest step stays even when it alone exceeds the budget, so the last change can still be
    // undone.
    while (m_undo.size() > 1 && heldRecords() > recordBudget)
        m_undo.removeFirst();
}

qsizetype SettingsHistory::heldRecords() const {
    qsizetype held = 0;
    for (qsizetype i = 0; i < m_undo.size(); ++i) {
        const AppConfig &step = m_undo.at(i).config;
        const AppConfig *next = i + 1 < m_undo.size() ? &m_undo.at(i + 1).config : nullptr;
        if (m_undo.at(i).person)
            held += 1;
        else if (!next || !step.contacts.isSharedWith(next->contacts))
            held += step.contacts.size();
        if (!next || !step.groups.isSharedWith(next->groups))
            held += step.groups.size();
        if (!next || !step.defaultActions.isSharedWith(next->defaultActions))
            held += step.defaultActions.size();
    }
    return held;
}

std::optional<AppConfig> SettingsHistory::undo(const AppConfig &current) {
    if (m_undo.isEmpty())
        return std::nullopt;
    // Typing after an undo must start a new step, not merge into an older one.
    m_lastKey.clear();
    Step step = m_undo.takeLast();
    const std::optional<qint64> person =
        step.person ? std::optional<qint64>(step.person->first) : std::nullopt;
    // The opposite step covers the same person, so it stays as small as the one taken.
    m_redo.append(stepFor(current, person));
    return apply(std::move(step), current);
}

std::optional<AppConfig> SettingsHistory::redo(const AppConfig &current) {
    if (m_redo.isEmpty())
        return std::nullopt;
    m_lastKey.clear();
    Step step = m_redo.takeLast();
    const std::optional<qint64> person =
        step.person ? std::optional<qint64>(step.person->first) : std::nullopt;
    m_undo.append(stepFor(current, person));
    return apply(std::move(step), current);
}

void SettingsHistory::clear() {
    m_undo.clear();
    m_redo.clear();
    m_lastKey.clear();
}
