/*
 * Drives GlobalHotkey against a fake desktop backend that records grabs and releases and can
 * refuse, lose or press on demand. A test registers a shortcut text, makes the backend act, then
 * compares what the hotkey says of itself with what the backend saw. Two paths are followed: the
 * direct answer to a registration, and the presses and losses that the backend starts later. The
 * backend is constructed before the hotkey that refers to it, so it also outlives it.
 */
#include "PostedEvents.h"
#include "core/hotkey/GlobalHotkey.h"
#include "core/hotkey/Shortcut.h"
#include "platform/fake/FakeHotkeyBackend.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Has to equal what registerShortcut makes of "Ctrl+Option+Space", key number and modifiers alike,
// because the recorded grabs are compared with it whole.
const KeyCombination CtrlOptSpace{49, Shortcut::Control | Shortcut::Option};
const KeyCombination CtrlShiftP{35, Shortcut::Control | Shortcut::Shift};
} // namespace

class TestGlobalHotkey : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Both valid spellings must give the same combination, so case does not count, and "control"
    // and "ALT" stand for Ctrl and Option. A key without a modifier and modifiers without a key
    // are invalid, and so is a further key after the first one.
    void registerHandsTheCombinationToTheBackend_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("registered");
        QTest::newRow("default") << "Ctrl+Option+Space" << true;
        QTest::newRow("other spelling") << "control+ALT+space" << true;
        QTest::newRow("no modifier") << "Space" << false;
        QTest::newRow("no key") << "Ctrl+Option" << false;
        QTest::newRow("key cleared") << "Ctrl+Option+Space+F1" << false;
        QTest::newRow("empty") << "" << false;
    }
    void registerHandsTheCombinationToTheBackend() {
        QFETCH(QString, text);
        QFETCH(bool, registered);
        FakeHotkeyBackend backend;
        GlobalHotkey hotkey(backend);
        const HotkeyResult result = hotkey.registerShortcut(text);
        QCOMPARE(result.isOk(), registered);
        QCOMPARE(hotkey.isRegistered(), registered);
        // One comparison serves both outcomes: after a success neither side holds a failure.
        QCOMPARE(hotkey.lastFailure(), result.failure());
        if (!registered)
            QCOMPARE(result.failure(), HotkeyFailure::InvalidText);
        if (registered) {
            QCOMPARE(backend.grabRequests(), QList<KeyCombination>{CtrlOptSpace});
            QCOMPARE(backend.grabbed(), CtrlOptSpace);
        } else {
            // Invalid texts never reach the desktop.
            QVERIFY(backend.grabRequests().isEmpty());
        }
    }

    void failedRegistrationLeavesNothingActive_data() {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("taken");
        QTest::newRow("invalid text") << "Ctrl+1" << false;
        QTest::newRow("held by another application") << "Ctrl+Shift+P" << true;
    }
    // A second registration that fails does not fall back to the first shortcut. The first one
    // must be gone whether the new text was rejected before the desktop was asked or the desktop
    // refused it.
    void failedRegistrationLeavesNothingActive() {
        QFETCH(QString, second);
        QFETCH(bool, taken);
        FakeHotkeyBackend backend;
        if (taken)
            backend.setTaken({CtrlShiftP});
        GlobalHotkey hotkey(backend);
        QSignalSpy pressed(&hotkey, &GlobalHotkey::pressed);
        QVERIFY(hotkey.registerShortcut("Ctrl+Option+Space"));

        QCOMPARE(hotkey.registerShortcut(second).failure(),
                 taken ? HotkeyFailure::Taken : HotkeyFailure::InvalidText);
        QVERIFY(!hotkey.isRegistered());
        QCOMPARE(backend.grabbed(), std::nullopt);
        // The single release belongs to the first grab; the second attempt gained nothing that
        // could be released.
        QCOMPARE(backend.ungrabCount(), 1);
        backend.press(CtrlOptSpace);
        QVERIFY(handlePostedEvents()); // a press is delivered from the event loop, if at all
        QCOMPARE(pressed.count(), 0);
    }

    // Each refusal of the desktop comes back with its own reason, so the alert can say it.
    void refusalCarriesTheBackendsReason_data() {
        QTest::addColumn<int>("reason");
        QTest::newRow("taken") << int(HotkeyFailure::Taken);
        QTest::newRow("not on this keyboard") << int(HotkeyFailure::KeyNotOnKeyboard);
        QTest::newRow("no X11 session") << int(HotkeyFailure::NoSession);
        QTest::newRow("refused by the portal") << int(HotkeyFailure::PortalRefused);
    }
    void refusalCarriesTheBackendsReason() {
        QFETCH(int, reason);
        FakeHotkeyBackend backend;
        backend.setRefusal(HotkeyFailure(reason));
        GlobalHotkey hotkey(backend);
        QCOMPARE(hotkey.registerShortcut("Ctrl+Option+Space"),
                 HotkeyResult::failed(HotkeyFailure(reason)));
        QCOMPARE(hotkey.lastFailure(), HotkeyFailure(reason));
        QVERIFY(!hotkey.isRegistered());
        // Once the desktop agrees, the failure is forgotten.
        backend.setRefusal(std::nullopt);
        QVERIFY(hotkey.registerShortcut("Ctrl+Option+Space"));
        QCOMPARE(hotkey.lastFailure(), std::nullopt);
    }

    void aShortcutLostLaterIsReportedOnce() {
        FakeHotkeyBackend backend;
        GlobalHotkey hotkey(backend);
        QSignalSpy lost(&hotkey, &GlobalHotkey::lost);
        QSignalSpy pressed(&hotkey, &GlobalHotkey::pressed);
        QVERIFY(hotkey.registerShortcut("Ctrl+Option+Space"));
        backend.loseGrab(HotkeyFailure::PortalRefused);
        // By now no shortcut is registered, so this second loss must emit nothing.
        backend.loseGrab(HotkeyFailure::PortalRefused);
        QCOMPARE(lost.count(), 1);
        QCOMPARE(lost.first().first().value<HotkeyFailure>(), HotkeyFailure::PortalRefused);
        QVERIFY(!hotkey.isRegistered());
        QCOMPARE(hotkey.lastFailure(), HotkeyFailure::PortalRefused);
        backend.press(CtrlOptSpace);
        QVERIFY(handlePostedEvents()); // a press is delivered from the event loop, if at all
        QCOMPARE(pressed.count(), 0);
    }

    void reRegisteringMovesTheShortcut() {
        FakeHotkeyBackend backend;
        GlobalHotkey hotkey(backend);
        QVERIFY(hotkey.registerShortcut("Ctrl+Option+Space"));
        QVERIFY(hotkey.registerShortcut("Ctrl+Shift+P"));
        // The extra parentheses are needed because the preprocessor would take the comma inside
        // the braces as a separator between macro arguments.
        QCOMPARE(backend.grabRequests(), (QList<KeyCombination>{CtrlOptSpace, CtrlShiftP}));
        QCOMPARE(backend.ungrabCount(), 1);
        QCOMPARE(backend.grabbed(), CtrlShiftP);
    }

    void pressIsDeliveredLaterFromTheEventLoop() {
        FakeHotkeyBackend backend;
        GlobalHotkey hotkey(backend);
        QSignalSpy pressed(&hotkey, &GlobalHotkey::pressed);
        QVERIFY(hotkey.registerShortcut("Ctrl+Option+Space"));
        backend.press(CtrlOptSpace);
        // Still zero straight after the press: the signal must not be emitted from inside the
        // backend's call. QTRY_COMPARE then runs the event loop until the signal arrives or its
        // time is up.
        QCOMPARE(pressed.count(), 0);
        QTRY_COMPARE(pressed.count(), 1);
    }

    void pressQueuedBeforeAFailedRegistrationIsDropped() {
        FakeHotkeyBackend backend;
        GlobalHotkey hotkey(backend);
        QSignalSpy pressed(&hotkey, &GlobalHotkey::pressed);
        QVERIFY(hotkey.registerShortcut("Ctrl+Option+Space"));
        backend.press(CtrlOptSpace);
        // The press is already waiting in the event queue when this registration fails, so giving
        // up the shortcut must also cancel what is queued. Otherwise a press of a shortcut that is
        // no longer active would still come through.
        QVERIFY(!hotkey.registerShortcut(""));
        QVERIFY(handlePostedEvents()); // a press is delivered from the event loop, if at all
        QCOMPARE(pressed.count(), 0);
    }
};

// Starts a QCoreApplication, which is enough for posted events and needs no display. The include
// of the moc file must stay below the class, since a Q_OBJECT class declared in a .cpp has its
// generated code compiled here.
QTEST_GUILESS_MAIN(TestGlobalHotkey)
#include "tst_GlobalHotkey.moc"
