/*
 * Keeps the entries in one reference-counted block: a header, then the entries sorted by key.
 * Lookups go through the binary search in lowerBound(). Changes go through rebuild(), which fills
 * a new block and lets go of the old one, so a block shared with other maps is not altered under
 * them.
 */
#include "core/config/InfoMap.h"

#include <QStringList>
#include <algorithm>
#include <new>

InfoMap::InfoMap(std::initializer_list<Entry> entries) {
    for (const Entry &entry : entries)
        insert(entry.first, entry.second);
}

InfoMap::InfoMap(const InfoMap &other)
    : m_d(other.m_d) {
    // Relaxed order is enough: `other` holds a reference during the copy, so the count cannot
    // reach zero meanwhile.
    if (m_d)
        m_d->ref.fetch_add(1, std::memory_order_relaxed);
}

InfoMap &InfoMap::operator=(const InfoMap &other) {
    // Copying before the swap keeps self-assignment harmless; `copy` then releases the old block.
    InfoMap copy(other);
    std::swap(m_d, copy.m_d);
    return *this;
}

InfoMap::~InfoMap() {
    release(m_d);
}

void InfoMap::release(Data *d) {
    // fetch_sub gives the count before the subtraction, so 1 means this was the last holder.
    // Acquire-release order makes the other holders' use of the block end before it is destroyed
    // here.
    if (!d || d->ref.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    auto *entries = reinterpret_cast<Entry *>(d + 1);
    std::destroy_n(entries, d->size);
    d->~Data();
    ::operator delete(d);
}

const InfoMap::Entry *InfoMap::entries() const {
    return m_d ? reinterpret_cast<const Entry *>(m_d + 1) : nullptr;
}

bool operator==(const InfoMap &a, const InfoMap &b) {
    return a.m_d == b.m_d ||
           std::equal(a.entries(), a.entries() + a.size(), b.entries(), b.entries() + b.size());
}

// Answers size() when every key sorts before `key`, so callers check the index before they compare
// the key found there.
qsizetype InfoMap::lowerBound(const QString &key) const {
    const Entry *const first = entries();
    const Entry *const at = std::lower_bound(
        first, first + size(), key, [](const Entry &e, const QString &k) { return e.first < k; });
    return at - first;
}

bool InfoMap::contains(const QString &key) const {
    const qsizetype i = lowerBound(key);
    return i < size() && entries()[i].first == key;
}

QString InfoMap::value(const QString &key, const QString &fallback) const {
    const qsizetype i = lowerBound(key);
    return i < size() && entries()[i].first == key ? entries()[i].second : fallback;
}

QStringList InfoMap::keys() const {
    QStringList result;
    result.reserve(size());
    for (auto it = cbegin(); it != cend(); ++it)
        result.append(it.key());
    return result;
}

void InfoMap::rebuild(qsizetype at, const Entry *inserted, qsizetype resumeAt) {
    const Entry *const old = entries();
    // With three entries, replacing the one at 1 counts 1 + 1 + (3 - 2) = 3, and removing it
    // counts 1 + 0 + (3 - 2) = 2. A count of 0 leaves the pointer null.
    const qsizetype count = at + (inserted ? 1 : 0) + (size() - resumeAt);
    Data *d = nullptr;
    if (count > 0) {
        void *block = ::operator new(sizeof(Data) + size_t(count) * sizeof(Entry));
        d = new (block) Data{{1}, count};
        auto *to = reinterpret_cast<Entry *>(d + 1);
        to = std::uninitialized_copy(old, old + at, to);
        if (inserted)
            to = std::uninitialized_copy(inserted, inserted + 1, to);
        std::uninitialized_copy(old + resumeAt, old + size(), to);
    }
    // Last, because the copies above read from the old block.
    release(std::exchange(m_d, d));
}

void InfoMap::insert(const QString &key, const QString &value) {
    const qsizetype i = lowerBound(key);
    const Entry entry(key, value);
    const bool known = i < size() && entries()[i].first == key;
    // A new array even for a new value: maps are made once and rarely change, and others may
    // share this one.
    rebuild(i, &entry, known ? i + 1 : i);
}

qsizetype InfoMap::remove(const QString &key) {
    const qsizetype i = lowerBound(key);
    if (i >= size() || entries()[i].first != key)
        return 0;
    rebuild(i, nullptr, i + 1);
    return 1;
}

InfoMap::const_iterator InfoMap::erase(const_iterator it) {
    // The index is taken first, since rebuild() may free the array `it` points into. `it` must be
    // on an entry of this map, not at its end.
    const qsizetype i = it.m_entry - entries();
    rebuild(i, nullptr, i + 1);
    return const_iterator(entries() + i);
}
