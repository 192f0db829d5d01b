/*
 * Asks a ThreadedAddressBook over a ModuleAddressBookReader for its cards where the service cannot
 * be reached, and checks that a refusal without cards comes back. Both cases go through load(),
 * which turns the callback into a plain return value by running the event loop until the answer is
 * there; an empty optional means that none came in time.
 */
#include "core/modules/ModuleAddressBookReader.h"
#include "core/modules/ThreadedAddressBook.h"

#include <QElapsedTimer>
#include <QTest>

// Desktops without the address-book service: the picker hears why at once, and never hangs.
class TestEdsUnavailable : public QObject {
    Q_OBJECT

    static std::optional<AddressBookResult> load(qint64 *elapsedMs) {
        ThreadedAddressBook book(std::make_shared<ModuleAddressBookReader>(HAILSTAND_EDS_MODULE));
        QObject context;
        std::optional<AddressBookResult> answer;
        QElapsedTimer clock;
        clock.start();
        book.load(&context, [&](const AddressBookResult &result) { answer = result; });
        // Well past the book's own time-out: the answer must come by then in any case.
        (void)QTest::qWaitFor([&] { return answer.has_value(); },
                              ThreadedAddressBook::defaultTimeoutMs + 10000);
        *elapsedMs = clock.elapsed();
        return answer;
    }

private Q_SLOTS:
    void noSessionBus() {
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/hailstand-bus");
        qint64 elapsed = 0;
        const std::optional<AddressBookResult> answer = load(&elapsed);
        // Put back before the checks: a failing QVERIFY returns at once and would leave the next
        // case on the dead address.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        QVERIFY(answer);
        QCOMPARE(answer->refusal, std::optional(AddressBookRefusal::Unavailable));
        QVERIFY(answer->cards.isEmpty());
    }

    void busWithoutTheServices() {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
                 "run through tests/support/private-session");
        qint64 elapsed = 0;
        const std::optional<AddressBookResult> answer = load(&elapsed);
        QVERIFY2(answer, "no answer: the picker would wait for ever");
        // Which refusal it is stays open here, unlike in noSessionBus().
        QVERIFY(answer->refusal);
        QVERIFY(answer->cards.isEmpty());
        qInfo("refused after %lld ms", elapsed);
    }
};

QTEST_GUILESS_MAIN(TestEdsUnavailable)
#include "tst_EdsUnavailable.moc"
