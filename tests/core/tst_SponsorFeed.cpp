/*
 * Checks how a feed document becomes a SponsorFeed, and which addresses and zones go with it. Most
 * tests paste a JSON fragment into a feed with a single message, parse it and look at the
 * resulting SponsorAd. The pattern they pin down has three levels: a document whose root is not an
 * object gives no feed, a bad field mostly falls back to its default, and a bad list element is
 * either skipped or voids its list. Nothing here touches a network, a clock or stored settings.
 */
#include "core/sponsor/Sponsor.h"
#include "core/sponsor/SponsorFeed.h"

#include <QTest>

// Decoding of the feed document: its settings, each message's fields and their fallbacks.
class TestSponsorFeed : public QObject {
    Q_OBJECT

    static const QTimeZone &utc() {
        // parse() is given a reference to this zone, so it is kept in a static rather than
        // returned as a temporary.
        static const QTimeZone zone = QTimeZone::utc();
        return zone;
    }
    // The one message of a feed holding `fields`.
    static SponsorAd ad(const QByteArray &fields, const QByteArray &top = "") {
        // `fields` follows the text and must start with a comma when not empty; `top` precedes
        // "ads" and must end with one.
        const auto feed =
            SponsorFeed::parse("{" + top + R"("ads": [{"text": "Hi")" + fields + "}]}", utc());
        // QVERIFY cannot be used in a function that returns a value. A fragment that breaks the
        // JSON stops the whole program here, instead of passing for a wrong field.
        if (!feed || feed->ads.size() != 1)
            qFatal("the feed did not decode");
        return feed->ads.first();
    }
    // Writes the seven day flags as digits, Sunday first: Monday to Friday reads 0111110.
    static QString days(const SponsorAd &ad) {
        QString on;
        for (bool day : ad.days)
            on += day ? u'1' : u'0';
        return on;
    }

private Q_SLOTS:
    void documentsThatAreNotFeeds_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("html error page") << QByteArray("<html><body>502 Bad Gateway</body></html>");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("array root") << QByteArray(R"([{"ads": []}])");
        QTest::newRow("string root") << QByteArray(R"("ads")");
        // The array and the outer object are never closed. The one complete message inside is not
        // rescued; the document is refused as a whole.
        QTest::newRow("truncated") << QByteArray(R"({"ads": [{"text": "Hi"})");
    }
    void documentsThatAreNotFeeds() {
        QFETCH(QByteArray, body);
        QVERIFY(!SponsorFeed::parse(body, utc()));
    }

    void settings_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("localTime");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("ads");
        // The defaults in one row: local time, an offset of 180 minutes, no confirmation and no
        // messages.
        QTest::newRow("empty object") << QByteArray("{}") << true << qint64(180) << false << 0;
        QTest::newRow("local") << QByteArray(R"({"scheduleTime": "local"})") << true << qint64(180)
                               << false << 0;
        QTest::newRow("fixed offset")
            << QByteArray(R"({"scheduleTime": "utc", "tzOffsetMinutes": -300})") << false
            << qint64(-300) << false << 0;
        // An exception to the usual fallback: a missing scheduleTime means local time, but one
        // that is present and not a string counts as fixed.
        QTest::newRow("schedule time not a string")
            << QByteArray(R"({"scheduleTime": 1})") << false << qint64(180) << false << 0;
        // The text "60" is not converted to a number, so the offset stays at 180.
        QTest::newRow("offset of wrong type")
            << QByteArray(R"({"tzOffsetMinutes": "60"})") << true << qint64(180) << false << 0;
        QTest::newRow("confirm") << QByteArray(R"({"display": {"confirm": true}})") << true
                                 << qint64(180) << true << 0;
        QTest::newRow("confirm of wrong type")
            << QByteArray(R"({"display": {"confirm": 1}})") << true << qint64(180) << false << 0;
        // A wrong type for "ads" empties the list but does not make the feed invalid.
        QTest::newRow("ads not an array")
            << QByteArray(R"({"ads": {"text": "Hi"}})") << true << qint64(180) << false << 0;
        QTest::newRow("non-object elements skipped")
            << QByteArray(R"({"ads": [1, "x", {"text": "Hi"}, null]})") << true << qint64(180)
            << false << 1;
    }
    void settings() {
        QFETCH(QByteArray, body);
        const auto feed = SponsorFeed::parse(body, utc());
        QVERIFY(feed);
        QTEST(feed->localTime, "localTime");
        QTEST(feed->tzOffsetMinutes, "offset");
        QTEST(feed->confirmEveryTime, "confirm");
        // QTEST needs the exact type of the column, hence the cast of the list's size to int.
        QTEST(int(feed->ads.size()), "ads");
    }

    void defaults() {
        const SponsorAd a = ad("");
        QCOMPARE(a.id, 0);
        QCOMPARE(a.text, QStringLiteral("Hi"));
        QVERIFY(!a.link && !a.viewURL && !a.start && !a.end && !a.imageURL);
        QCOMPARE(a.seconds, 8);
        QCOMPARE(days(a), QStringLiteral("1111111"));
        QVERIFY(a.windows.isEmpty());
        QVERIFY(!a.exclusive);
        // 0 means that there is no daily limit, not that the message may never be shown.
        QCOMPARE(a.capPerDay, 0);
    }

    void fields() {
        const QByteArray links =
            R"(, "view": "https://t.example/v?id=42", "link": "https://shop.example/x?a=1")";
        const SponsorAd a = ad(R"(, "id": 42, "exclusive": true, "capPerPcDay": 3)" + links);
        QCOMPARE(a.id, 42);
        QVERIFY(a.exclusive);
        QCOMPARE(a.capPerDay, 3);
        QCOMPARE(a.viewURL->toString(), QStringLiteral("https://t.example/v?id=42"));
        QCOMPARE(a.link->toString(), QStringLiteral("https://shop.example/x?a=1"));
        // Values of the wrong type count as missing.
        const SponsorAd b = ad(
            R"(, "id": "42", "exclusive": "yes", "capPerPcDay": 1.5, "text": 5, "seconds": "9")");
        // No conversion takes place: "42" in quotes is not the id 42, and 1.5 is not rounded to a
        // cap of 1 or 2.
        QCOMPARE(b.id, 0);
        QVERIFY(!b.exclusive);
        QCOMPARE(b.capPerDay, 0);
        QCOMPARE(b.seconds, 8);
    }

    void seconds_data() {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("missing") << QByteArray() << qint64(8);
        // Whole numbers are pulled into the range 2 to 120, so 1 and -40 both become 2 and 500
        // becomes 120.
        QTest::newRow("1 becomes 2") << QByteArray(R"(, "seconds": 1)") << qint64(2);
        QTest::newRow("negative") << QByteArray(R"(, "seconds": -40)") << qint64(2);
        QTest::newRow("500 becomes 120") << QByteArray(R"(, "seconds": 500)") << qint64(120);
        QTest::newRow("in range") << QByteArray(R"(, "seconds": 30)") << qint64(30);
        // A fraction counts as the wrong type, so it gives the default of 8 and is not clamped or
        // rounded to 2 or 3.
        QTest::newRow("not whole") << QByteArray(R"(, "seconds": 2.5)") << qint64(8);
    }
    void seconds() {
        QFETCH(QByteArray, fields);
        QTEST(ad(fields).seconds, "seconds");
    }

    void days_data() {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("onAir"); // Sunday first
        QTest::newRow("missing") << QByteArray() << "1111111";
        // Present but empty is not the same as missing: it switches the message off on all days.
        QTest::newRow("empty list: never") << QByteArray(R"(, "days": [])") << "0000000";
        QTest::newRow("Monday to Friday")
            << QByteArray(R"(, "days": [1, 2, 3, 4, 5])") << "0111110";
        // Numbers outside 0 to 6 are dropped one by one, which leaves 0, Sunday.
        QTest::newRow("7 and -1 ignored") << QByteArray(R"(, "days": [7, -1, 0])") << "1000000";
        // One element that is not an integer discards the whole list, and the message then runs on
        // all days.
        QTest::newRow("not integers: missing") << QByteArray(R"(, "days": ["mon"])") << "1111111";
        QTest::newRow("not a list: missing") << QByteArray(R"(, "days": 3)") << "1111111";
    }
    void days() {
        QFETCH(QByteArray, fields);
        // The argument selects the static days() above, not this test function of the same name.
        QTEST(days(ad(fields)), "onAir");
    }

    void windows_data() {
        QTest::addColumn<QByteArray>("fields");
        // The pairs are written one after the other, so [[1320, 360]] becomes 1320, 360.
        QTest::addColumn<QList<qint64>>("flat");
        QTest::newRow("over midnight")
            << QByteArray(R"(, "windows": [[1320, 360]])") << QList<qint64>{1320, 360};
        // A list of integers with the wrong length is skipped alone, and its neighbour is kept.
        QTest::newRow("three integers skipped")
            << QByteArray(R"(, "windows": [[1, 2, 3], [540, 540]])") << QList<qint64>{540, 540};
        QTest::newRow("no pair left")
            << QByteArray(R"(, "windows": [[1, 2, 3], [4]])") << QList<qint64>{};
        // "all day" is not a list of integers, and that voids the whole field, including the good
        // pair 540 to 600 before it.
        QTest::newRow("not arrays of integers")
            << QByteArray(R"(, "windows": [[540, 600], "all day"])") << QList<qint64>{};
    }
    void windows() {
        QFETCH(QByteArray, fields);
        QFETCH(QList<qint64>, flat);
        QList<qint64> got;
        for (const auto &[s, e] : ad(fields).windows)
            got << s << e;
        QCOMPARE(got, flat);
    }

    void addresses_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("kept");
        QTest::newRow("https") << "https://shop.example/a" << true;
        QTest::newRow("http") << "http://shop.example/a" << false;
        // QUrl turns a scheme into lower case, so this row holds only if the text is checked as it
        // was written.
        QTest::newRow("upper-case scheme") << "HTTPS://shop.example/a" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("not a URL") << "https://exa mple.org/" << false;
        QTest::newRow("empty") << "" << false;
    }
    void addresses() {
        QFETCH(QString, value);
        QFETCH(bool, kept);
        // The value goes into the JSON without escaping, so a row must not contain a double quote
        // or a backslash.
        const QByteArray quoted = "\"" + value.toUtf8() + "\"";
        const SponsorAd a = ad(", \"link\": " + quoted + ", \"image\": " + quoted);
        // Links and images follow the same rule, so each row checks both.
        QCOMPARE(a.link.has_value(), kept);
        QCOMPARE(a.imageURL.has_value(), kept);
    }

    void dates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("instant"); // invalid: absent
        const QTimeZone plus3(3 * 3600);
        // A bare date is read in the zone passed to parseDate(): midnight on 1 May at UTC+3 is
        // 21:00 UTC the day before.
        QTest::newRow("date only, midnight in the zone")
            << "2025-05-01" << QDateTime(QDate(2025, 4, 30), QTime(21, 0), QTimeZone::utc());
        QTest::newRow("internet form, Z")
            << "2025-04-30T23:00:00Z"
            << QDateTime(QDate(2025, 4, 30), QTime(23, 0), QTimeZone::utc());
        // A text that names its own offset keeps its exact instant, here 05:00 UTC.
        QTest::newRow("internet form, offset")
            << "2025-05-01T08:00:00+03:00" << QDateTime(QDate(2025, 5, 1), QTime(8, 0), plus3);
        // Without an offset the time of day is dropped, so 08:00 is ignored and the result is the
        // same as for the bare date.
        QTest::newRow("no zone: the day counts")
            << "2025-05-01T08:00:00"
            << QDateTime(QDate(2025, 4, 30), QTime(21, 0), QTimeZone::utc());
        QTest::newRow("garbage") << "soon" << QDateTime();
        QTest::newRow("impossible day") << "2025-02-30" << QDateTime();
    }
    void dates() {
        QFETCH(QString, text);
        QFETCH(QDateTime, instant);
        const auto parsed = SponsorFeed::parseDate(text, QTimeZone(3 * 3600));
        QCOMPARE(parsed.has_value(), instant.isValid());
        // Both sides are brought to UTC, so that the instants are compared whatever zone each one
        // is held in.
        if (parsed)
            QCOMPARE(parsed->toUTC(), instant.toUTC());
    }

    void scheduleZone() {
        const QTimeZone device("Europe/Berlin");
        QCOMPARE(SponsorFeed::scheduleZone(true, 180, device), device);
        // 180 minutes are 10800 seconds. A fixed offset does not depend on the date, so an empty
        // one will do.
        QCOMPARE(SponsorFeed::scheduleZone(false, 180, device).offsetFromUtc(QDateTime()), 10800);
        // 100000 minutes are more than 69 days, which no time zone can represent; the device's
        // zone is used instead.
        QCOMPARE(SponsorFeed::scheduleZone(false, 100000, device), device);
    }

    void feedAddress_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("url");
        // An empty address stands for having no feed, and a Sponsor given one sends no requests.
        QTest::newRow("empty: no feed") << ""
                                        << "";
        QTest::newRow("host") << "ads.example.com"
                              << "https://ads.example.com/feeds/hailstand/sponsor.json";
        QTest::newRow("host and port") << "127.0.0.1:8443"
                                       << "https://127.0.0.1:8443/feeds/hailstand/sponsor.json";
        // Only a host with an optional port is accepted. A path, a query, user info or a scheme
        // gives no address at all; the extra part is not cut off to save the rest.
        QTest::newRow("with a path") << "evil.example/x"
                                     << "";
        QTest::newRow("with a query") << "evil.example?x=1"
                                      << "";
        QTest::newRow("with user info") << "me@evil.example"
                                        << "";
        QTest::newRow("with a scheme") << "http://evil.example"
                                       << "";
    }
    void feedAddress() {
        QFETCH(QString, host);
        QTEST(Sponsor::feedUrl(host).toString(), "url");
    }
};

// The JSON, date and address types tested here need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestSponsorFeed)
#include "tst_SponsorFeed.moc"
