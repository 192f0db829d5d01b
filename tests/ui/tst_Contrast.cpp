/*
 * Checks the contrast arithmetic against known ratios, then the colour adjustment built for it.
 * Each data row gives a colour, a background and whether the colour has to change; the result must
 * reach a ratio of 4.5 either way.
 */
#include "ui/Contrast.h"

#include <QTest>

// Text colours made readable on light and dark backgrounds alike.
class TestContrast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void knownRatios() {
        // Ratios run from 1 for equal colours to 21 for black on white; times 100 and rounded,
        // they compare as whole numbers.
        QCOMPARE(qRound(Contrast::ratio(Qt::black, Qt::white) * 100), 2100);
        QCOMPARE(qRound(Contrast::ratio(Qt::white, Qt::white) * 100), 100);
        // #767676 is the lightest grey that reads on white.
        QVERIFY(Contrast::ratio(QColor(0x76, 0x76, 0x76), Qt::white) >= 4.5);
        QVERIFY(Contrast::ratio(QColor(0x77, 0x77, 0x77), Qt::white) < 4.5);
    }

    void readableKeepsTheHue_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("changed");
        const QColor green(52, 168, 83), orange(230, 126, 34), light(0xef, 0xef, 0xef),
            dark(0x2d, 0x2d, 0x2d);
        QTest::newRow("green on a light window") << green << light << true;
        QTest::newRow("orange on a light window") << orange << light << true;
        QTest::newRow("orange on white") << orange << QColor(Qt::white) << true;
        // Green only just passes here, at about 4.51, but has about 2.7 on the light window, so
        // the same colour is kept in one row and changed in the other.
        QTest::newRow("green on a dark window") << green << dark << false;
        // Starts near 1.01 and can only be made readable by lightening, as even black stays below
        // 2 on this background.
        QTest::newRow("dark blue on a dark window") << QColor(0, 0, 160) << dark << true;
        QTest::newRow("already readable") << QColor(Qt::black) << light << false;
    }
    void readableKeepsTheHue() {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(bool, changed);
        const QColor result = Contrast::readable(colour, background);
        QVERIFY2(Contrast::ratio(result, background) >= 4.5, qPrintable(result.name()));
        // QColor's comparison includes the colour model, so a colour that already reads well must
        // come back in RGB as it was given.
        QCOMPARE(result != colour, changed);
        // Greys have no hue to compare: hslHue() is -1 for them.
        if (changed && colour.hslSaturation() > 0)
            QVERIFY2(qAbs(result.hslHue() - colour.hslHue()) <= 2, qPrintable(result.name()));
    }
};

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_Contrast.moc"
