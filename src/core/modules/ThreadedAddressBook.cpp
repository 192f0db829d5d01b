#include "core/modules/ThreadedAddressBook.h"

#include <QPointer>
#include <QTimer>
#include <thread>

namespace {

// One reading, living on the caller's thread. The worker only emits `read` on it; the job
// answers once (with the cards or the time-out) and deletes itself when the worker is done.
class LoadJob final : public QObject {
    Q_OBJECT

public:
    LoadJob(QObject *context, AddressBook::Done done)
        : m_context(context)
        , m_done(std::move(done)) {
        connect(this, &LoadJob::read, this, &LoadJob::finish, Qt::QueuedConnection);
    }

    void answer(const AddressBookResult &result) {
        if (m_answered)
            return;
        m_answered = true;
        if (m_context)
            m_done(result);
    }

Q_SIGNALS:
    void read(const AddressBookResult &result);

private:
    void finish(const AddressBookResult &result) {
        answer(result);
        deleteLater();
    }

    QPointer<QObject> m_context;
    AddressBook::Done m_done;
    bool m_answered = false;
};

} // namespace

ThreadedAddressBook::ThreadedAddressBook(std::shared_ptr<AddressBookReader> reader, int timeoutMs)
    : m_reader(std::move(reader))
    , m_timeoutMs(timeoutMs) {}

void ThreadedAddressBook::load(QObject *context, Done done) {
    auto *job = new LoadJob(context, std::move(done));
    job->moveToThread(context->thread());
    QTimer::singleShot(m_timeoutMs, job, [job] {
        job->answer(AddressBookResult{AddressBookRefusal::NotAnswering, {}});
    });
    // Detached: a reader stuck in a service start cannot be interrupted, and the caller must not
    // wait for it. It keeps the reader alive through the shared pointer.
    std::thread([reader = m_reader, job] { Q_EMIT job->read(reader->readAll()); }).detach();
}

#include "ThreadedAddressBook.moc"
