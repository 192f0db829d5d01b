#include "core/settings/SettingsHistory.h"

void SettingsHistory::record(const AppConfig &before, const QString &mergeKey) {
    m_redo.clear();
    if (!mergeKey.isEmpty() && mergeKey == m_lastKey && !m_undo.isEmpty())
        return; // the step already holds the configuration before the first key
    m_lastKey = mergeKey;
    m_undo.append(before);
    if (m_undo.size() > depth)
        m_undo.removeFirst();
    while (m_undo.size() > 1 && heldRecords() > recordBudget)
        m_undo.removeFirst();
}

qsizetype SettingsHistory::heldRecords() const {
    qsizetype held = 0;
    for (qsizetype i = 0; i < m_undo.size(); ++i) {
        const AppConfig &step = m_undo.at(i);
        const AppConfig *next = i + 1 < m_undo.size() ? &m_undo.at(i + 1) : nullptr;
        if (!next || !step.contacts.isSharedWith(next->contacts))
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
    m_lastKey.clear();
    m_redo.append(current);
    return m_undo.takeLast();
}

std::optional<AppConfig> SettingsHistory::redo(const AppConfig &current) {
    if (m_redo.isEmpty())
        return std::nullopt;
    m_lastKey.clear();
    m_undo.append(current);
    return m_redo.takeLast();
}

void SettingsHistory::clear() {
    m_undo.clear();
    m_redo.clear();
    m_lastKey.clear();
}
