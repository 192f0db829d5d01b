/*
 * Drives the Sponsor model with fakes in place of the network, the clock, the timer and the
 * desktop. A test gives the model its messages in one of two ways: use() parses JSON and applies
 * it directly, while fetch() lets the model request its feed and answers from a table of prepared
 * responses. The test then calls next(), pagerOpened(), pagerClosed() or open() and checks the
 * current message, the recorded requests and the opened addresses. The fixture is rebuilt for each
 * test and data row, so caps, stored hosts and recorded requests do not carry over.
 */
#include "PostedEvents.h"
#include "core/sponsor/Sponsor.h"
#include "core/sponsor/SponsorFeed.h"
#include "core/sponsor/SponsorImage.h"
#include "core/storage/UserDefaults.h"
#include "platform/fake/FakeHttpSession.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/ManualScheduler.h"
#include "platform/fake/RecordingDesktop.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace {
const QUrl kFeed(QStringLiteral("https://ads.example/feeds/hailstand/sponsor.json"));

// JSON written with single quotes, which read better inside C++ strings.
QByteArray json(const char *text) {
    // The swap hits each single quote in the text, so a message written this way cannot hold an
    // apostrophe.
    return QByteArray(text).replace('\'', '"');
}

// The year is fixed at 2025, which the weekday rows depend on: 1 May is a Thursday and 3 May a
// Saturday.
QDateTime utc(int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(2025, month, day), QTime(hour, minute), QTimeZone::utc());
}
} // namespace

// The data table of the failed-feed test has a column of this type, and QtTest passes column
// values through the meta-type system.
Q_DECLARE_METATYPE(HttpResponse)

// The sponsor model with a pinned clock (in UTC), a hand-driven timer and a table for a network.
struct SponsorFixture {
    // Members are built in this order and destroyed in reverse. The folder must exist before
    // `defaults` names a file in it, and `sponsor` comes last because it is built from the objects
    // above it.
    QTemporaryDir tmp;
    FixedClock clock{utc(5, 1, 9)}; // a Thursday
    ManualScheduler scheduler{&clock};
    RecordingDesktop desktop{&clock};
    FakeHttpSession network;
    UserDefaults defaults{tmp.path() + QStringLiteral("/Hailstand.conf")};
    Sponsor sponsor{network, defaults, desktop, clock, scheduler, kFeed};

    // Applies a feed with these messages (a JSON array body) and the top-level `settings`.
    void use(const QByteArray &ads, const QByteArray &settings = R"("scheduleTime": "fixed",)") {
        // `settings` is pasted in front of the "ads" key, so it must be empty or end with a comma.
        // The default gives {"scheduleTime": "fixed","ads": [...]}, and with no offset named the
        // schedule runs at 180 minutes, UTC+3.
        const auto feed =
            SponsorFeed::parse("{" + settings + R"("ads": )" + ads + "}", clock.now().timeZone());
        // A failed QVERIFY leaves only this helper. The failure is recorded, but the calling test
        // goes on with the messages it had before.
        QVERIFY(feed);
        sponsor.apply(*feed);
    }
    // Fetches, answering every request (images too) until the fetch ends; false if it never does.
    bool fetch() {
        // The spy has to exist before the fetch starts, or a signal sent from within fetch()
        // itself would be missed.
        QSignalSpy finished(&sponsor, &Sponsor::fetchFinished);
        sponsor.fetch();
        // Image requests appear only after the feed has been decoded, so one round of answers is
        // not enough. Each wait of up to 10 ms runs the event loop, which lets results from the
        // worker thread arrive. 3000 rounds give up after about 30 seconds.
        for (int i = 0; i < 3000 && finished.isEmpty(); ++i) {
            network.answerAll();
            if (finished.isEmpty())
                finished.wait(10);
        }
        // True means that the fetch ended, not that its feed was accepted; a refused feed ends in
        // the same signal.
        return !finished.isEmpty();
    }
    QString currentText() const {
        return sponsor.current() ? sponsor.current()->text : QStringLiteral("(none)");
    }
    // The texts of `count` picks in a row.
    QStringList picks(int count) {
        // Each round is a real pick, so it counts towards a message's daily cap and may send its
        // view ping. "(none)" in the list marks a pick that found nothing to show.
        QStringList texts;
        for (int i = 0; i < count; ++i) {
            sponsor.next();
            texts << currentText();
        }
        return texts;
    }
};

