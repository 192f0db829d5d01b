/*
 * Builds a QKeyEvent from each table row, runs it through KeyMapping::toKeyPress and compares the
 * key code, modifiers and characters of the resulting KeyPress. The first three columns describe
 * the event and the last three the expected result, so a new case needs only a new row. The events
 * are constructed directly, which is why no window or GUI application is needed.
 */
#include "ui/pager/KeyMapping.h"

#include <QKeyEvent>
#include <QTest>

// Makes the flag type known to Qt's meta-type system, because addColumn and QFETCH carry it
// through a test column.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

// Key events as Qt delivers them, translated into the pager's keys.
class TestKeyMapping : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void translation_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<quint32>("modifiers");
        QTest::addColumn<QString>("characters");
        const Qt::KeyboardModifiers none;
        // Digits and letters are expected to have no key code of their own; what was typed is told
        // by the characters alone.
        const int other = KeyPress::Unknown;
        QTest::newRow("digit") << int(Qt::Key_1) << none << "1" << other << 0u << "1";
        // Shift+1 types "!" and is reported as Key_Exclam: no digit, no pick.
        QTest::newRow("shift digit")
            << int(Qt::Key_Exclam) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "!" << other
            << quint32(KeyPress::Shift) << "!";
        // Where digits are typed with Shift (French layouts), Shift+1 is still a digit.
        QTest::newRow("digit typed with shift")
            << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "1" << other
            << quint32(KeyPress::Shift) << "1";
        QTest::newRow("keypad digit") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                      << "7" << other << quint32(KeyPress::NumericPad) << "7";
        // Enter on the keypad and Return both type "\r", so only the key code and the NumericPad
        // modifier tell them apart.
        QTest::newRow("keypad enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r"
            << int(KeyPress::KeypadEnter) << quint32(KeyPress::NumericPad) << "\r";
        QTest::newRow("return") << int(Qt::Key_Return) << none << "\r" << int(KeyPress::Return)
                                << 0u << "\r";
        // The event brings no text, yet "2" is expected: with Control, Alt or Super held, the
        // digit has to be taken from the Qt key instead.
        QTest::newRow("control digit")
            << int(Qt::Key_2) << Qt::KeyboardModifiers(Qt::ControlModifier) << "" << other
            << quint32(KeyPress::Control) << "2";
        QTest::newRow("alt digit") << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::AltModifier) << ""
                                   << other << quint32(KeyPress::Option) << "3";
        QTest::newRow("super digit") << int(Qt::Key_4) << Qt::KeyboardModifiers(Qt::MetaModifier)
                                     << "" << other << quint32(KeyPress::Command) << "4";
        // Here the event does bring text, the control character 0x01, and it must be dropped.
        // Unlike a digit, the letter is not put back from the key, so the characters end up empty.
        QTest::newRow("control letter")
            << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x01" << other
            << quint32(KeyPress::Control) << "";
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << int(KeyPress::Escape)
                                << 0u << "\x1b";
        // Qt's Backspace corresponds to KeyPress::Delete, and its "\b" is kept, as are the control
        // characters of Return and Escape.
        QTest::newRow("backspace")
            << int(Qt::Key_Backspace) << none << "\b" << int(KeyPress::Delete) << 0u << "\b";
        QTest::newRow("down") << int(Qt::Key_Down) << none << "" << int(KeyPress::Down) << 0u << "";
        QTest::newRow("up") << int(Qt::Key_Up) << none << "" << int(KeyPress::Up) << 0u << "";
        QTest::newRow("page up") << int(Qt::Key_PageUp) << none << "" << int(KeyPress::PageUp) << 0u
                                 << "";
        QTest::newRow("page down")
            << int(Qt::Key_PageDown) << none << "" << int(KeyPress::PageDown) << 0u << "";
        QTest::newRow("home") << int(Qt::Key_Home) << none << "" << int(KeyPress::Home) << 0u << "";
        QTest::newRow("end") << int(Qt::Key_End) << none << "" << int(KeyPress::End) << 0u << "";
        // Gives the same code as the ordinary Home key; only the NumericPad modifier differs.
        QTest::newRow("keypad home (NumLock off)")
            << int(Qt::Key_Home) << Qt::KeyboardModifiers(Qt::KeypadModifier) << ""
            << int(KeyPress::Home) << quint32(KeyPress::NumericPad) << "";
        QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << other << 0u << "a";
    }
    void translation() {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(quint32, modifiers);
        QFETCH(QString, characters);
        const QKeyEvent event(QEvent::KeyPress, qtKey, mods, text);
        const KeyPress key = KeyMapping::toKeyPress(event);
        QCOMPARE(int(key.keyCode), code);
        QCOMPARE(key.modifiers, modifiers);
        QCOMPARE(key.characters, characters);
    }
};

QTEST_GUILESS_MAIN(TestKeyMapping)
#include "tst_KeyMapping.moc"
