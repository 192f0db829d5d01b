#pragma once

#include <QList>
#include <QString>
#include <atomic>
#include <initializer_list>
#include <utility>

// A person's further details by key ("title", "department"), kept sorted by key like a QMap
// but in one small array: a person has two or three of them, and ten thousand maps of nodes
// took three times the memory. The array is shared among copies until one of them changes, and
// the map itself is one pointer.
class InfoMap {
public:
    using Entry = std::pair<QString, QString>;

    // An entry seen through an iterator, with QMap's names.
    class const_iterator {
    public:
        using difference_type = qsizetype;
        using value_type = QString;
        using pointer = const QString *;
        using reference = const QString &;
        using iterator_category = std::forward_iterator_tag;

        const_iterator() = default;
        const QString &key() const { return m_entry->first; }
        const QString &value() const { return m_entry->second; }
        const QString &operator*() const { return value(); }
        const_iterator &operator++() {
            ++m_entry;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++m_entry;
            return before;
        }
        friend bool operator==(const const_iterator &, const const_iterator &) = default;

    private:
        friend class InfoMap;
        explicit const_iterator(const Entry *entry)
            : m_entry(entry) {}
        const Entry *m_entry = nullptr;
    };
    using iterator = const_iterator;

    InfoMap() = default;
    // Later entries win over earlier ones with the same key.
    InfoMap(std::initializer_list<Entry> entries);
    InfoMap(const InfoMap &other);
    InfoMap(InfoMap &&other) noexcept
        : m_d(std::exchange(other.m_d, nullptr)) {}
    InfoMap &operator=(const InfoMap &other);
    InfoMap &operator=(InfoMap &&other) noexcept {
        std::swap(m_d, other.m_d);
        return *this;
    }
    ~InfoMap();

    qsizetype size() const { return m_d ? m_d->size : 0; }
    bool isEmpty() const { return size() == 0; }
    bool contains(const QString &key) const;
    QString value(const QString &key, const QString &fallback = QString()) const;
    QStringList keys() const;

    // Sets the value of `key`, adding it in key order when it is new.
    void insert(const QString &key, const QString &value);
    // Removes `key`; answers how many entries went (0 or 1).
    qsizetype remove(const QString &key);
    // Removes the entry at `it`; answers the one after it.
    const_iterator erase(const_iterator it);

    const_iterator cbegin() const { return const_iterator(entries()); }
    const_iterator cend() const { return const_iterator(entries() + size()); }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }

    friend bool operator==(const InfoMap &a, const InfoMap &b);

private:
    // The entries, in one block after this header.
    struct Data {
        std::atomic<int> ref;
        qsizetype size;
    };
    static_assert(sizeof(Data) % alignof(Entry) == 0);

    const Entry *entries() const;
    // The first entry whose key is not before `key`.
    qsizetype lowerBound(const QString &key) const;
    // Puts in a new array: the entries before `at`, then `inserted` (when given), then those from
    // `resumeAt` on.
    void rebuild(qsizetype at, const Entry *inserted, qsizetype resumeAt);
    static void release(Data *d);

    Data *m_d = nullptr; // null while empty
};
