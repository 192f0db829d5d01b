/*
 * Checks how a host name and a free text are made fit to show: a host that could pass for another
 * is turned into its ASCII form, and characters that change the reading direction are taken out of
 * a text. Both are table tests that put one input through one static function and compare the
 * result whole.
 */
#include "core/sponsor/HostName.h"

#include <QTest>
#include <QUrl>

// Hosts and texts from the sponsor feed as the user reads them.
class TestHostName : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lookAlikesAreShownInTheirAsciiForm_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ascii") << "https://example.com/x"
                               << "example.com";
        QTest::newRow("cyrillic posing as latin") << "https://xn--80ak6aa92e.com/"
                                                  << "xn--80ak6aa92e.com";
        // The same host as in the row above, typed in Unicode; both ways of writing it must end in
        // one ASCII form.
        QTest::newRow("cyrillic written out")
            << QString::fromUtf8("https://аррӏе.com/") << "xn--80ak6aa92e.com";
        QTest::newRow("latin and cyrillic in one label")
            << QString::fromUtf8("https://exаmple.com/")
            << QUrl(QString::fromUtf8("https://exаmple.com/")).host(QUrl::FullyEncoded);
        QTest::newRow("greek posing as latin")
            << QString::fromUtf8("https://ορεn.com/")
            << QUrl(QString::fromUtf8("https://ορεn.com/")).host(QUrl::FullyEncoded);
        QTest::newRow("latin with accents")
            << QString::fromUtf8("https://bücher.de/") << QString::fromUtf8("bücher.de");
        QTest::newRow("cyrillic under a cyrillic domain")
            << QString::fromUtf8("https://пример.рф/") << QString::fromUtf8("пример.рф");
        QTest::newRow("japanese") << QString::fromUtf8("https://例え.jp/")
                                  << QString::fromUtf8("例え.jp");
    }
    void lookAlikesAreShownInTheirAsciiForm() {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        QCOMPARE(HostName::forDisplay(QUrl(url)), shown);
    }

    void directionControlsCannotReorderAText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("override") << QString::fromUtf8("Get gnp\u202E.exe now")
                                  << "Get gnp.exe now";
        QTest::newRow("isolates and marks")
            << QString::fromUtf8("a\u2066b\u2069c\u200Fd\u200Ee\u061Cf\u202Ag\u202Ch")
            << "abcdefgh";
        // Only the controls may go: Hebrew letters have their direction by nature and must
        // survive.
        QTest::newRow("right-to-left text stays")
            << QString::fromUtf8("שלום world") << QString::fromUtf8("שלום world");
    }
    void directionControlsCannotReorderAText() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(HostName::withoutDirectionControls(text), shown);
    }
};

QTEST_GUILESS_MAIN(TestHostName)
#include "tst_HostName.moc"
