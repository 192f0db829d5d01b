#include "ui/shell/AboutBox.h"

#include <QMessageBox>
#include <QTest>

// What the About box tells: the version, where each of the user's files lives (as given, even
// when a path looks like markup), and the licence the program is under.
class TestAboutBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tellsVersionFilesAndLicence() {
        AboutBox about({"/home/ana/.local/share/Hailstand/settings.json",
                        "/home/ana/<b>odd</b>/notes.json", "/home/ana/.config/Hailstand.conf"});
        about.show();
        QMessageBox *box = about.window();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("Hailstand for Linux " HAILSTAND_VERSION));
        const QString info = box->informativeText();
        QVERIFY(info.contains("/home/ana/.local/share/Hailstand/settings.json"));
        QVERIFY(info.contains("/home/ana/<b>odd</b>/notes.json"));
        QVERIFY(info.contains("/home/ana/.config/Hailstand.conf"));
        QVERIFY(info.contains("MIT licence"));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QVERIFY(box->detailedText().startsWith("MIT License"));
        QVERIFY(box->detailedText().contains("Permission is hereby granted"));

        // Asked again while up: the same window, not a second one.
        about.show();
        QCOMPARE(about.window(), box);
        box->close();
        QTRY_VERIFY(!about.window());
        about.show();
        QVERIFY(about.window());
    }
};

QTEST_MAIN(TestAboutBox)
#include "tst_AboutBox.moc"
