/*
 * Keeps jobs with absolute due times on a virtual timeline and runs them one by one, moving the
 * linked clock before each.
 */
#include "platform/fake/ManualScheduler.h"

#include "platform/fake/FixedClock.h"

#include <algorithm>

void ManualScheduler::after(qint64 ms, QObject *context, std::function<void()> work) {
    m_delays.append(ms);
    m_jobs.append(Job{m_now + std::max<qint64>(ms, 0), m_nextOrder++, QPointer<QObject>(context),
                      context != nullptr, std::move(work)});
}

void ManualScheduler::moveTo(qint64 t) {
    if (m_clock && t != m_now)
        m_clock->advance(t - m_now);
    m_now = t;
}

void ManualScheduler::advance(qint64 ms) {
    const qint64 end = m_now + ms;
    for (;;) {
        const auto next =
            std::min_element(m_jobs.begin(), m_jobs.end(), [](const Job &a, const Job &b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
        if (next == m_jobs.end() || next->due > end)
            break;
        // The job leaves the list before it runs, because its work may call after and change the
        // list.
        Job job = std::move(*next);
        m_jobs.erase(next);
        moveTo(std::max(job.due, m_now));
        if (!job.hadContext || job.context)
            job.work();
    }
    moveTo(end);
}

void ManualScheduler::runAll() {
    while (!m_jobs.isEmpty()) {
        // With the time at 10 and jobs due at 15 and 40, this advances by 30; work requested
        // meanwhile for later than 40 takes another round.
        qint64 last = m_now;
        for (const Job &job : std::as_const(m_jobs))
            last = std::max(last, job.due);
        advance(last - m_now);
    }
}