class TestSponsor : public QObject {
    Q_OBJECT

    std::unique_ptr<SponsorFixture> f;

private Q_SLOTS:
    // QtTest calls this before each test function, and again before each row of a data-driven one.
    void init() { f = std::make_unique<SponsorFixture>(); }
    void cleanup() { f.reset(); }

    // Schedules are read at UTC+3 (the default fixed offset) unless a row says "local".
    void onAir_data() {
        // `fields` is a JSON fragment pasted after "text": "A", which is why each one that is not
        // empty starts with a comma.
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("onAir");
        // 2025-05-01 is a Thursday; 09:00 UTC is 12:00 at UTC+3.
        QTest::newRow("no rules") << QByteArray() << utc(5, 1, 9) << true;
        // An empty list means no day at all, unlike a missing list, which allows all seven.
        QTest::newRow("no days") << QByteArray(R"(, "days": [])") << utc(5, 1, 9) << false;
        QTest::newRow("weekdays on Thursday")
            << QByteArray(R"(, "days": [1, 2, 3, 4, 5])") << utc(5, 1, 9) << true;
        QTest::newRow("weekdays on Saturday")
            << QByteArray(R"(, "days": [1, 2, 3, 4, 5])") << utc(5, 3, 9) << false;
        // Days count from Sunday as 0, so 6 is Saturday. The day is taken after the shift to
        // UTC+3; in UTC it is still Friday and the row would fail.
        QTest::newRow("Friday 22:30 at +3 is Saturday 01:30")
            << QByteArray(R"(, "days": [6])") << utc(5, 2, 22, 30) << true;
        // Windows are minutes since midnight: 1320 is 22:00 and 360 is 06:00. A start later than
        // the end wraps past midnight. 19:00 UTC is minute 1320, so the start itself is included.
        QTest::newRow("over midnight, 22:00")
            << QByteArray(R"(, "windows": [[1320, 360]])") << utc(5, 1, 19) << true;
        QTest::newRow("over midnight, 05:59")
            << QByteArray(R"(, "windows": [[1320, 360]])") << utc(5, 1, 2, 59) << true;
        // 03:00 UTC is minute 360 exactly, the first minute outside the window; the row before, at
        // minute 359, is still inside.
        QTest::newRow("over midnight, 06:00")
            << QByteArray(R"(, "windows": [[1320, 360]])") << utc(5, 1, 3) << false;
        QTest::newRow("over midnight, noon")
            << QByteArray(R"(, "windows": [[1320, 360]])") << utc(5, 1, 9) << false;
        // 00:30 UTC is minute 210, well away from 540, so only the all-day reading of equal ends
        // can make this true.
        QTest::newRow("equal ends: all day")
            << QByteArray(R"(, "windows": [[540, 540]])") << utc(5, 1, 0, 30) << true;
        // 09:00 UTC is minute 720, the window's end.
        QTest::newRow("end is exclusive")
            << QByteArray(R"(, "windows": [[540, 720]])") << utc(5, 1, 9) << false;
        QTest::newRow("second window matches")
            << QByteArray(R"(, "windows": [[0, 60], [700, 740]])") << utc(5, 1, 9) << true;
        // An entry that is not a pair is dropped. With no window left the message runs all day,
        // rather than never.
        QTest::newRow("only skipped windows: no restriction")
            << QByteArray(R"(, "windows": [[1, 2, 3]])") << utc(5, 1, 9) << true;
        // A date-only start is midnight 1 May at UTC+3, which is 21:00 UTC on 30 April.
        QTest::newRow("date-only start, just after")
            << QByteArray(R"(, "start": "2025-05-01")") << utc(4, 30, 21, 30) << true;
        QTest::newRow("date-only start, just before")
            << QByteArray(R"(, "start": "2025-05-01")") << utc(4, 30, 20, 30) << false;
        // Only the start's calendar day in the schedule zone matters. 23:00 UTC is 02:00 on 1 May
        // at UTC+3, so the message is on air from 00:00 that day, and 21:30 UTC (00:30) passes
        // although it comes before the instant in the feed.
        QTest::newRow("ISO start 23:00 UTC on 30 April is 1 May")
            << QByteArray(R"(, "start": "2025-04-30T23:00:00Z")") << utc(4, 30, 21, 30) << true;
        QTest::newRow("ISO start, the day before")
            << QByteArray(R"(, "start": "2025-04-30T23:00:00Z")") << utc(4, 30, 20, 30) << false;
        // The last day runs to its end: 20:59 UTC is 23:59 on 1 May at UTC+3, and one minute
        // later, in the next row, it is 2 May.
        QTest::newRow("until is inclusive")
            << QByteArray(R"(, "until": "2025-05-01")") << utc(5, 1, 20, 59) << true;
        QTest::newRow("after until")
            << QByteArray(R"(, "until": "2025-05-01")") << utc(5, 1, 21) << false;
        QTest::newRow("unparsable start: no bound")
            << QByteArray(R"(, "start": "next week")") << utc(5, 1, 9) << true;
    }
    void onAir() {
        QFETCH(QByteArray, fields);
        QFETCH(QDateTime, now);
        // The moment under test goes to onAir() as an argument, so the fixture's clock stays where
        // it is.
        f->use(R"([{"text": "A")" + fields + "}]");
        QTEST(f->sponsor.onAir(f->sponsor.ads().first(), now), "onAir");
    }

