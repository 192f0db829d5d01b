#pragma once

#include <QTest>
#include <QTimer>

// For checks that something did NOT happen on this thread: returns once everything posted to
// the thread's event loop before the call (queued calls, zero timers, deferred deletes aside)
// has been handled, so that a queued reaction would have run by then. Posted events are handled
// in order, so a marker posted last runs last.
inline bool handlePostedEvents(int timeoutMs = 10000) {
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    return QTest::qWaitFor([&reached] { return reached; }, timeoutMs);
}
