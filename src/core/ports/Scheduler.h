#pragma once

#include <QObject>
#include <functional>

// Work to be done later on the main thread. Tests replace it with a scheduler whose time they
// advance by hand.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    // Runs `work` once, `ms` milliseconds from now (at once when not positive), on the thread of
    // `context` — unless `context` has been destroyed by then, in which case it never runs.
    virtual void after(qint64 ms, QObject *context, std::function<void()> work) = 0;
};

// The real one, on Qt's timers.
class TimerScheduler final : public Scheduler {
public:
    void after(qint64 ms, QObject *context, std::function<void()> work) override;
};