    void localTimeUsesTheDeviceZone() {
        // The clock also supplies the device's zone, which use() reads for parsing, so it has to
        // be set before the feed is applied.
        f->clock.set(QDateTime(QDate(2025, 4, 30), QTime(23, 30), QTimeZone("America/New_York")));
        f->use(R"([{"text": "A", "start": "2025-05-01"}])", R"("scheduleTime": "local",)");
        QVERIFY(f->sponsor.localTime());
        // 23:30 in New York is already 1 May at UTC+3, but not where the device is.
        QVERIFY(!f->sponsor.onAir(f->sponsor.ads().first(), f->clock.now()));
        // One hour on it is 00:30 on 1 May in New York, and the start day has come there too.
        f->clock.advance(60 * 60 * 1000);
        QVERIFY(f->sponsor.onAir(f->sponsor.ads().first(), f->clock.now()));
    }

    void rotation_data() {
        QTest::addColumn<QByteArray>("ads");
        QTest::addColumn<QStringList>("picks");
        QTest::newRow("in feed order, round and round")
            << QByteArray(R"([{"text": "A"}, {"text": "B"}, {"text": "C"}])")
            << QStringList{"A", "B", "C", "A"};
        QTest::newRow("off-air messages skipped")
            << QByteArray(R"([{"text": "A"}, {"text": "B", "days": []}, {"text": "C"}])")
            << QStringList{"A", "C", "A"};
        // While an exclusive message is on air, the others are not picked, whatever their place in
        // the feed.
        QTest::newRow("an exclusive message on every tick")
            << QByteArray(R"([{"text": "A"}, {"text": "X", "exclusive": true}, {"text": "C"}])")
            << QStringList{"X", "X", "X"};
        QTest::newRow("an off-air exclusive message suppresses nothing")
            << QByteArray(R"([{"text": "A"}, {"text": "X", "exclusive": true, "days": []}])")
            << QStringList{"A", "A"};
        // Showing the same message again is a pick of its own. After two the cap is used up, and
        // with no other message there is nothing to show.
        QTest::newRow("a cap of 2 counts every pick")
            << QByteArray(R"([{"id": 1, "text": "A", "capPerPcDay": 2}])")
            << QStringList{"A", "A", "(none)", "(none)"};
        QTest::newRow("a capped exclusive message releases the others")
            << QByteArray(
                   R"([{"id": 1, "text": "X", "exclusive": true, "capPerPcDay": 2}, {"id": 2, "text": "B"}])")
            << QStringList{"X", "X", "B", "B"};
        // Caps are counted by id, and a missing id reads as 0. A's pick uses up the single showing
        // allowed for id 0, which blocks B as well.
        QTest::newRow("messages without id share one cap")
            << QByteArray(R"([{"text": "A", "capPerPcDay": 1}, {"text": "B", "capPerPcDay": 1}])")
            << QStringList{"A", "(none)"};
        QTest::newRow("nothing on air")
            << QByteArray(R"([{"text": "A", "days": []}])") << QStringList{"(none)"};
    }
    void rotation() {
        QFETCH(QByteArray, ads);
        QFETCH(QStringList, picks);
        f->use(ads);
        // The expected list also sets the number of picks, so a longer row checks a longer
        // rotation.
        QCOMPARE(f->picks(int(picks.size())), picks);
    }

