#include "PostedEvents.h"
#include "core/modules/ThreadedAddressBook.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace {

// A reader that blocks until the test lets it go, and notes the thread it ran on.
class GatedReader final : public AddressBookReader {
public:
    // Starts with no permits, so readAll blocks until a test calls release.
    QSemaphore gate;
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    std::atomic<Qt::HANDLE> thread{nullptr};
    // Plain data, unlike the atomics around it: set it before load, because the worker copies it
    // once the gate opens.
    AddressBookResult result;

    AddressBookResult readAll() override {
        thread = QThread::currentThreadId();
        ++started;
        gate.acquire();
        ++finished;
        return result;
    }
};

AddressCard card(const QString &given, const QString &email) {
    AddressCard c;
    c.givenName = given;
    c.emails = {email};
    return c;
}

} // namespace

class TestThreadedAddressBook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsOnAWorkerAndAnswersOnTheCallersThread() {
        auto reader = std::make_shared<GatedReader>();
        reader->result.cards = {card("Ann", "ann@x"), card("Bo", "bo@x")};
        // The time-out is far longer than the test's own waits, so the one answer has to come from
        // the reader.
        ThreadedAddressBook book(reader, 60000);
        QObject context;
        QList<AddressBookResult> answers;
        Qt::HANDLE answeredOn = nullptr;
        book.load(&context, [&](const AddressBookResult &r) {
            answers << r;
            answeredOn = QThread::currentThreadId();
        });
        // The caller is not blocked while the reader works.
        QTRY_COMPARE(reader->started.load(), 1);
        QVERIFY(answers.isEmpty());
        QVERIFY(reader->thread.load() != QThread::currentThreadId());

        reader->gate.release();
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answeredOn, QThread::currentThreadId());
        QVERIFY(!answers.first().refusal);
        QCOMPARE(answers.first().cards, reader->result.cards);
    }

    void aStuckReaderTimesOutAndItsLateAnswerIsDropped() {
        auto reader = std::make_shared<GatedReader>();
        reader->result.cards = {card("Late", "late@x")};
        ThreadedAddressBook book(reader, 300);
        QObject context;
        QList<AddressBookResult> answers;
        book.load(&context, [&](const AddressBookResult &r) { answers << r; });
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answers.first().refusal, std::optional(AddressBookRefusal::NotAnswering));
        QVERIFY(answers.first().cards.isEmpty());

        reader->gate.release();
        // The worker lets go of the reader once it has sent its late answer, to be dropped.
        QTRY_COMPARE(reader.use_count(), 2); // here and in the book
        QVERIFY(handlePostedEvents());
        QCOMPARE(answers.size(), 1);
    }

    void aCallerThatIsGoneHearsNothing() {
        auto reader = std::make_shared<GatedReader>();
        int answers = 0;
        {
            ThreadedAddressBook book(reader, 200);
            auto context = std::make_unique<QObject>();
            book.load(context.get(), [&](const AddressBookResult &) { ++answers; });
            QTRY_COMPARE(reader->started.load(), 1);
        } // the sheet and the book go away while the reader still works
        // A timer started after the book's time-out, as long, runs after it.
        bool timedOut = false;
        QTimer::singleShot(200, [&timedOut] { timedOut = true; });
        QTRY_VERIFY(timedOut);
        reader->gate.release();
        QTRY_COMPARE(reader.use_count(), 1); // the worker is done with it, its answer sent
        QVERIFY(handlePostedEvents());
        QCOMPARE(answers, 0);
    }

    void aRefusalComesThrough() {
        auto reader = std::make_shared<GatedReader>();
        reader->result.refusal = AddressBookRefusal::Unavailable;
        // The semaphore keeps this permit, so the later acquire passes without waiting.
        reader->gate.release();
        ThreadedAddressBook book(reader);
        QObject context;
        std::optional<AddressBookResult> answer;
        book.load(&context, [&](const AddressBookResult &r) { answer = r; });
        QTRY_VERIFY(answer);
        QCOMPARE(answer->refusal, std::optional(AddressBookRefusal::Unavailable));
    }
};

QTEST_GUILESS_MAIN(TestThreadedAddressBook)
#include "tst_ThreadedAddressBook.moc"
