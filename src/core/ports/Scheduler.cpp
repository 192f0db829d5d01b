#include "core/ports/Scheduler.h"

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>

void TimerScheduler::after(qint64 ms, QObject *context, std::function<void()> work) {
    // The context makes Qt drop the work together with its owner.
    // Qt's timers count in int milliseconds: a longer wait would wrap into a short one.
    const qint64 bounded = std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max());
    QTimer::singleShot(std::chrono::milliseconds(bounded), Qt::PreciseTimer, context,
                       std::move(work));
}
