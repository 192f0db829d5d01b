#include "core/contacts/CardFileLoader.h"

#include <QPointer>
#include <QThreadPool>

namespace {

// One reading, living on the caller's thread until the worker hands it the result.
class FileJob final : public QObject {
public:
    FileJob(QObject *context, CardFileLoader::Done done)
        : m_context(context)
        , m_done(std::move(done)) {}

    void finish(const CardFile &file) {
        if (m_context)
            m_done(file);
        deleteLater();
    }

private:
    QPointer<QObject> m_context;
    CardFileLoader::Done m_done;
};

} // namespace

void CardFileLoader::load(QObject *context, Read read, Done done) {
    auto *job = new FileJob(context, std::move(done));
    job->moveToThread(context->thread());
    // The global pool is waited for when the application ends, so a reading under way is never
    // cut off with the job still waiting for it.
    QThreadPool::globalInstance()->start([job, read = std::move(read)] {
        CardFile file = read();
        QMetaObject::invokeMethod(
            job, [job, file = std::move(file)] { job->finish(file); }, Qt::QueuedConnection);
    });
}