    void capsResetWhenTheScheduleDayChanges() {
        f->use(R"([{"id": 7, "text": "A", "capPerPcDay": 1}])");
        // Both moments fall on 1 May in UTC. Only a count kept by the schedule's own day, here at
        // UTC+3, starts afresh between them.
        f->clock.set(utc(5, 1, 20, 30)); // 23:30 at UTC+3
        QCOMPARE(f->picks(2), (QStringList{"A", "(none)"}));
        f->clock.set(utc(5, 1, 21, 0)); // midnight at UTC+3: a new day
        QCOMPARE(f->picks(2), (QStringList{"A", "(none)"}));
    }

    void viewPingsAreThrottledPerId() {
        f->use(json("[{'id': 1, 'text': 'A', 'view': 'https://t.example/a'},"
                    "{'id': 1, 'text': 'B', 'view': 'https://t.example/b'},"
                    "{'id': 2, 'text': 'C', 'view': 'http://t.example/c'}]"));
        f->picks(3); // A pings; B shares A's id; C is not https
        QCOMPARE(f->network.requested, (QList<QUrl>{QUrl("https://t.example/a")}));
        // 29 minutes after the ping, A comes round again but stays silent; 2 minutes later it may
        // ping. The waiting time therefore lies between 29 and 31 minutes.
        f->clock.advance(29 * 60 * 1000);
        f->picks(3);
        QCOMPARE(f->network.requested.size(), 1);
        f->clock.advance(2 * 60 * 1000);
        // Six picks have gone twice round three messages, so this one lands on A again.
        f->picks(1);
        QCOMPARE(f->network.requested.last(), QUrl("https://t.example/a"));
        QCOMPARE(f->network.requested.size(), 2);
    }

    void refetchOnlyWhenStale() {
        f->network.answers.insert(kFeed, FakeHttpSession::ok(R"({"ads": [{"text": "A"}]})"));
        QVERIFY(f->fetch()); // at launch
        QCOMPARE(f->network.requested.size(), 1);
        f->clock.advance(5 * 60 * 1000);
        // 300 seconds after the launch fetch the feed still counts as fresh, the limit being 600,
        // so opening the pager sends nothing.
        f->sponsor.pagerOpened();
        f->sponsor.pagerClosed();
        QCOMPARE(f->network.requested.size(), 1);
        f->clock.advance(6 * 60 * 1000); // 11 minutes after the fetch
        f->sponsor.pagerOpened();
        QCOMPARE(f->network.requested.size(), 2);
        // Nothing has answered the second request yet, so the time of a fetch is noted when it
        // starts, not when its feed arrives.
        QCOMPARE(f->sponsor.lastFetch(), f->clock.now());
    }

