/*
 * Runs the real NetworkSession over TLS against a server inside the test process, first alone and
 * then under a complete Sponsor. Each test registers its answers by path, makes the request and
 * compares both what the client received and what the server recorded. The first tests cover size
 * limits, redirects, cookies, timeouts and certificates; the last two follow a whole fetch, from
 * the feed through its images to the final list. The server and the process-wide TLS configuration
 * are shared by all tests, so init() clears the server and a test that changes the configuration
 * has to put it back.
 */
#include "LocalHttpsServer.h"
#include "core/sponsor/Sponsor.h"
#include "core/sponsor/SponsorFeed.h"
#include "core/storage/UserDefaults.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/ManualScheduler.h"
#include "platform/fake/RecordingDesktop.h"
#include "platform/network/NetworkSession.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>

using namespace std::chrono_literals;

namespace {
QByteArray png(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(picture);
    return bytes;
}

// The checksum that gzip and PNG both use, worked out bit by bit. The cast to quint8 matters where
// char is signed: a byte of 0x80 or more would otherwise spread ones into the upper 24 bits.
quint32 crc32(const QByteArray &bytes) {
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= quint8(c);
        // The bracket is a mask: 0 - 1 wraps to all ones and selects the constant when the lowest
        // bit is set, while 0 - 0 selects nothing.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

QByteArray bigEndian(quint32 v) {
    // Hex digits come without leading zeros, so they are padded to eight: 60000 is ea60, then
    // 0000ea60, which gives the bytes 00 00 ea 60.
    return QByteArray::fromHex(QByteArray::number(v, 16).rightJustified(8, '0'));
}

// `size` spaces as a gzip body of a few kilobytes.
QByteArray gzipBomb(int size) {
    const QByteArray plain(size, ' ');
    // qCompress() puts a four-byte length of its own before the zlib data, and that has to go.
    const QByteArray zlib = qCompress(plain, 9).mid(4); // zlib header, raw deflate, checksum
    // gzip wraps the same raw deflate data differently. Six bytes are cut, the two-byte zlib
    // header and the four-byte checksum at the end, and a ten-byte gzip header takes their place.
    QByteArray gzip = QByteArray::fromHex("1f8b0800000000000203") + zlib.mid(2, zlib.size() - 6);
    const quint32 crc = crc32(plain);
    // The checksum of the unpacked bytes comes first, then their count, lowest byte first: 20 MiB
    // is 0x01400000 and is written as 00 00 40 01.
    for (quint32 v : {crc, quint32(size)}) // little-endian trailer
        for (int i = 0; i < 4; ++i)
            gzip += char((v >> (8 * i)) & 0xff);
    return gzip;
}

// A small, valid PNG header that claims 60000 × 60000 pixels.
QByteArray pixelBomb() {
    // The chunk's checksum covers its name and its data but not its length, so the name is part of
    // the bytes that are summed.
    QByteArray ihdr("IHDR");
    ihdr += bigEndian(60000) + bigEndian(60000) + QByteArray::fromHex("0802000000"); // 8-bit RGB
    // The length in front of the chunk is 13: two sizes of 4 bytes and 5 bytes of format. The
    // checksum is right, so a reader has to refuse the picture for its 3,600,000,000 pixels and
    // not for damage.
    return QByteArray::fromHex("89504e470d0a1a0a0000000d") + ihdr + bigEndian(crc32(ihdr)) +
           QByteArray(2000, '\0');
}
} // namespace

Q_DECLARE_METATYPE(LocalHttpsServer::Answer)

// The real network session against an HTTPS server the test runs itself, on 127.0.0.1 with a
// certificate made for this run and trusted by this process only.
class TestSponsorNetwork : public QObject {
    Q_OBJECT

    LocalHttpsServer server;
    // One folder serves the whole run, and both Sponsor tests name the same settings file in it.
    QTemporaryDir tmp;

    // Turns the callback of NetworkSession into a plain return value by running the event loop
    // until the answer is in, for at most 30 seconds. On a timeout the result is a default
    // HttpResponse.
    HttpResponse get(NetworkSession &session, const QString &path, qint64 maxBytes) {
        HttpResponse got;
        bool done = false;
        session.get(server.url(path), maxBytes, this, [&](const HttpResponse &response) {
            got = response;
            done = true;
        });
        // On failure the macro executes a bare `return;`, which would not compile in a function
        // with a result; the lambda gives it a void function to leave.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 30000); }();
        return got;
    }

private Q_SLOTS:
    void initTestCase() {
        // When this fails, QtTest skips the tests that follow, since none of them can work without
        // the server.
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        // Adds the server's certificate authority to the process-wide default, which has to happen
        // before any test creates a session.
        config.addCaCertificates(server.caFile());
        QSslConfiguration::setDefaultConfiguration(config);
    }
    // Without this, requests from an earlier row would upset the exact counts below.
    void init() { server.clear(); }

