/*
 * Holds one time that now returns unchanged until set replaces it or advance shifts it, backwards
 * if the milliseconds are negative.
 */
#pragma once

#include "core/ports/Clock.h"

// A clock that says whatever the test sets.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime now = QDateTime(QDate(2025, 3, 4), QTime(9, 0)))
        : m_now(std::move(now)) {}

    QDateTime now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }
    void advance(qint64 ms) { m_now = m_now.addMSecs(ms); }

private:
    QDateTime m_now;
};
