/*
 * Checks the X11 key handling against hand-made data, so no display server is needed. A small
 * invented keymap feeds the lookups from keysym to keycodes and to modifier masks, and shortcut
 * text runs through Shortcut::parse before its parts are turned into an X keysym and mask. The
 * remaining tests read window class properties from raw bytes and replay timed key events through
 * a repeat filter. The tests share nothing but the keymap builder, so they can run in any order.
 */
#include "core/hotkey/Shortcut.h"
#include "platform/x11/KeyRepeatFilter.h"
#include "platform/x11/X11Keymap.h"
#include "platform/x11/X11Windows.h"

#include <QTest>

#include <xcb/xcb.h>

namespace {
// Keycodes 8… with two keysyms each: 8 space, 9 a/A, 10 Num_Lock, 11 Return, 12 a again (a
// second layout), 13 nothing.
X11Keymap sampleKeymap(quint8 numLockModifier) {
    X11Keymap map;
    map.minKeycode = 8;
    map.keysymsPerKeycode = 2;
    // A keysym at index i belongs to keycode 8 + i / 2. 'a' stands at index 2, giving keycode 9,
    // and at index 9, giving 8 + 4 = 12, there in the second column.
    map.keysyms = {Keysym::Space, 0, 'a', 'A', Keysym::NumLock, 0, Keysym::Return, 0, 0, 'a', 0, 0};
    map.keycodesPerModifier = 2;
    // Eight modifiers with two slots each, in X order: Shift, Lock, Control, Mod1 to Mod5. Zero
    // marks a free slot.
    map.modifierKeycodes = QList<quint8>(16, 0);
    // Uses the second slot of the row and leaves the first free, so a lookup that stops at the
    // first zero fails. Modifier 4 gives index 9. The argument must be 0 to 7.
    map.modifierKeycodes[numLockModifier * 2 + 1] = 10;
    return map;
}
} // namespace

