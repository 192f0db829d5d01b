/*
 * Tests global shortcuts against a live X server: xdotool types the keys, and X11Hotkey behind
 * GlobalHotkey turns them into pressed signals that a spy counts. The server lets one client at a
 * time hold a key combination, so a second connection finds out what the backend holds by trying
 * to grab it. That connection also edits the keymap and reads the lock state. Since a missing
 * signal cannot be waited for, a sentinel shortcut marks the point where earlier keys have been
 * dealt with. Backends are rebuilt for each test, but keymap and locks live in the server and have
 * to be put back.
 */
#include "XvfbServer.h"
#include "core/hotkey/GlobalHotkey.h"
#include "platform/x11/X11Hotkey.h"
#include "platform/x11/X11Keymap.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// Option in the shortcut text is Alt here, which X reports as Mod1: 0x04 | 0x08 = 0x0c.
constexpr quint16 CtrlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
constexpr quint16 Mod2 = XCB_MOD_MASK_2;
constexpr quint16 Caps = XCB_MOD_MASK_LOCK;

// Another X client on the same server, for holding keys and looking at the keyboard.
class OtherClient {
public:
    // A null name means the display in DISPLAY, and screen receives its default screen number. The
    // loop steps to that screen, whose root window is where the grabs are placed.
    OtherClient() {
        int screen = 0;
        m_c = xcb_connect(nullptr, &screen);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screen; ++i)
            xcb_screen_next(&it);
        m_root = it.data->root;
    }
    ~OtherClient() { xcb_disconnect(m_c); }
    OtherClient(const OtherClient &) = delete;
    OtherClient &operator=(const OtherClient &) = delete;

    // False when another client holds the combination.
    bool grab(quint8 keycode, quint16 modifiers) {
        // Waiting for the server's answer makes the result certain on return: null means the grab
        // stands, an error that it was refused. The asynchronous modes keep a grabbed key from
        // freezing the keyboard.
        xcb_generic_error_t *error =
            xcb_request_check(m_c, xcb_grab_key_checked(m_c, 0, m_root, modifiers, keycode,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return !error;
    }
    void ungrab(quint8 keycode, quint16 modifiers) {
        // Checked, so that the server has done it before any other client asks.
        std::free(xcb_request_check(m_c, xcb_ungrab_key_checked(m_c, keycode, m_root, modifiers)));
    }
    // True when this client could take every lock variant of the combination, which it then
    // gives up again at once.
    bool canGrabAllVariants(quint8 keycode, quint16 modifiers) {
        bool all = true;
        // X matches modifiers exactly, so one shortcut takes four grabs: for CtrlAlt 0x0c, 0x1c,
        // 0x0e and 0x1e. The loop carries on after a refusal, and what it did get is released
        // straight away.
        for (const quint16 lock : {quint16(0), Mod2, Caps, quint16(Mod2 | Caps)}) {
            if (grab(keycode, modifiers | lock))
                ungrab(keycode, modifiers | lock);
            else
                all = false;
        }
        return all;
    }

    // Fetched from the server on each call, so it shows changes made since the last one.
    X11Keymap keymap() { return X11Keymap::fetch(m_c); }
    // 0 means no key carries the keysym; real X keycodes start at 8.
    quint8 keycodeOf(quint32 keysym) { return keymap().keycodesFor(keysym).value(0); }

    quint16 modifierState() {
        std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
            xcb_query_pointer_reply(m_c, xcb_query_pointer(m_c, m_root), nullptr), &std::free);
        // The low eight bits are the modifiers, locks included; pointer buttons sit above them. A
        // failed query reads as no modifiers.
        return reply ? reply->mask & 0xff : 0;
    }

    void setKeysyms(quint8 keycode, const QList<quint32> &keysyms) {
        // Replaces the whole row of keysyms of one keycode. The flush sends the request without
        // waiting for it to be carried out, so callers poll for the effect.
        xcb_change_keyboard_mapping(m_c, 1, keycode, quint8(keysyms.size()), keysyms.constData());
        xcb_flush(m_c);
    }

private:
    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
};

