#include "PostedEvents.h"
#include "core/modules/ModuleAddressBookReader.h"
#include "core/modules/ThreadedAddressBook.h"

#include <QElapsedTimer>
#include <QTest>
#include <atomic>

namespace {

// The real reader, telling the test when it is done at last.
class WatchedReader final : public AddressBookReader {
public:
    std::atomic<bool> done{false};

    AddressBookResult readAll() override {
        AddressBookResult result = m_reader.readAll();
        done = true;
        return result;
    }

private:
    ModuleAddressBookReader m_reader{HAILSTAND_EDS_MODULE};
};

} // namespace

// A desktop whose address-book services hang while starting: the picker stops waiting after a
// few seconds, long before the bus gives up on them.
class TestEdsNotAnswering : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stopsWaitingForAHungService() {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
                 "run through tests/support/private-session with hung address-book services");
        auto reader = std::make_shared<WatchedReader>();
        constexpr int timeoutMs = 2000;
        ThreadedAddressBook book(reader, timeoutMs);
        QObject context;
        QList<AddressBookResult> answers;
        QElapsedTimer clock;
        clock.start();
        book.load(&context, [&](const AddressBookResult &r) { answers << r; });

        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, timeoutMs + 5000);
        qInfo("gave up after %lld ms", clock.elapsed());
        QCOMPARE(answers.first().refusal, std::optional(AddressBookRefusal::NotAnswering));
        QVERIFY(!reader->done); // the service start is still hanging

        // The bus gives up in the end; the late answer is dropped.
        QTRY_VERIFY_WITH_TIMEOUT(reader->done, 60000);
        QTRY_COMPARE(reader.use_count(), 2); // the worker has sent its answer and let go
        QVERIFY(handlePostedEvents());
        QCOMPARE(answers.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestEdsNotAnswering)
#include "tst_EdsNotAnswering.moc"
