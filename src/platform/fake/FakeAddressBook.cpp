/*
 * Queues each load with its context and callback, then answers the queue through zero-delay
 * timers, so that no callback runs inside load or finish.
 */
#include "platform/fake/FakeAddressBook.h"

#include <QTimer>

void FakeAddressBook::load(QObject *context, Done done) {
    ++m_loads;
    m_waiting.append(Waiting{context, std::move(done)});
    if (answerAtOnce)
        finish();
}

void FakeAddressBook::finish() {
    const QList<Waiting> waiting = std::exchange(m_waiting, {});
    for (const Waiting &w : waiting) {
        if (!w.context)
            continue;
        QTimer::singleShot(0, w.context.data(), [done = w.done, answer = result] { done(answer); });
    }
}
