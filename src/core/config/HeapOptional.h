#pragma once

#include <memory>
#include <optional>
#include <utility>

// An optional value kept on the heap, with std::optional's ways: the size of a pointer while
// absent, for what records rarely have (a person's own actions), so that ten thousand people
// without it do not each carry room for it.
template <typename T> class HeapOptional {
public:
    HeapOptional() = default;
    HeapOptional(std::nullopt_t) {}
    HeapOptional(T value)
        : m_value(std::make_unique<T>(std::move(value))) {}
    HeapOptional(std::optional<T> value)
        : m_value(value ? std::make_unique<T>(std::move(*value)) : nullptr) {}
    HeapOptional(const HeapOptional &other)
        : m_value(other ? std::make_unique<T>(*other) : nullptr) {}
    HeapOptional(HeapOptional &&) noexcept = default;
    HeapOptional &operator=(const HeapOptional &other) {
        if (this != &other)
            m_value = other ? std::make_unique<T>(*other) : nullptr;
        return *this;
    }
    HeapOptional &operator=(HeapOptional &&) noexcept = default;
    ~HeapOptional() = default;

    bool has_value() const { return m_value != nullptr; }
    explicit operator bool() const { return has_value(); }
    T &operator*() { return *m_value; }
    const T &operator*() const { return *m_value; }
    T *operator->() { return m_value.get(); }
    const T *operator->() const { return m_value.get(); }
    T value_or(T fallback) const { return m_value ? *m_value : std::move(fallback); }
    void reset() { m_value.reset(); }

    friend bool operator==(const HeapOptional &a, const HeapOptional &b) {
        return a.has_value() == b.has_value() && (!a || *a == *b);
    }
    friend bool operator==(const HeapOptional &a, std::nullopt_t) { return !a; }

private:
    std::unique_ptr<T> m_value;
};
