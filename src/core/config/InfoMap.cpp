#include "config/InfoMap.h"

#include <QStringList>
#include <algorithm>

InfoMap::InfoMap(std::initializer_list<Entry> entries) {
    for (const Entry &entry : entries)
        insert(entry.first, entry.second);
}

qsizetype InfoMap::lowerBound(const QString &key) const {
    const auto at = std::lower_bound(m_entries.cbegin(), m_entries.cend(), key,
                                     [](const Entry &e, const QString &k) { return e.first < k; });
    return at - m_entries.cbegin();
}

bool InfoMap::contains(const QString &key) const {
    const qsizetype i = lowerBound(key);
    return i < m_entries.size() && m_entries.at(i).first == key;
}

QString InfoMap::value(const QString &key, const QString &fallback) const {
    const qsizetype i = lowerBound(key);
    return i < m_entries.size() && m_entries.at(i).first == key ? m_entries.at(i).second : fallback;
}

QStringList InfoMap::keys() const {
    QStringList result;
    result.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        result.append(e.first);
    return result;
}

void InfoMap::insert(const QString &key, const QString &value) {
    const qsizetype i = lowerBound(key);
    if (i < m_entries.size() && m_entries.at(i).first == key) {
        m_entries[i].second = value;
        return;
    }
    // Room for this entry alone: maps are made once and rarely grow.
    m_entries.reserve(m_entries.size() + 1);
    m_entries.insert(i, Entry(key, value));
}

qsizetype InfoMap::remove(const QString &key) {
    const qsizetype i = lowerBound(key);
    if (i >= m_entries.size() || m_entries.at(i).first != key)
        return 0;
    m_entries.remove(i);
    return 1;
}

InfoMap::const_iterator InfoMap::erase(const_iterator it) {
    const qsizetype i = it.m_entry - m_entries.constData();
    m_entries.remove(i);
    return const_iterator(m_entries.constData() + i);
}
