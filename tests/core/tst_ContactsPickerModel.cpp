/*
 * Checks the model behind a sheet that offers people to add, from the start of loading to the
 * chosen contacts. Candidates come from an address book that answers later, from cards handed over
 * directly, or from a file read on a worker thread. In these cases the model leaves out configured
 * people and ends in a status that tells what to show. Search and ticks are kept apart, so hiding
 * a candidate does not untick it. The last tests destroy the receiver before its answer arrives,
 * which must then go unheard.
 */
#include "PostedEvents.h"
#include "core/contacts/BackgroundTask.h"
#include "core/contacts/ContactsPickerModel.h"
#include "platform/fake/FakeAddressBook.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QThreadPool>

namespace {

// An empty email still makes a list with one entry, which is how a row below gets a card without a
// usable address.
AddressCard card(const QString &given, const QString &family, const QString &email,
                 const QString &title = {}) {
    AddressCard c;
    c.givenName = given;
    c.familyName = family;
    c.emails = {email};
    c.title = title;
    return c;
}

QStringList names(const QList<Contact> &people) {
    QStringList result;
    for (const Contact &p : people)
        result << p.name;
    return result;
}

using Status = ContactsPickerModel::Status;

} // namespace

// Needed for the CardFile column of the file test.
Q_DECLARE_METATYPE(CardFile)

class TestContactsPickerModel : public QObject {
    Q_OBJECT

    FakeAddressBook m_book;

    // An empty first member means the address book did not refuse.
    void answerWith(const QList<AddressCard> &cards) {
        m_book.result = AddressBookResult{std::nullopt, cards};
    }

private Q_SLOTS:
    // QtTest runs this before each test and each data row. A new fake also resets the load count,
    // the pending requests and answerAtOnce, so one test's settings do not reach the next.
    void init() {
        m_book = FakeAddressBook();
        // Delivered out of name order and with one address in capitals, so that sorting and
        // matching in any case have work to do.
        answerWith({card("Zoe", "Ray", "zoe@x.org", "Nurse"), card("Ann", "Lee", "ann@x.org"),
                    card("Kay", "Known", "KAY@x.org"), card("Bo", "Ek", "bo@y.org")});
    }

    void loadsWhileTheSheetWaits() {
        // Holds the answer back until finish(), which gives the test time to look at the loading
        // state.
        m_book.answerAtOnce = false;
        ContactsPickerModel model({Contact("Kay", "kay@x.org")}, QLocale::c());
        // Attached before load(), so the single signal counted below covers the whole way from the
        // request to Ready.
        QSignalSpy status(&model, &ContactsPickerModel::statusChanged);
        model.load(m_book);
        QCOMPARE(model.status(), Status::Loading);
        QVERIFY(model.all().isEmpty());
        QVERIFY(!model.canAdd());

        m_book.finish();
        // Runs the event loop until the status changes, because the answer need not be handled
        // inside finish().
        QTRY_COMPARE(model.status(), Status::Ready);
        QCOMPARE(status.count(), 1);
        QCOMPARE(names(model.all()), QStringList({"Ann Lee", "Bo Ek", "Zoe Ray"}));
        QCOMPARE(m_book.loadCount(), 1);
    }

    void ticksSurviveTheSearchAndAddKeepsListOrder() {
        ContactsPickerModel model({}, QLocale::c());
        model.load(m_book);
        QTRY_COMPARE(model.status(), Status::Ready);
        const QList<Contact> all = model.all(); // Ann, Bo, Kay, Zoe

        // Ticked in the order Zoe, Ann, Bo, with Bo taken back. The two left must come out as Ann,
        // Zoe, in list order and not in the order of ticking.
        model.setChosen(all[3], true);
        model.setChosen(all[0], true);
        model.setChosen(all[1], true);
        model.setChosen(all[1], false);
        QCOMPARE(model.chosenCount(), 2);
        QVERIFY(model.canAdd());

        // A search over the middle of an address hides Ann and Zoe; their ticks stay.
        model.setSearch("@Y.or");
        QCOMPARE(names(model.filtered()), QStringList{"Bo Ek"});
        QVERIFY(model.isChosen(all[0]));
        // Asked while the search shows only Bo, so the chosen people are gathered from the whole
        // list and not from the filtered one.
        QCOMPARE(names(model.chosenPeople()), QStringList({"Ann Lee", "Zoe Ray"}));
        QCOMPARE(model.chosenPeople()[1].field("title"), QStringLiteral("Nurse"));

        // Nothing matches: still a list, not a status text.
        model.setSearch("nobody");
        QVERIFY(model.filtered().isEmpty());
        QCOMPARE(model.status(), Status::Ready);
    }

