#include "platform/x11/X11Hotkey.h"

#include "platform/x11/X11Keymap.h"

#include <QCoreApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// XKB event kinds that mean the keyboard's keymap changed.
constexpr quint8 XkbNewKeyboardNotify = 0;
constexpr quint8 XkbMapNotify = 1;

quint8 xkbEventBase(xcb_connection_t *connection) {
    const char name[] = "XKEYBOARD";
    const xcb_query_extension_cookie_t cookie =
        xcb_query_extension(connection, quint16(std::strlen(name)), name);
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection, cookie, nullptr), &std::free);
    return reply && reply->present ? reply->first_event : 0;
}
} // namespace

X11Hotkey::X11Hotkey(QObject *parent)
    : HotkeyBackend(parent)
    , m_x11(X11Connection::qt()) {
    if (!m_x11)
        return;
    m_xkbEventBase = xkbEventBase(m_x11.connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Hotkey::~X11Hotkey() {
    // Once the application is gone so is its connection, and the server has dropped our grabs.
    if (!m_x11 || !QCoreApplication::instance())
        return;
    releaseKeys();
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

HotkeyResult X11Hotkey::grab(quint32 keyCode, quint32 modifiers) {
    ungrab();
    if (!m_x11)
        return HotkeyResult::failed(HotkeyFailure::NoSession);
    m_wanted = KeyCombination{keyCode, modifiers};
    const HotkeyResult result = grabKeys();
    if (!result)
        m_wanted.reset();
    return result;
}

void X11Hotkey::ungrab() {
    releaseKeys();
    m_wanted.reset();
}

HotkeyResult X11Hotkey::grabKeys() {
    const X11Keymap keymap = X11Keymap::fetch(m_x11.connection);
    const QList<quint8> keycodes = keymap.keycodesFor(X11Keys::keysymForKeyCode(m_wanted->keyCode));
    if (keycodes.isEmpty())
        return HotkeyResult::failed(HotkeyFailure::KeyNotOnKeyboard);
    const quint16 numLock = keymap.modifierMaskFor(Keysym::NumLock);
    m_modifiers = X11Keys::modifierMask(m_wanted->modifiers);
    m_lockMask = quint16(XCB_MOD_MASK_LOCK | numLock);

    // All requests first, then all answers: one round trip however many variants there are.
    QList<std::pair<Grab, xcb_void_cookie_t>> requests;
    for (const quint8 keycode : keycodes) {
        for (const quint16 lock : X11Keys::lockVariants(numLock)) {
            const Grab grab{keycode, quint16(m_modifiers | lock)};
            // owner_events off: every key event of the grab, its release included, comes to
            // the root window, even while one of our own windows has the keyboard.
            requests.append({grab, xcb_grab_key_checked(m_x11.connection, 0, m_x11.root,
                                                        grab.modifiers, grab.keycode,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)});
        }
    }
    bool refused = false;
    for (const auto &[grab, cookie] : requests) {
        // BadAccess: another client holds this combination.
        if (xcb_generic_error_t *error = xcb_request_check(m_x11.connection, cookie)) {
            refused = true;
            std::free(error);
        } else {
            m_grabs.append(grab);
        }
    }
    m_repeats.reset();
    if (refused) {
        releaseKeys();
        return HotkeyResult::failed(HotkeyFailure::Taken);
    }
    return HotkeyResult::ok();
}

void X11Hotkey::releaseKeys() {
    if (m_grabs.isEmpty())
        return;
    xcb_void_cookie_t last{};
    for (const Grab &grab : std::as_const(m_grabs))
        last = xcb_ungrab_key_checked(m_x11.connection, grab.keycode, m_x11.root, grab.modifiers);
    // Waiting for the last one means the keys are free for others once this returns.
    std::free(xcb_request_check(m_x11.connection, last));
    m_grabs.clear();
    m_repeats.reset();
}

void X11Hotkey::regrabSoon() {
    if (!m_wanted || m_regrabQueued)
        return;
    // A layout switch sends a burst of notifications; one re-grab after them is enough.
    m_regrabQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_regrabQueued = false;
        if (!m_wanted)
            return;
        releaseKeys();
        // A layout without the key is often a passing one: the next switch grabs again. A
        // combination another program took meanwhile is lost for good.
        if (const HotkeyResult result = grabKeys(); result.failure() == HotkeyFailure::Taken) {
            m_wanted.reset();
            Q_EMIT failed(HotkeyFailure::Taken);
        }
    });
}

bool X11Hotkey::isGrabbedKeycode(quint8 keycode) const {
    for (const Grab &grab : m_grabs) {
        if (grab.keycode == keycode)
            return true;
    }
    return false;
}

bool X11Hotkey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t" || !m_wanted)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const quint8 type = event->response_type & 0x7f;
    switch (type) {
    case XCB_KEY_PRESS: {
        const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
        if (key->event != m_x11.root || !isGrabbedKeycode(key->detail) ||
            (key->state & 0xff & ~m_lockMask) != m_modifiers)
            return false;
        if (m_repeats.press(key->time))
            Q_EMIT pressed();
        return true;
    }
    case XCB_KEY_RELEASE: {
        // Matched on the key alone: the modifiers may well be let go first.
        const auto *key = reinterpret_cast<const xcb_key_release_event_t *>(event);
        if (key->event != m_x11.root || !isGrabbedKeycode(key->detail))
            return false;
        m_repeats.release(key->time);
        return true;
    }
    case XCB_MAPPING_NOTIFY: {
        const auto *mapping = reinterpret_cast<const xcb_mapping_notify_event_t *>(event);
        if (mapping->request == XCB_MAPPING_KEYBOARD || mapping->request == XCB_MAPPING_MODIFIER)
            regrabSoon();
        return false;
    }
    default:
        if (m_xkbEventBase && type == m_xkbEventBase) {
            // The second byte of every XKB event says which kind it is.
            const quint8 xkbType = reinterpret_cast<const quint8 *>(event)[1];
            if (xkbType == XkbNewKeyboardNotify || xkbType == XkbMapNotify)
                regrabSoon();
        }
        return false;
    }
}
