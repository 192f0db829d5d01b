#include "core/contacts/BackgroundTask.h"

#include <QPointer>
#include <QThreadPool>

namespace {

// One task's end, living on the caller's thread until the worker reports.
class TaskEnd final : public QObject {
public:
    TaskEnd(QObject *context, std::function<void()> done)
        : m_context(context)
        , m_done(std::move(done)) {}

    void finish() {
        if (m_context)
            m_done();
        deleteLater();
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_done;
};

} // namespace

void BackgroundTask::run(QObject *context, std::function<void()> work, std::function<void()> done) {
    auto *end = new TaskEnd(context, std::move(done));
    end->moveToThread(context->thread());
    // The global pool is waited for when the application ends, so a task under way is never cut
    // off with its end still waiting for it.
    QThreadPool::globalInstance()->start([end, work = std::move(work)] {
        work();
        QMetaObject::invokeMethod(
            end, [end] { end->finish(); }, Qt::QueuedConnection);
    });
}