// True means that xdotool ran successfully, not that the application has already handled the key.
bool press(const char *keys) {
    return XvfbServer::xdotool({QStringLiteral("key"), QString::fromLatin1(keys)}) == 0;
}

// Counts the presses of one key the server sends to the root window, auto-repeats included,
// while it is installed; the backend still sees them.
class RootPresses : public QAbstractNativeEventFilter {
public:
    explicit RootPresses(quint8 keycode)
        : m_keycode(keycode) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~RootPresses() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    int count = 0;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit of response_type marks events sent by another client and is masked off
        // before the type is compared.
        if (eventType == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_KEY_PRESS &&
            reinterpret_cast<const xcb_key_press_event_t *>(event)->detail == m_keycode)
            ++count;
        // False passes the event on; true would hide it from the backend under test.
        return false;
    }

private:
    quint8 m_keycode;
};

} // namespace

// Each test starts with fresh backends and with NumLock and CapsLock off. A test that edits the
// keymap restores it itself, since neither init nor cleanup does.
class TestX11Hotkey : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<X11Hotkey> m_backend;
    std::unique_ptr<GlobalHotkey> m_hotkey;
    std::unique_ptr<QSignalSpy> m_pressed;
    OtherClient m_other;
    // Looked up once for the whole run, so a test that moves Space must bring it back to this
    // keycode.
    quint8 m_space = 0;
    // A shortcut of the test's own, pressed after keys that must not fire: the server sends its
    // press after theirs, so once it has come, whatever they caused has come too.
    std::unique_ptr<X11Hotkey> m_sentinelBackend;
    std::unique_ptr<GlobalHotkey> m_sentinel;
    std::unique_ptr<QSignalSpy> m_sentinelPressed;

    void settle() {
        // Counted from the present value, as one test may settle several times.
        const qsizetype before = m_sentinelPressed->count();
        QVERIFY(press("ctrl+shift+z"));
        QTRY_COMPARE(m_sentinelPressed->count(), before + 1);
    }

    void setLocks(quint16 wanted) {
        const auto toggleIfNeeded = [&](quint16 bit, const char *key) {
            // A lock key toggles, so it is pressed just when its bit differs. Going from both
            // locks (0x12) to CapsLock alone (0x02) presses Num_Lock once and leaves Caps_Lock
            // alone.
            if ((m_other.modifierState() & bit) != (wanted & bit))
                QVERIFY(press(key));
            QTRY_COMPARE(m_other.modifierState() & bit, wanted & bit);
        };
        toggleIfNeeded(Mod2, "Num_Lock");
        toggleIfNeeded(Caps, "Caps_Lock");
    }

    void expectOnePress(const char *keys) {
        m_pressed->clear();
        QVERIFY(press(keys));
        // Reaching 1 proves that the shortcut fired, but a second signal could still be on its
        // way; the count is checked again once the sentinel has come through.
        QTRY_COMPARE(m_pressed->count(), 1);
        settle();
        QCOMPARE(m_pressed->count(), 1);
    }