    void aFeedThatIsNotAnObjectChangesNothing_data() {
        QTest::addColumn<HttpResponse>("answer");
        HttpResponse errorPage = FakeHttpSession::ok("<h1>Bad gateway</h1>", "text/html");
        errorPage.status = 502;
        QTest::newRow("error page") << errorPage;
        QTest::newRow("array") << FakeHttpSession::ok(R"([{"text": "B"}])");
        // `received` is false here: no answer came at all, while the two rows above carry an
        // answer that is no feed.
        QTest::newRow("unreachable") << HttpResponse{false, 0, {}, {}, QStringLiteral("timeout")};
    }
    void aFeedThatIsNotAnObjectChangesNothing() {
        QFETCH(HttpResponse, answer);
        // The feed in place differs from the defaults, with a message and with confirm on, so a
        // refused answer that reset anything would show.
        f->use(R"([{"text": "A"}])", R"("display": {"confirm": true},)");
        f->sponsor.next();
        f->network.answers.insert(kFeed, answer);
        QVERIFY(f->fetch());
        QCOMPARE(f->currentText(), QStringLiteral("A"));
        QCOMPARE(f->sponsor.ads().size(), 1);
        QVERIFY(f->sponsor.confirmEveryTime());
        // The attempt counts: the next one waits for the 600-second rule.
        QCOMPARE(f->sponsor.lastFetch(), f->clock.now());
        // The clock has not moved since the failed attempt, so this opening must not try again;
        // the count stays at 1.
        f->sponsor.pagerOpened();
        QCOMPARE(f->network.requested.size(), 1);
    }

    void aFeedWithoutAdsEmptiesTheList() {
        f->use(R"([{"text": "A"}])");
        f->sponsor.next();
        // This is a valid object, so it replaces the old feed as a whole: a missing "ads" means an
        // empty list, not a list left as it was. The switch from fixed to local time shows that
        // its settings were taken too.
        f->network.answers.insert(kFeed, FakeHttpSession::ok(R"({"scheduleTime": "local"})"));
        QVERIFY(f->fetch());
        QVERIFY(f->sponsor.ads().isEmpty());
        QVERIFY(!f->sponsor.current());
        QVERIFY(f->sponsor.localTime());
    }

    void imagesAreFetchedInOrderAndChecked() {
        QImage picture(40, 28, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(QImageWriter(&buffer, "png").write(picture));

        // Each entry tests one outcome: a good picture, a wrong content type, an http address,
        // bytes that do not decode, and a message with neither text nor picture. A message without
        // text lives by its picture and is dropped when that fails.
        f->network.answers.insert(
            kFeed,
            FakeHttpSession::ok(json("{'ads': ["
                                     "{'text': '', 'image': 'https://img.example/1.png'},"
                                     "{'text': '', 'image': 'https://img.example/2.png'},"
                                     "{'text': 'Text only', 'image': 'http://img.example/3.png'},"
                                     "{'text': '', 'image': 'https://img.example/4.png'},"
                                     "{'text': ''}]}")));
        f->network.answers.insert(QUrl("https://img.example/1.png"),
                                  FakeHttpSession::ok(png, "image/png"));
        f->network.answers.insert(QUrl("https://img.example/2.png"),
                                  FakeHttpSession::ok(png, "text/html"));
        f->network.answers.insert(QUrl("https://img.example/4.png"),
                                  FakeHttpSession::ok("not a png", "image/png"));
        QVERIFY(f->fetch());
        // 3.png never shows up, because an http address is discarded during parsing and no request
        // is made for it.
        QCOMPARE(f->network.requested, (QList<QUrl>{kFeed, QUrl("https://img.example/1.png"),
                                                    QUrl("https://img.example/2.png"),
                                                    QUrl("https://img.example/4.png")}));
        // Only the message with a picture and the one with text are left.
        QCOMPARE(f->sponsor.ads().size(), 2);
        QCOMPARE(f->sponsor.ads().at(0).image.size(), QSize(40, 28));
        QCOMPARE(f->sponsor.ads().at(1).text, QStringLiteral("Text only"));
        QVERIFY(f->sponsor.ads().at(1).image.isNull());
    }

    void picturesAreChecked_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<int>("padding"); // zero bytes after the picture
        QTest::addColumn<bool>("taken");
        QTest::newRow("png") << QSize(56, 28) << "image/png" << 0 << true;
        // The limit applies to all the bytes received. This body stays below 1,000,000 and the
        // next one goes above it, though both hold the same small picture.
        QTest::newRow("png, under a megabyte") << QSize(56, 28) << "image/png" << 990000 << true;
        QTest::newRow("png, a megabyte") << QSize(56, 28) << "image/png" << 1000000 << false;
        // The bytes are a good PNG in these three rows too; the declared type alone decides.
        QTest::newRow("png sent as jpeg") << QSize(56, 28) << "image/jpeg" << 0 << false;
        QTest::newRow("svg type") << QSize(56, 28) << "image/svg+xml" << 0 << false;
        QTest::newRow("no type") << QSize(56, 28) << "" << 0 << false;
        // 2000 × 2000 is 4,000,000 pixels and still passes; 2001 × 2000 is 4,002,000 and does not.
        QTest::newRow("2000 x 2000") << QSize(2000, 2000) << "image/png" << 0 << true;
        QTest::newRow("2001 x 2000: too many pixels")
            << QSize(2001, 2000) << "image/png" << 0 << false;
    }
    void picturesAreChecked() {
        QFETCH(QSize, size);
        QFETCH(QString, mimeType);
        QFETCH(int, padding);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(QImageWriter(&buffer, "png").write(picture));
        // A PNG ends at its own end chunk, so zeros after it change the body's size but not the
        // picture.
        png += QByteArray(padding, '\0');
        const QImage image = SponsorImage::decode(FakeHttpSession::ok(png, mimeType));
        QTEST(!image.isNull(), "taken");
    }

