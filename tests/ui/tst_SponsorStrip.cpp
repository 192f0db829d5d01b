/*
 * Drives a real strip and link confirmation through a sponsor model built on a fake network,
 * clock, scheduler and desktop. Each test parses a JSON feed, applies it to the model and brings
 * up a message with pagerOpened() or next(), then reads the strip or clicks it. A click on a
 * message with a link ends in a question or in a link recorded by the fake desktop, and the tests
 * check both along with the stored list of opened hosts. The fixture is built anew before each
 * test, so hosts recorded by one are unknown to the next.
 */
#include "core/sponsor/Sponsor.h"
#include "core/sponsor/SponsorFeed.h"
#include "core/storage/UserDefaults.h"
#include "platform/fake/FakeHttpSession.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/ManualScheduler.h"
#include "platform/fake/RecordingDesktop.h"
#include "ui/pager/SponsorConfirmation.h"
#include "ui/pager/SponsorStrip.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
// JSON written with single quotes, which read better inside C++ strings.
QByteArray json(const char *text) {
    // Each single quote is replaced, so a message text given here cannot contain an apostrophe.
    return QByteArray(text).replace('\'', '"');
}
} // namespace

// The strip and the link confirmation on the offscreen platform, on a sponsor model with fakes.
class TestSponsorStrip : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<FixedClock> clock;
    std::unique_ptr<ManualScheduler> scheduler;
    std::unique_ptr<RecordingDesktop> desktop;
    std::unique_ptr<FakeHttpSession> network;
    std::unique_ptr<UserDefaults> defaults;
    // Built on the five objects above it. Members are destroyed in reverse order, so the sponsor
    // goes before them.
    std::unique_ptr<Sponsor> sponsor;
    std::unique_ptr<SponsorConfirmation> confirmation;
    std::unique_ptr<QWidget> window;
    // Owned by the window through its layout, so it is not to be deleted here, and it dangles
    // between cleanup() and the next init().
    SponsorStrip *strip = nullptr;

    // QVERIFY returns from this helper only: with a body that does not parse, the test is marked
    // as failed but its remaining lines still run.
    void use(const QByteArray &body) {
        const auto feed = SponsorFeed::parse(body, QTimeZone::utc());
        QVERIFY(feed);
        sponsor->apply(*feed);
    }
    // `ads` with a picture of 56 × 28 red pixels on the first.
    void useWithPicture(const QByteArray &body) {
        // Not const, unlike in use(): the picture is put into the parsed feed before the model
        // gets it. The body must hold at least one ad, as first() needs one.
        auto feed = SponsorFeed::parse(body, QTimeZone::utc());
        QVERIFY(feed);
        QImage picture(56, 28, QImage::Format_RGB32);
        picture.fill(Qt::red);
        feed->ads.first().image = picture;
        sponsor->apply(*feed);
    }
    // Null both when there is no dialog and when it is hidden, so one call serves to wait for the
    // question and to wait for its end.
    QMessageBox *question() {
        QMessageBox *box = confirmation->dialog();
        return box && box->isVisible() ? box : nullptr;
    }
    // The text must match exactly. Null when no button has it, which returnCancels() uses to check
    // that "Open" is there.
    QPushButton *button(QMessageBox *box, const QString &text) {
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == text)
                return qobject_cast<QPushButton *>(b);
        }
        return nullptr;
    }

