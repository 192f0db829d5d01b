#include "platform/Scheduler.h"

#include <QTimer>
#include <chrono>

void TimerScheduler::after(qint64 ms, QObject *context, std::function<void()> work) {
    // The context makes Qt drop the work together with its owner.
    QTimer::singleShot(std::chrono::milliseconds(std::max<qint64>(ms, 0)), Qt::PreciseTimer,
                       context, std::move(work));
}