    void rotationRunsWhileOpenAtTheOpeningInterval() {
        f->use(R"([{"text": "A", "seconds": 3}, {"text": "B", "seconds": 60}])");
        // Made after use(), so that it counts only the changes caused by the opening and the
        // ticks.
        QSignalSpy changes(&f->sponsor, &Sponsor::currentChanged);
        f->sponsor.pagerOpened();
        QCOMPARE(f->currentText(), QStringLiteral("A"));
        // Opening shows A at once and takes A's 3 seconds as the interval: nothing happens at 2999
        // ms, and B follows at 3000.
        f->scheduler.advance(2999);
        QCOMPARE(f->currentText(), QStringLiteral("A"));
        f->scheduler.advance(1);
        QCOMPARE(f->currentText(), QStringLiteral("B"));
        f->scheduler.advance(3000); // B's 60 seconds do not change the interval
        QCOMPARE(f->currentText(), QStringLiteral("A"));
        // One change for the opening and one for each of the two ticks.
        QCOMPARE(changes.size(), 3);

        f->sponsor.pagerClosed();
        QVERIFY(!f->sponsor.isRotating());
        f->scheduler.advance(60000);
        QCOMPARE(changes.size(), 3);
        QCOMPARE(f->currentText(), QStringLiteral("A")); // kept until a fetch clears it
    }

    void anIdleOpeningTicksEveryEightSeconds() {
        f->sponsor.pagerOpened();
        QVERIFY(!f->sponsor.current());
        // With no message to name an interval, the default of 8 seconds is used, and the timer is
        // asked for exactly once.
        QCOMPARE(f->scheduler.requestedDelays(), QList<qint64>{8000});
    }

    void aFetchRestartsTheRotationOrClearsTheMessage() {
        f->use(R"([{"text": "A"}, {"text": "B"}])");
        f->sponsor.pagerOpened();
        f->sponsor.next();
        QCOMPARE(f->currentText(), QStringLiteral("B"));
        // Applying a feed while the pager is open begins again with the first new message; with
        // the pager closed, as below, the current message is cleared and none is picked.
        f->use(R"([{"text": "C"}, {"text": "D"}])");
        QCOMPARE(f->currentText(), QStringLiteral("C"));
        f->sponsor.pagerClosed();
        f->use(R"([{"text": "E"}])");
        QVERIFY(!f->sponsor.current());
    }

