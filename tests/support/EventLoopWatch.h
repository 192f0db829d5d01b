#pragma once

#include <QElapsedTimer>
#include <QTimer>

// How long this thread's event loop went without a turn while watched — the longest the
// windows could not answer. A zero timer fires at every turn; the longest time between two of
// its firings is the longest stall.
class EventLoopWatch {
public:
    EventLoopWatch() {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer,
                         [this] { m_longestMs = std::max(m_longestMs, m_since.restart()); });
        restart();
        m_timer.start();
    }

    // Forgets the stalls seen so far.
    void restart() {
        m_longestMs = 0;
        m_since.start();
    }

    // The longest stall since the last restart, the one going on now included.
    qint64 longestMs() const { return std::max(m_longestMs, m_since.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longestMs = 0;
};