private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        m_space = m_other.keycodeOf(Keysym::Space);
        QVERIFY(m_space);
        // The server's keymap must have NumLock on Mod2, as the lock-variant checks assume.
        QCOMPARE(int(m_other.keymap().modifierMaskFor(Keysym::NumLock)), int(Mod2));
    }

    void init() {
        m_backend = std::make_unique<X11Hotkey>();
        m_hotkey = std::make_unique<GlobalHotkey>(*m_backend);
        m_pressed = std::make_unique<QSignalSpy>(m_hotkey.get(), &GlobalHotkey::pressed);
        // A backend of its own keeps the sentinel registered while a test moves, drops or is
        // refused the shortcut on m_hotkey.
        m_sentinelBackend = std::make_unique<X11Hotkey>();
        m_sentinel = std::make_unique<GlobalHotkey>(*m_sentinelBackend);
        m_sentinelPressed = std::make_unique<QSignalSpy>(m_sentinel.get(), &GlobalHotkey::pressed);
        QVERIFY(m_sentinel->registerShortcut("Ctrl+Shift+Z"));
    }

    // Spies go before the hotkeys they watch, and hotkeys before the backends they were given by
    // reference. The locks come last and need just m_other; left on, they would carry over into
    // the next test.
    void cleanup() {
        m_sentinelPressed.reset();
        m_sentinel.reset();
        m_sentinelBackend.reset();
        m_pressed.reset();
        m_hotkey.reset();
        m_backend.reset();
        setLocks(0);
    }

    void firesOncePerPressWhateverTheLockKeys_data() {
        QTest::addColumn<int>("locks");
        QTest::newRow("no lock") << 0;
        QTest::newRow("NumLock") << int(Mod2);
        QTest::newRow("CapsLock") << int(Caps);
        QTest::newRow("both") << int(Mod2 | Caps);
    }
    void firesOncePerPressWhateverTheLockKeys() {
        QFETCH(int, locks);
        setLocks(quint16(locks));
        QVERIFY(m_hotkey->registerShortcut("Ctrl+Option+Space"));
        expectOnePress("ctrl+alt+space");
        // Other modifiers or the bare key are someone else's.
        m_pressed->clear();
        // One modifier too few, one too many, and none at all.
        QVERIFY(press("ctrl+space"));
        QVERIFY(press("ctrl+alt+shift+space"));
        QVERIFY(press("space"));
        settle();
        QCOMPARE(m_pressed->count(), 0);
    }

    void heldKeyFiresOnce() {
        QVERIFY(m_hotkey->registerShortcut("Ctrl+Option+Space"));
        // Watches the raw presses, to show that repeats really arrived; otherwise a single signal
        // would prove nothing about them.
        const RootPresses presses(m_space);
        QVERIFY(XvfbServer::xdotool({"keydown", "ctrl+alt+space"}) == 0);
        // Held past the server's auto-repeat delay: the press and two repeats have come.
        QTRY_VERIFY(presses.count >= 3);
        QVERIFY(XvfbServer::xdotool({"keyup", "ctrl+alt+space"}) == 0);
        QTRY_COMPARE(m_pressed->count(), 1);
        settle();
        QCOMPARE(m_pressed->count(), 1);
        // Released keys are pressed afresh.
        expectOnePress("ctrl+alt+space");
    }

    void reRegisteringMovesTheShortcut() {
        QVERIFY(m_hotkey->registerShortcut("Ctrl+Option+Space"));
        QVERIFY(m_hotkey->registerShortcut("Ctrl+Shift+P"));
        QVERIFY(press("ctrl+alt+space"));
        expectOnePress("ctrl+shift+p");
        // The old shortcut must be given up in all four lock variants, which a key press under one
        // lock state could not show.
        QVERIFY(m_other.canGrabAllVariants(m_space, CtrlAlt));
    }

    void invalidTextLeavesNothingGrabbed() {
        QVERIFY(m_hotkey->registerShortcut("Ctrl+Option+Space"));
        // Shows that the probe notices a held shortcut, without which its success further down
        // would mean little.
        QVERIFY(!m_other.canGrabAllVariants(m_space, CtrlAlt));
        // Two keys, Space and F1, make the text invalid. The refusal also ends the shortcut that
        // was registered before it.
        QVERIFY(!m_hotkey->registerShortcut("Ctrl+Option+Space+F1"));
        QVERIFY(m_other.canGrabAllVariants(m_space, CtrlAlt));
        QVERIFY(press("ctrl+alt+space"));
        settle();
        QCOMPARE(m_pressed->count(), 0);
    }

    void combinationHeldByAnotherClientIsRefused_data() {
        QTest::addColumn<int>("heldVariant");
        QTest::newRow("plain") << 0;
        // The other variants were grabbed before the refusal showed; they must be let go.
        QTest::newRow("only the CapsLock variant") << int(Caps);
        QTest::newRow("only the NumLock+CapsLock variant") << int(Mod2 | Caps);
    }
    void combinationHeldByAnotherClientIsRefused() {
        QFETCH(int, heldVariant);
        // A separate connection from m_other, because the server does not refuse a client a
        // combination that the same client already holds.
        OtherClient holder;
        QVERIFY(holder.grab(m_space, quint16(CtrlAlt | heldVariant)));

        QCOMPARE(m_hotkey->registerShortcut("Ctrl+Option+Space").failure(), HotkeyFailure::Taken);
        QVERIFY(!m_hotkey->isRegistered());
        // Released before the probe, so that a variant still held could only be one the refused
        // registration kept.
        holder.ungrab(m_space, quint16(CtrlAlt | heldVariant));
        QVERIFY(m_other.canGrabAllVariants(m_space, CtrlAlt));

        // Once the holder is gone the same text registers.
        QVERIFY(m_hotkey->registerShortcut("Ctrl+Option+Space"));
        expectOnePress("ctrl+alt+space");
    }

    void keyMissingFromTheLayoutIsSaidSo() {
        const X11Keymap before = m_other.keymap();
        const quint8 p = m_other.keycodeOf(0x0070); // XK_p
        QVERIFY(p);
        // keysyms is one flat list with keysymsPerKeycode entries per keycode, beginning at
        // minKeycode. With a minimum of 8 and 7 entries each, keycode 33 starts at (33 - 8) * 7 =
        // 175.
        const QList<quint32> pSyms = before.keysyms.mid(
            (p - before.minKeycode) * before.keysymsPerKeycode, before.keysymsPerKeycode);
        m_other.setKeysyms(p, QList<quint32>(before.keysymsPerKeycode, 0));
        QTRY_COMPARE(m_other.keycodeOf(0x0070), quint8(0));
        const HotkeyResult result = m_hotkey->registerShortcut("Ctrl+Shift+P");
        m_other.setKeysyms(p, pSyms);
        QTRY_COMPARE(m_other.keycodeOf(0x0070), p);
        // Compared after the key is restored, because a failing comparison leaves the test at once
        // and later tests would find no P.
        QCOMPARE(result.failure(), HotkeyFailure::KeyNotOnKeyboard);
    }

    void followsTheKeyToItsNewKeycode() {
        QVERIFY(m_hotkey->registerShortcut("Ctrl+Option+Space"));
        const X11Keymap before = m_other.keymap();
        const QList<quint32> spaceSyms = before.keysyms.mid(
            (m_space - before.minKeycode) * before.keysymsPerKeycode, before.keysymsPerKeycode);
        quint8 spare = 0;
        // Looks from the top for a keycode without keysyms; spare stays 0 when there is none.
        for (int keycode = 255; keycode > before.minKeycode && !spare; --keycode) {
            const QList<quint32> syms = before.keysyms.mid(
                (keycode - before.minKeycode) * before.keysymsPerKeycode, before.keysymsPerKeycode);
            if (std::all_of(syms.begin(), syms.end(), [](quint32 s) { return s == 0; }))
                spare = quint8(keycode);
        }
        QVERIFY(spare);
        const QList<quint32> nothing(before.keysymsPerKeycode, 0);

        // The new key gets Space before the old one loses it, so the keysym is on the keyboard
        // throughout the move.
        m_other.setKeysyms(spare, spaceSyms);
        m_other.setKeysyms(m_space, nothing);
        // Our old keycode is let go once the new keymap has been taken up.
        QTRY_VERIFY(m_other.canGrabAllVariants(m_space, CtrlAlt));
        QCOMPARE(m_other.keycodeOf(Keysym::Space), spare);
        // xdotool finds the key through the current keymap, so this presses the spare keycode.
        expectOnePress("ctrl+alt+space");

        // The way back checks a second move and also restores the keymap for whatever runs next.
        m_other.setKeysyms(m_space, spaceSyms);
        m_other.setKeysyms(spare, nothing);
        QTRY_VERIFY(m_other.canGrabAllVariants(spare, CtrlAlt));
        expectOnePress("ctrl+alt+space");
    }
};

// Runs without a window manager, which could hold key combinations of its own.
HAILSTAND_XVFB_TEST_MAIN(TestX11Hotkey, QGuiApplication, XvfbServer::WindowManager::None)
#include "tst_X11Hotkey.moc"