    void answers_data() {
        QTest::addColumn<LocalHttpsServer::Answer>("answer");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<bool>("received");
        QTest::addColumn<QString>("failure");
        using A = LocalHttpsServer::Answer;
        QTest::newRow("ok") << A{200, "application/json; charset=utf-8", "{}", {}, 0, false}
                            << qint64(100) << true << "";
        // `received` says only that a complete answer arrived; status 500 does not make it false.
        QTest::newRow("error page counts as an answer")
            << A{500, "text/html", "<h1>oops</h1>", {}, 0, false} << qint64(100) << true << "";
        QTest::newRow("50 MB body")
            << A{200, "application/json", "{\"ads\": []}", {}, 50000000, false}
            << qint64(4 * 1024 * 1024) << false << "too large";
        QTest::newRow("declared too large, sent small")
            << A{200, "application/json", "{}", {{"X-Pad", "1"}}, 200, false} << qint64(100)
            << false << "too large";
        // A few kilobytes travel, but they unpack to 20 MiB against a cap of 4 MiB, so the cap
        // must hold for the unpacked size. The empty last column leaves the failure text
        // unchecked.
        QTest::newRow("gzip bomb") << A{200,
                                        "application/json",
                                        gzipBomb(20 * 1024 * 1024),
                                        {{"Content-Encoding", "gzip"}},
                                        0,
                                        false}
                                   << qint64(4 * 1024 * 1024) << false << "";
        QTest::newRow("redirect to http")
            << A{302, "text/html", "", {{"Location", "http://127.0.0.1:9/x"}}, 0, false}
            << qint64(100) << false << "redirect away from https";
    }
    void answers() {
        QFETCH(LocalHttpsServer::Answer, answer);
        QFETCH(qint64, cap);
        server.answer("/a", answer);
        NetworkSession session;
        const HttpResponse response = get(session, "/a", cap);
        QTEST(response.received, "received");
        QFETCH(QString, failure);
        if (!failure.isEmpty())
            QCOMPARE(response.failure, failure);
        if (response.received)
            QCOMPARE(response.body, answer.body);
        // Holds for failed answers as well: a refused body must not be handed over beyond the cap.
        QVERIFY(response.body.size() <= cap);
        // Exactly one request reaches the server, so a failed answer is not tried again.
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.first().headers.value("user-agent"),
                 QByteArray("Hailstand-Linux/1.0.0"));
    }

    void redirectWithinHttpsIsFollowed() {
        server.answer("/moved", {301, "text/html", "", {{"Location", "/there"}}, 0, false});
        server.answer("/there", {200, "application/json", "{\"x\": 1}", {}, 0, false});
        NetworkSession session;
        const HttpResponse response = get(session, "/moved", 100);
        QVERIFY(response.received);
        QCOMPARE(response.body, QByteArray("{\"x\": 1}"));
    }

    // Both requests go through the same session, because a cookie could only come back from one
    // that had stored it.
    void noCookiesAreKept() {
        server.answer("/c",
                      {200, "application/json", "{}", {{"Set-Cookie", "id=42; Path=/"}}, 0, false});
        NetworkSession session;
        get(session, "/c", 100);
        get(session, "/c", 100);
        QCOMPARE(server.requests.size(), 2);
        QVERIFY(!server.requests.last().headers.contains("cookie"));
    }

    void aServerThatNeverAnswersTimesOut() {
        // The last value tells the server to stay silent. The session gives up after 300 ms, long
        // before the 30 seconds for which get() waits.
        server.answer("/silent", {200, "", "", {}, 0, true});
        NetworkSession session(300ms);
        const HttpResponse response = get(session, "/silent", 100);
        QVERIFY(!response.received);
    }

    void anUntrustedCertificateIsRefused() {
        const QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        QSslConfiguration plain = trusted;
        plain.setCaCertificates(QSslConfiguration::systemCaCertificates());
        QSslConfiguration::setDefaultConfiguration(plain);
        server.answer("/t", {200, "application/json", "{}", {}, 0, false});
        NetworkSession session;
        const HttpResponse response = get(session, "/t", 100);
        // Put back before the check, because a failing QVERIFY leaves the function at once and the
        // tests after it would then refuse the server.
        QSslConfiguration::setDefaultConfiguration(trusted);
        QVERIFY(!response.received);
    }

