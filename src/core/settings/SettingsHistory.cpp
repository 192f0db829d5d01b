#include "core/settings/SettingsHistory.h"

void SettingsHistory::record(const AppConfig &before, const QString &mergeKey) {
    m_redo.clear();
    if (!mergeKey.isEmpty() && mergeKey == m_lastKey && !m_undo.isEmpty())
        return; // the step already holds the configuration before the first key
    m_lastKey = mergeKey;
    m_undo.append(before);
    if (m_undo.size() > depth)
        m_undo.removeFirst();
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
