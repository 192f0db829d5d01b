/*
 * Passes each listed HotkeyFailure value to HotkeyAlertText::text with one sample shortcut and
 * checks the sentence that comes back. A row pairs the reason with a fragment that names it and a
 * fragment of advice; both are looked up as substrings, so the wording around them can change
 * without breaking the test. The heading from message() takes no reason and is compared whole.
 */
#include "ui/shell/HotkeyAlertText.h"

#include <QTest>

// The shortcut alert names the real reason in the words of a Linux desktop, and points at what
// the user can do about it.
class TestHotkeyAlertText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The reason travels through the table as an int and is cast back to HotkeyFailure in the
    // test.
    void eachReasonHasItsOwnText_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("advice");
        QTest::newRow("taken") << int(HotkeyFailure::Taken) << "is used by another application"
                               << "Settings \u203A General";
        QTest::newRow("not on this keyboard")
            << int(HotkeyFailure::KeyNotOnKeyboard) << "this keyboard layout does not have"
            << "Settings \u203A General";
        QTest::newRow("no X11 session") << int(HotkeyFailure::NoSession) << "not an X11 session"
                                        << "hailstand --toggle";
        QTest::newRow("refused by the portal")
            << int(HotkeyFailure::PortalRefused) << "The desktop did not allow"
            << "hailstand --toggle";
        QTest::newRow("invalid text")
            << int(HotkeyFailure::InvalidText) << "is not a shortcut Hailstand can use"
            << "Settings \u203A General";
    }
    void eachReasonHasItsOwnText() {
        QFETCH(int, reason);
        QFETCH(QString, says);
        QFETCH(QString, advice);
        const QString text = HotkeyAlertText::text(HotkeyFailure(reason), "Ctrl+Alt+Space");
        QVERIFY2(text.contains(says), qPrintable(text));
        QVERIFY2(text.contains(advice), qPrintable(text));
        // Whatever the reason, the alert has to repeat the shortcut exactly as it was passed in.
        QVERIFY2(text.contains("Ctrl+Alt+Space"), qPrintable(text));
        // Only a taken shortcut blames another application.
        QCOMPARE(text.contains("another application"),
                 HotkeyFailure(reason) == HotkeyFailure::Taken);
        QCOMPARE(HotkeyAlertText::message(), QStringLiteral("That shortcut is not available"));
    }
};

QTEST_GUILESS_MAIN(TestHotkeyAlertText)
#include "tst_HotkeyAlertText.moc"