class TestX11Keys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keycodesFor() {
        const X11Keymap map = sampleKeymap(4);
        QCOMPARE(map.keycodesFor(Keysym::Space), QList<quint8>{8});
        // Both columns are searched, and the list comparison also fixes the order: ascending
        // keycodes.
        QCOMPARE(map.keycodesFor('a'), (QList<quint8>{9, 12}));
        QCOMPARE(map.keycodesFor('A'), QList<quint8>{9});
        QCOMPARE(map.keycodesFor(Keysym::Return), QList<quint8>{11});
        QCOMPARE(map.keycodesFor('z'), QList<quint8>{});
        // Without a special case for 0, this search would return 8, 10, 11, 12 and 13.
        QCOMPARE(map.keycodesFor(0), QList<quint8>{}); // unused slots are not keys
        QCOMPARE(X11Keymap().keycodesFor(Keysym::Space), QList<quint8>{});
    }

    void numLockMaskComesFromTheModifierMap_data() {
        QTest::addColumn<int>("modifier");
        QTest::addColumn<int>("mask");
        // The mask is 1 shifted by the row number: row 4 gives 16, which is XCB_MOD_MASK_2.
        QTest::newRow("Mod2, the usual") << 4 << int(XCB_MOD_MASK_2);
        QTest::newRow("Mod3") << 5 << int(XCB_MOD_MASK_3);
        QTest::newRow("Mod5") << 7 << int(XCB_MOD_MASK_5);
    }
    void numLockMaskComesFromTheModifierMap() {
        QFETCH(int, modifier);
        QFETCH(int, mask);
        QCOMPARE(int(sampleKeymap(quint8(modifier)).modifierMaskFor(Keysym::NumLock)), mask);
        // Space has a keycode but sits in no modifier row, so its mask is 0.
        QCOMPARE(int(sampleKeymap(quint8(modifier)).modifierMaskFor(Keysym::Space)), 0);
    }

    void lockVariants_data() {
        QTest::addColumn<int>("numLock");
        QTest::addColumn<QList<quint16>>("variants");
        const quint16 caps = XCB_MOD_MASK_LOCK;
        const quint16 mod2 = XCB_MOD_MASK_2;
        // X matches a grab against the exact modifier state, so a shortcut has to cover each state
        // of the two locks. The order counts in the comparison: 0, 16, 2, 18.
        QTest::newRow("NumLock on Mod2")
            << int(mod2) << QList<quint16>{0, mod2, caps, quint16(mod2 | caps)};
        // With a NumLock mask of 0 the four combinations would collapse to 0, 0, 2, 2; the
        // duplicates must not appear.
        QTest::newRow("no NumLock key") << 0 << QList<quint16>{0, caps};
    }
    void lockVariants() {
        QFETCH(int, numLock);
        QFETCH(QList<quint16>, variants);
        QCOMPARE(X11Keys::lockVariants(quint16(numLock)), variants);
    }

    void portableCombinationsMapToX_data() {
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<int>("mask");
        QTest::newRow("Ctrl+Option+Space")
            << "Ctrl+Option+Space" << Keysym::Space << int(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
        QTest::newRow("Command is Super")
            << "Option+Cmd+T" << quint32('t') << int(XCB_MOD_MASK_1 | XCB_MOD_MASK_4);
        // The keysym stays the lowercase letter, and Shift shows up in the mask alone.
        QTest::newRow("Shift") << "Ctrl+Shift+A" << quint32('a')
                               << int(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT);
        // Zero is a usable key code here, so "no key" has to be told by the empty optional and not
        // by the number.
        QTest::newRow("letter with code 0") << "Cmd+A" << quint32('a') << int(XCB_MOD_MASK_4);
        QTest::newRow("last letter") << "Cmd+Z" << quint32('z') << int(XCB_MOD_MASK_4);
    }
    void portableCombinationsMapToX() {
        QFETCH(QString, shortcut);
        QFETCH(quint32, keysym);
        QFETCH(int, mask);
        const std::optional<KeyCombination> combination = Shortcut::parse(shortcut);
        // A failed QVERIFY returns from the test, which keeps the dereferences below from touching
        // an empty optional.
        QVERIFY(combination);
        QCOMPARE(X11Keys::keysymForKeyCode(combination->keyCode), keysym);
        QCOMPARE(int(X11Keys::modifierMask(combination->modifiers)), mask);
    }

    void everyNamedKeyHasAKeysym() {
        for (char c = 'a'; c <= 'z'; ++c) {
            const std::optional<quint32> code = Shortcut::keyCode(QString(QChar(c)));
            QVERIFY(code);
            // For Latin letters the X keysym equals the character code, so 'a' is 97.
            QCOMPARE(X11Keys::keysymForKeyCode(*code), quint32(c));
        }
        QCOMPARE(X11Keys::keysymForKeyCode(10), 0u); // no named key has code 10
        QCOMPARE(X11Keys::keysymForKeyCode(36), 0u); // Return is not a shortcut key
    }

    void wmClassName_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("name");
        // The explicit length keeps the embedded NULs, which a plain C string would end at: two
        // times 15 letters and a NUL make 32.
        QTest::newRow("instance and class")
            << QByteArray("teams-for-linux\0teams-for-linux\0", 32) << "teams-for-linux";
        QTest::newRow("differing parts")
            << QByteArray("navigator\0firefox-esr\0", 22) << "firefox-esr";
        QTest::newRow("no final NUL") << QByteArray("xterm\0XTerm", 11) << "XTerm";
        // The instance name is no substitute for a missing class, so the result is empty.
        QTest::newRow("instance only") << QByteArray("xterm") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void wmClassName() {
        QFETCH(QByteArray, property);
        QFETCH(QString, name);
        QCOMPARE(X11Windows::wmClassName(property), name);
    }

    // Events of one held key as servers report them; true marks a press the user made.
    void repeatFilter_data() {
        QTest::addColumn<QString>("events"); // p<time> press, r<time> release
        QTest::addColumn<QString>("reported");
        QTest::newRow("single press") << "p10 r40"
                                      << "1";
        // Presses follow each other with no release between them, so the key never went up and the
        // first one alone counts.
        QTest::newRow("detectable auto-repeat") << "p10 p600 p640 p680 r700"
                                                << "1000";
        // A release and a press with the same time, such as r600 p600, are a repeat. In the next
        // row r40 and p90 differ, so p90 is a new press.
        QTest::newRow("release/press pairs") << "p10 r600 p600 r640 p640 r700"
                                             << "100";
        QTest::newRow("two real presses") << "p10 r40 p90 r120"
                                          << "11";
        // p10 counts, p600 pairs with r600, p900 comes 200 after r700 and counts again, and p930
        // has no release before it.
        QTest::newRow("held again after pairs") << "p10 r600 p600 r700 p900 p930"
                                                << "1010";
    }
    void repeatFilter() {
        QFETCH(QString, events);
        QFETCH(QString, reported);
        // One filter serves the whole row, because its answer to a press depends on the events
        // before it.
        KeyRepeatFilter filter;
        QString seen;
        for (const QString &event : events.split(u' ')) {
            const quint32 time = event.mid(1).toUInt();
            // A release adds no digit, so the expected text has one digit per press.
            if (event.startsWith(u'p'))
                seen += filter.press(time) ? u'1' : u'0';
            else
                filter.release(time);
        }
        QCOMPARE(seen, reported);
    }
};

// Runs on QCoreApplication, without a GUI platform. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestX11Keys)
#include "tst_X11Keys.moc"