    // "Select all" ticks what the search shows, in one announcement, and leaves the ticks of
    // hidden candidates as they were.
    void tickingEveryShownCandidate() {
        ContactsPickerModel model({}, QLocale::c());
        model.load(m_book);
        QTRY_COMPARE(model.status(), Status::Ready);
        const QList<Contact> all = model.all(); // Ann, Bo, Kay, Zoe
        // Attached after loading, so it counts only the changes made below.
        QSignalSpy announced(&model, &ContactsPickerModel::chosenChanged);
        QCOMPARE(model.shownTicks(), ContactsPickerModel::ShownTicks::None);

        model.setSearch("@x.org"); // hides Bo
        model.setShownChosen(true);
        // Three candidates were ticked by the call, but listeners hear of it once.
        QCOMPARE(announced.count(), 1);
        QCOMPARE(names(model.chosenPeople()), (QStringList{"Ann Lee", "Kay Known", "Zoe Ray"}));
        QCOMPARE(model.shownTicks(), ContactsPickerModel::ShownTicks::All);
        // All shown candidates are ticked already, and a call that changes nothing must stay
        // silent.
        model.setShownChosen(true); // nothing new
        QCOMPARE(announced.count(), 1);

        model.setSearch("");
        // With the search cleared Bo is back and unticked, so three of four are ticked and the
        // state drops from All to Some.
        QCOMPARE(model.shownTicks(), ContactsPickerModel::ShownTicks::Some);
        model.setSearch("a"); // Ann, Kay, Zoe Ray
        model.setChosen(all[1], true);
        model.setShownChosen(false);
        QCOMPARE(names(model.chosenPeople()), QStringList{"Bo Ek"});
        model.setSearch("nobody"); // nothing shown: nothing to tick
        // Bo is still ticked but not shown. With an empty list it would also be true that every
        // shown candidate is ticked, so this case has to be None and not All.
        QCOMPARE(model.shownTicks(), ContactsPickerModel::ShownTicks::None);
    }

    // Two kinds of outcome: the book answered but left nobody to offer (NoneNew), or it refused
    // and the reason is kept (Refused). Enums are stored as int so that -1 can stand for no
    // reason.
    void statusWhenThereIsNothingToOffer_data() {
        QTest::addColumn<AddressBookResult>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("refusal"); // -1: none

        QTest::newRow("all configured already")
            << AddressBookResult{std::nullopt, {card("Kay", "Known", "kay@X.org")}}
            << int(Status::NoneNew) << -1;
        // The only address is empty, so the card yields no contact. The status is the same as when
        // everyone is configured already.
        QTest::newRow("no usable address")
            << AddressBookResult{std::nullopt, {card("Pat", "", "")}} << int(Status::NoneNew) << -1;
        QTest::newRow("service missing")
            << AddressBookResult{AddressBookRefusal::Unavailable, {}} << int(Status::Refused)
            << int(AddressBookRefusal::Unavailable);
        QTest::newRow("service hung")
            << AddressBookResult{AddressBookRefusal::NotAnswering, {}} << int(Status::Refused)
            << int(AddressBookRefusal::NotAnswering);
    }

    void statusWhenThereIsNothingToOffer() {
        QFETCH(AddressBookResult, answer);
        QFETCH(int, status);
        QFETCH(int, refusal);
        // Replaces the cards set in init(), and must do so before load(), as the fake answers at
        // once here.
        m_book.result = answer;
        ContactsPickerModel model({Contact("Kay", "kay@x.org")}, QLocale::c());
        model.load(m_book);
        QTRY_COMPARE(int(model.status()), status);
        QCOMPARE(model.refusal().has_value(), refusal >= 0);
        // The reason is read only in rows that expect one; in the others the optional is empty.
        if (refusal >= 0)
            QCOMPARE(int(*model.refusal()), refusal);
        QVERIFY(model.all().isEmpty());
        QVERIFY(!model.canAdd());
        QVERIFY(model.chosenPeople().isEmpty());
    }

