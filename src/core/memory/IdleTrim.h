#pragma once

#include <QObject>
#include <functional>

class Scheduler;

// Gives memory the program has freed back to the system, once, after a pause: a decode of the
// people frees megabytes that the allocator otherwise keeps resident. Never right after the
// work itself, when pages handed back would soon be faulted in again at a cost.
class IdleTrim : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 defaultPauseMs = 10000;

    // `busy` answers whether now is not the time (the pager is open): the trim then waits for
    // another pause.
    IdleTrim(Scheduler &scheduler, std::function<bool()> busy, qint64 pauseMs = defaultPauseMs,
             QObject *parent = nullptr);

    // Work has been done that may have freed memory: trim after the next pause.
    void poke();

    int trims() const { return m_trims; }

private:
    void due(quint64 poke);

    Scheduler &m_scheduler;
    std::function<bool()> m_busy;
    qint64 m_pauseMs;
    quint64 m_pokes = 0;
    int m_trims = 0;
};