private Q_SLOTS:
    void init() {
        tmp = std::make_unique<QTemporaryDir>();
        clock = std::make_unique<FixedClock>(
            QDateTime(QDate(2025, 5, 1), QTime(9, 0), QTimeZone::utc()));
        scheduler = std::make_unique<ManualScheduler>(clock.get());
        desktop = std::make_unique<RecordingDesktop>(clock.get());
        network = std::make_unique<FakeHttpSession>();
        // The settings file lies in the temporary folder, so hosts recorded by a test never reach
        // the user's own settings.
        defaults = std::make_unique<UserDefaults>(tmp->filePath("Hailstand.conf"));
        sponsor =
            std::make_unique<Sponsor>(*network, *defaults, *desktop, *clock, *scheduler, QUrl());
        confirmation = std::make_unique<SponsorConfirmation>(*sponsor);
        window = std::make_unique<QWidget>();
        window->resize(440, 200);
        auto *layout = new QVBoxLayout(window.get());
        // The stretch takes the spare height of the 200 px window, so the strip keeps the height
        // it asks for, which pictureWithEmptyText() measures.
        layout->addStretch(1);
        strip = new SponsorStrip(*sponsor);
        layout->addWidget(strip);
        auto *hint = new QLabel(QStringLiteral("hint"));
        layout->addWidget(hint);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // The confirmation and the strip inside the window were both built on the sponsor, so they go
    // before it.
    void cleanup() {
        confirmation.reset();
        window.reset();
        sponsor.reset();
    }

    void noMessageTakesNoRoom() {
        QVERIFY(!strip->isVisible());
        use(json("{'ads': [{'text': 'Hello', 'link': 'https://shop.example/'}]}"));
        sponsor->pagerOpened();
        QVERIFY(strip->isVisible());
        QCOMPARE(strip->text(), QStringLiteral("Hello"));
        QVERIFY(strip->isEnabled());
        // An empty feed hides the strip at once, with no further call to the model.
        use(json("{'ads': []}"));
        QVERIFY(!strip->isVisible());
    }

    void withoutLinkItCannotBeClicked() {
        // The message does carry a link, but an http one. The strip shows the text and stays
        // disabled, while the https links of the other tests can be clicked.
        use(json("{'ads': [{'text': 'No link', 'link': 'http://shop.example/'}]}"));
        sponsor->next();
        QVERIFY(strip->isVisible());
        QVERIFY(!strip->isEnabled());
        QSignalSpy asks(sponsor.get(), &Sponsor::confirmationRequested);
        QTest::mouseClick(strip, Qt::LeftButton);
        QCOMPARE(asks.size(), 0);
        QVERIFY(desktop->opened.isEmpty());
    }

    void pictureWithEmptyText() {
        useWithPicture(json("{'ads': [{'text': ''}]}"));
        sponsor->next();
        QVERIFY(strip->isVisible());
        // The picture alone sets the height: its 28 px plus the padding above and below.
        QCOMPARE(strip->height(), 28 + 2 * SponsorStrip::paddingY);
        const QImage shot = strip->grab().toImage();
        // The picture sits at the left padding, vertically centred, 28 px high.
        const QColor inPicture = shot.pixelColor(SponsorStrip::paddingX + 20, shot.height() / 2);
        QCOMPARE(inPicture, QColor(Qt::red));
        // The picture is 56 px wide, so 60 px from the left padding is 4 px past its right edge,
        // while the 20 px above is well inside.
        const QColor pastPicture = shot.pixelColor(SponsorStrip::paddingX + 60, shot.height() / 2);
        QVERIFY(pastPicture != QColor(Qt::red));
    }

    void redrawsOnRotationAndClicksTheShownMessage() {
        use(json("{'ads': [{'text': 'A', 'link': 'https://a.example/1', 'seconds': 5},"
                 "{'text': 'B', 'link': 'https://b.example/2'}]}"));
        sponsor->pagerOpened();
        QCOMPARE(strip->text(), QStringLiteral("A"));
        const QImage first = strip->grab().toImage();
        // The first message asks for 5 seconds, so 5000 ms on the fake scheduler bring the second
        // one without any real waiting.
        scheduler->advance(5000);
        QCOMPARE(strip->text(), QStringLiteral("B"));
        QVERIFY(strip->grab().toImage() != first);

        QSignalSpy asks(sponsor.get(), &Sponsor::confirmationRequested);
        QTest::mouseClick(strip, Qt::LeftButton);
        QCOMPARE(asks.size(), 1);
        // The second argument of the signal is the host. Here it must be that of B: the click
        // follows the message now shown, not the first of the feed.
        QCOMPARE(asks.first().at(1).toString(), QStringLiteral("b.example"));
    }

    void returnCancels() {
        use(json("{'ads': [{'text': 'A', 'link': 'https://shop.example/x'}]}"));
        sponsor->next();
        QTest::mouseClick(strip, Qt::LeftButton);
        QTRY_VERIFY(question());
        QMessageBox *box = question();
        QCOMPARE(box->text(),
                 QStringLiteral("This is a sponsored message. Open it in your browser?"));
        QCOMPARE(box->informativeText(), QStringLiteral("It opens: shop.example"));
        QCOMPARE(box->defaultButton(), button(box, "Cancel"));
        QVERIFY(button(box, "Open"));
        // Return is sent only once the box is active, so that it reaches the default button,
        // Cancel.
        QVERIFY(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(!question());
        QVERIFY(desktop->opened.isEmpty());
        // A cancelled host is not remembered.
        QVERIFY(defaults->stringList(Sponsor::openedHostsKey).isEmpty());
    }

    void openRecordsTheHostAndAKnownHostOpensAtOnce() {
        use(json("{'ads': [{'text': 'A', 'link': 'https://shop.example/x?a=1'}]}"));
        sponsor->next();
        QTest::mouseClick(strip, Qt::LeftButton);
        QTRY_VERIFY(question());
        button(question(), "Open")->click();
        QTRY_VERIFY(!question());
        // The link opens whole, with its path and query, but only the host is stored.
        QCOMPARE(desktop->opened, QStringList{"https://shop.example/x?a=1"});
        QCOMPARE(defaults->stringList(Sponsor::openedHostsKey), QStringList{"shop.example"});

        QTest::mouseClick(strip, Qt::LeftButton);
        // Checked without waiting: a known host opens within the click itself.
        QCOMPARE(desktop->opened.size(), 2);
        QVERIFY(!question());
    }

    void confirmEveryTimeAsksAgain() {
        // The host is already known, so without 'confirm' the click would open the link at once,
        // as in the test before.
        defaults->setStringList(Sponsor::openedHostsKey, {QStringLiteral("shop.example")});
        use(json("{'display': {'confirm': true}, 'ads': [{'text': 'A', 'link': "
                 "'https://shop.example/x'}]}"));
        sponsor->next();
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(strip, Qt::LeftButton);
            QTRY_VERIFY(question());
            button(question(), "Open")->click();
            QTRY_VERIFY(!question());
        }
        QCOMPARE(desktop->opened.size(), 2);
        // Two more confirmed openings leave the host in the list once, not three times.
        QCOMPARE(defaults->stringList(Sponsor::openedHostsKey), QStringList{"shop.example"});
    }
};

QTEST_MAIN(TestSponsorStrip)
#include "tst_SponsorStrip.moc"
