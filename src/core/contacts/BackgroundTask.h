#pragma once

#include <QObject>
#include <functional>

// Work that would hold up a window (reading and sorting a large contacts file) run on a worker
// thread, with its end heard back on the window's thread.
class BackgroundTask {
public:
    // Runs `work` on a worker thread, then `done` once on the thread of `context` — unless
    // `context` is destroyed first, in which case `done` never runs. `work` must not touch
    // objects of other threads; it hands its result over through what both lambdas share.
    static void run(QObject *context, std::function<void()> work, std::function<void()> done);
};
