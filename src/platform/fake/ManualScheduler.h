#pragma once

#include "core/ports/Scheduler.h"

#include <QList>
#include <QPointer>

class FixedClock;

// A scheduler whose time moves only when the test says so. Work runs in order of its due time
// (then of its request); a clock handed in moves along with it, so that work sees the time it
// was due at.
class ManualScheduler final : public Scheduler {
public:
    explicit ManualScheduler(FixedClock *clock = nullptr)
        : m_clock(clock) {}

    void after(qint64 ms, QObject *context, std::function<void()> work) override;

    // Milliseconds advanced since creation.
    qint64 elapsed() const { return m_now; }
    // Work requested and not yet run or dropped.
    qsizetype pending() const { return m_jobs.size(); }
    // The delays asked for so far, in order of request.
    const QList<qint64> &requestedDelays() const { return m_delays; }

    // Moves time on by `ms`, running everything that falls due, including work requested by it.
    void advance(qint64 ms);
    // Moves time on until nothing is pending.
    void runAll();

private:
    struct Job {
        qint64 due;
        quint64 order;
        QPointer<QObject> context;
        bool hadContext;
        std::function<void()> work;
    };
    void moveTo(qint64 t);

    FixedClock *m_clock;
    qint64 m_now = 0;
    quint64 m_nextOrder = 0;
    QList<Job> m_jobs;
    QList<qint64> m_delays;
};