    // No event loop runs between the call and the checks, so the model must be Ready when
    // loadCards() returns. Ann is configured, and the second Cy repeats an address, which leaves
    // one person.
    void cardsOfAFileAreOfferedAtOnce() {
        ContactsPickerModel model({Contact("Ann", "ann@x.org")}, QLocale::c());
        model.loadCards({card("Ann", "Lee", "ANN@x.org"), card("Cy", "", "cy@x.org"),
                         card("Cy", "Again", "cy@X.org")});
        QCOMPARE(model.status(), Status::Ready);
        QCOMPARE(names(model.all()), QStringList{"Cy"});
    }

    // A file is read on a worker thread while the sheet says it is loading; the answer, cards
    // or the reason there are none, arrives on the sheet's thread.
    void aFileIsReadOffTheWindowsThread_data() {
        QTest::addColumn<CardFile>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("read") << CardFile{{card("Cy", "", "cy@x.org"),
                                           card("Ann", "", "ann@x.org")},
                                          {}}
                              << int(Status::Ready) << QStringList{"Cy"};
        QTest::newRow("nobody new") << CardFile{{card("Ann", "", "ann@x.org")}, {}}
                                    << int(Status::NoneNew) << QStringList{};
        // A file that could not be read has a status of its own and is not reported as NoneNew.
        // The reason text is compared in the test below, where it must be empty for the readable
        // files.
        QTest::newRow("unreadable")
            << CardFile::failed("The file is empty.") << int(Status::Unreadable) << QStringList{};
    }

    void aFileIsReadOffTheWindowsThread() {
        QFETCH(CardFile, file);
        QFETCH(int, status);
        QFETCH(QStringList, offered);
        ContactsPickerModel model({Contact("Ann", "ann@x.org")}, QLocale::c());
        // Starts at zero, so the worker blocks in acquire() until release(). This makes the check
        // for Loading certain instead of a race with a fast read.
        QSemaphore reading;
        QThread *readOn = nullptr;
        model.loadFile([&] {
            readOn = QThread::currentThread();
            reading.acquire(); // until the test has seen the sheet wait
            return file;
        });
        QCOMPARE(model.status(), Status::Loading);
        reading.release();
        QTRY_COMPARE(int(model.status()), status);
        // Two checks in one: the reader did run, and on a thread other than the test's. The
        // pointer is read only after the final status, when the reader has returned.
        QVERIFY(readOn && readOn != QThread::currentThread());
        QCOMPARE(names(model.all()), offered);
        QCOMPARE(model.failure(), file.failure);
    }

    void aTaskForAClosedSheetEndsUnheard() {
        bool worked = false;
        bool answered = false;
        QSemaphore working;
        {
            // Lives only in this inner block, so it is destroyed while the work still waits on the
            // semaphore.
            QObject sheet;
            BackgroundTask::run(
                &sheet,
                [&] {
                    working.acquire();
                    worked = true;
                },
                [&] { answered = true; });
        }
        // Released only after the sheet is gone, which fixes the order: receiver destroyed first,
        // work finished second.
        working.release();
        // The work runs in the global thread pool. The limit of 60000 ms keeps a stuck task from
        // hanging the test for good.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        // Delivers what the worker may have posted, so that an answer still on its way would be
        // caught. Deferred deletions are asked for by type, because the plain call can leave them
        // waiting when no event loop runs.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closing the sheet does not cancel the work; it only drops the answer.
        QVERIFY(worked);
        QVERIFY(!answered);
    }

    void aPickerClosedBeforeTheAnswerHearsNothing() {
        m_book.answerAtOnce = false;
        {
            // Destroyed with its request still open, so finish() below answers a model that no
            // longer exists.
            ContactsPickerModel model({}, QLocale::c());
            model.load(m_book);
        }
        m_book.finish();
        QVERIFY(handlePostedEvents()); // the answer has come by now; nothing is left to crash on
        QCOMPARE(m_book.pending(), 0);
    }
};

QTEST_GUILESS_MAIN(TestContactsPickerModel)
#include "tst_ContactsPickerModel.moc"