    // The whole fetch: a feed with images, of which only the good one is taken, and links and
    // images that are not https are neither kept nor contacted.
    void aFeedWithImages() {
        const QByteArray feed =
            R"({"ads": [)"
            R"({"id": 1, "text": "Good", "image": "/img/good.png", "link": "https://shop.example/a"},)"
            R"({"id": 2, "text": "Wrong type", "image": "/img/wrong.png"},)"
            R"({"id": 3, "text": "Too big", "image": "/img/big.png"},)"
            R"({"id": 4, "text": "Bomb", "image": "/img/bomb.png"},)"
            R"({"id": 5, "text": "Plain", "image": "HTTP", "link": "http://shop.example/"},)"
            R"({"id": 6, "text": "", "image": "/img/wrong.png"}]})";
        const QString base = QStringLiteral("https://") + server.host();
        QByteArray body = feed;
        // The server's address is known only at run time, so the short paths in the template are
        // completed here.
        body.replace("\"/img/", "\"" + base.toUtf8() + "/img/");
        // Points at the same server over plain http, so that a wrong attempt would reach it and be
        // noticed.
        body.replace("\"HTTP\"", "\"http://" + server.host().toUtf8() + "/img/good.png\"");
        server.answer("/feeds/hailstand/sponsor.json",
                      {200, "application/json", body, {}, 0, false});
        server.answer("/img/good.png", {200, "image/png", png({56, 28}), {}, 0, false});
        server.answer("/img/wrong.png", {200, "text/html", png({56, 28}), {}, 0, false});
        // The picture is tiny, but 1,200,000 more bytes take it over the size limit for images.
        server.answer("/img/big.png", {200, "image/png", png({8, 8}), {}, 1200000, false});
        server.answer("/img/bomb.png", {200, "image/png", pixelBomb(), {}, 0, false});

        FixedClock clock;
        ManualScheduler scheduler(&clock);
        RecordingDesktop desktop(&clock);
        UserDefaults defaults(tmp.filePath("Hailstand.conf"));
        NetworkSession session;
        Sponsor sponsor(session, defaults, desktop, clock, scheduler,
                        Sponsor::feedUrl(server.host()));
        QSignalSpy finished(&sponsor, &Sponsor::fetchFinished);
        sponsor.fetch();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        // The signal's first argument tells whether the feed was taken; pictures that were refused
        // do not make it false.
        QCOMPARE(finished.first().first().toBool(), true);

        QStringList texts;
        for (const SponsorAd &ad : sponsor.ads())
            texts << ad.text + (ad.image.isNull() ? "" : " +image") + (ad.link ? " +link" : "");
        // Messages 2 to 5 lose their pictures but stay because they have text. Message 6 has
        // neither and is dropped, and message 5 also loses its http link.
        QCOMPARE(texts,
                 (QStringList{"Good +image +link", "Wrong type", "Too big", "Bomb", "Plain"}));
        QStringList paths;
        for (const auto &request : std::as_const(server.requests))
            paths << QString::fromUtf8(request.path);
        // Images are requested in feed order. wrong.png appears twice because messages 2 and 6
        // both name it and a refused picture is not remembered.
        QCOMPARE(paths,
                 (QStringList{"/feeds/hailstand/sponsor.json", "/img/good.png", "/img/wrong.png",
                              "/img/big.png", "/img/bomb.png", "/img/wrong.png"}));
        QCOMPARE(server.unfinishedConnections(), 0); // no plain http attempt either
        QVERIFY(desktop.opened.isEmpty());
    }

    void aFeedThatFailsChangesNothing_data() {
        QTest::addColumn<LocalHttpsServer::Answer>("answer");
        using A = LocalHttpsServer::Answer;
        QTest::newRow("error page") << A{503, "text/html", "<h1>Unavailable</h1>", {}, 0, false};
        QTest::newRow("not JSON") << A{200, "application/json", "ads: none", {}, 0, false};
        QTest::newRow("array root")
            << A{200, "application/json", "[{\"text\": \"B\"}]", {}, 0, false};
        QTest::newRow("50 MB") << A{200, "application/json", "{\"ads\": []", {}, 50000000, false};
        QTest::newRow("redirect to http")
            << A{302, "text/html", "", {{"Location", "http://127.0.0.1:9/feed"}}, 0, false};
    }
    void aFeedThatFailsChangesNothing() {
        QFETCH(LocalHttpsServer::Answer, answer);
        server.answer("/feeds/hailstand/sponsor.json", answer);
        FixedClock clock;
        ManualScheduler scheduler(&clock);
        RecordingDesktop desktop(&clock);
        UserDefaults defaults(tmp.filePath("Hailstand.conf"));
        NetworkSession session;
        Sponsor sponsor(session, defaults, desktop, clock, scheduler,
                        Sponsor::feedUrl(server.host()));
        // Built as a struct instead of from JSON, to give the model a current message that a
        // failed fetch must leave alone.
        SponsorFeed previous;
        previous.ads.append(SponsorAd{});
        previous.ads.first().text = QStringLiteral("A");
        sponsor.apply(previous);
        sponsor.next();
        QSignalSpy finished(&sponsor, &Sponsor::fetchFinished);
        sponsor.fetch();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        // False marks a fetch whose feed was not taken. The pager is closed here, and yet the
        // message stays: only a feed that is accepted clears it.
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(sponsor.current()->text, QStringLiteral("A"));
        QCOMPARE(sponsor.ads().size(), 1);
    }
};

// The event loop of a core application is needed here, as the network classes and the waiting
// macros depend on it.
QTEST_GUILESS_MAIN(TestSponsorNetwork)
#include "tst_SponsorNetwork.moc"