    void aSponsorGoneBeforeItsFeedIsDecodedIsLeftAlone() {
        f->network.answers.insert(kFeed, FakeHttpSession::ok(R"({"ads": [{"text": "A"}]})"));
        // A second model on the same fakes, held by pointer so that the test can destroy it
        // halfway through a fetch.
        auto gone = std::make_unique<Sponsor>(f->network, f->defaults, f->desktop, f->clock,
                                              f->scheduler, kFeed);
        QSignalSpy finished(gone.get(), &Sponsor::fetchFinished);
        gone->fetch();
        f->network.answerAll(); // decoding starts on a worker thread
        gone.reset();
        // Its result arrives for nobody: once the worker is done, the result is on its way to
        // this thread, and handled before anything posted after it.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QVERIFY(handlePostedEvents());
        // The spy outlives its sender and can still be read. The delivery above matters as much as
        // this check: it must run without touching the destroyed model.
        QVERIFY(finished.isEmpty());
    }

    void noFeedAddressNoRequests() {
        Sponsor quiet(f->network, f->defaults, f->desktop, f->clock, f->scheduler, QUrl());
        quiet.fetch();
        quiet.pagerOpened();
        // A minute of ticks must not lead to a request either.
        f->scheduler.advance(60000);
        QVERIFY(f->network.requested.isEmpty());
        QVERIFY(!quiet.current());
    }

    void feedHostFromTheUserDefaults() {
        QCOMPARE(Sponsor::feedHost(f->defaults, QString()), QString());
        QCOMPARE(Sponsor::feedHost(f->defaults, QStringLiteral("built.in")), "built.in");
        // A host stored by the user wins over the built-in one, which in turn is used only when
        // nothing is stored.
        f->defaults.setString(Sponsor::feedHostKey, QStringLiteral("company.example"));
        QCOMPARE(Sponsor::feedHost(f->defaults, QStringLiteral("built.in")), "company.example");
    }

    void openingAsksOnceForEachHost() {
        f->use(json("[{'text': 'A', 'link': 'https://shop.example/a'},"
                    "{'text': 'B', 'link': 'https://shop.example/b'},"
                    "{'text': 'C', 'link': 'https:no-host'},"
                    "{'text': 'D'}]"));
        // C's link has the https scheme but no host, and D has no link; open() ignores both
        // without asking.
        const QList<SponsorAd> ads = f->sponsor.ads();
        QSignalSpy asks(&f->sponsor, &Sponsor::confirmationRequested);
        f->sponsor.open(ads.at(2));
        f->sponsor.open(ads.at(3));
        QCOMPARE(asks.size(), 0);

        f->sponsor.open(ads.at(0));
        QCOMPARE(asks.size(), 1);
        QCOMPARE(asks.first().at(1).toString(), QStringLiteral("shop.example"));
        QVERIFY(f->desktop.opened.isEmpty()); // nothing before the user agrees

        // Confirming opens the address and stores its host, and it is this stored host that lets
        // B's link open without a question.
        f->sponsor.confirmOpen(ads.at(0));
        QCOMPARE(f->desktop.opened, QStringList{"https://shop.example/a"});
        QCOMPARE(f->defaults.stringList(Sponsor::openedHostsKey), QStringList{"shop.example"});

        f->sponsor.open(ads.at(1)); // a known host opens at once
        QCOMPARE(asks.size(), 1);
        QCOMPARE(f->desktop.opened.last(), QStringLiteral("https://shop.example/b"));
    }

    void confirmEveryTimeAsksForKnownHosts() {
        // The host is already known, so without the feed's confirm setting open() would not ask.
        f->defaults.setStringList(Sponsor::openedHostsKey, {QStringLiteral("shop.example")});
        f->use(R"([{"text": "A", "link": "https://shop.example/a"}])",
               R"("display": {"confirm": true},)");
        QSignalSpy asks(&f->sponsor, &Sponsor::confirmationRequested);
        f->sponsor.open(f->sponsor.ads().first());
        QCOMPARE(asks.size(), 1);
        QVERIFY(f->desktop.opened.isEmpty());
        f->sponsor.confirmOpen(f->sponsor.ads().first());
        // Confirming a host that is already stored does not add it a second time.
        QCOMPARE(f->defaults.stringList(Sponsor::openedHostsKey), QStringList{"shop.example"});
    }
};

// A QCoreApplication is enough: the tests need its event loop for queued results, and QImage works
// without a window system.
QTEST_GUILESS_MAIN(TestSponsor)
#include "tst_Sponsor.moc"
