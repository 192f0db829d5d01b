/*
 * Reads window properties, sends the window manager activation requests and fakes key strokes
 * through XTEST. activeWindow() supplies the id that wmClass() can look up, and 0 stands for no
 * window throughout. Without a connection the functions answer false, 0 or empty, or do nothing.
 */
#include "platform/x11/X11Windows.h"

#include "platform/x11/X11Keymap.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>

namespace X11Windows {

quint32 activeWindow(const X11Connection &x11) {
    if (!x11)
        return 0;
    const QByteArray value =
        x11.property(x11.root, x11.atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32);
    if (value.size() < int(sizeof(quint32)))
        return 0;
    // xcb packs 32-bit values into four bytes each, so the first four are the id; copying them
    // avoids relying on the array's alignment.
    quint32 window = 0;
    std::memcpy(&window, value.constData(), sizeof window);
    return window;
}

bool compositorRuns(const X11Connection &x11) {
    if (!x11)
        return false;
    // The selection is named after the number of the screen whose root is ours.
    int screen = 0;
    // If ours is the second root, the loop stops at 1 and the name becomes _NET_WM_CM_S1.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(x11.connection)); it.rem;
         xcb_screen_next(&it), ++screen) {
        if (it.data->root == x11.root)
            break;
    }
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    const quint32 selection = x11.atom(name.constData());
    if (!selection)
        return false;
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
        x11.connection, xcb_get_selection_owner(x11.connection, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

void activate(const X11Connection &x11, quint32 window) {
    if (!x11 || !window)
        return;
    // xcb_send_event() sends 32 bytes, the size of this struct; the braces clear the data words
    // not set below.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = x11.atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2; // source: a pager, which window managers obey without second guesses
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = activeWindow(x11);
    // The message goes to the root with the masks a window manager selects there; event.window
    // only names the window to activate.
    xcb_send_event(x11.connection, 0, x11.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(x11.connection);
}

QString wmClass(const X11Connection &x11, quint32 window) {
    return wmClassName(x11.property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_ANY, 8));
}

QString wmClassName(const QByteArray &property) {
    // "one\0Two\0" splits into "one", "Two" and "", so index 1 is the class; a value without a
    // null byte has one part and gives "".
    const QList<QByteArray> parts = property.split('\0');
    // ICCCM strings are Latin-1.
    return parts.size() >= 2 ? QString::fromLatin1(parts[1]) : QString();
}

} // namespace X11Windows

namespace X11Input {

bool hasXTest(const X11Connection &x11) {
    if (!x11)
        return false;
    // xcb caches this answer and owns it, so it must not be freed.
    const xcb_query_extension_reply_t *extension =
        xcb_get_extension_data(x11.connection, &xcb_test_id);
    return extension && extension->present;
}

bool tapKey(const X11Connection &x11, quint32 keysym) {
    if (!hasXTest(x11))
        return false;
    const QList<quint8> keycodes = X11Keymap::fetch(x11.connection).keycodesFor(keysym);
    if (keycodes.isEmpty())
        return false;
    // No modifier is pressed along with the key, so the keysym should be one it gives unshifted,
    // as Return does.
    const quint8 keycode = keycodes.front();
    xcb_test_fake_input(x11.connection, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        0);
    // Without the release the server would regard the key as still held.
    xcb_test_fake_input(x11.connection, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        0);
    xcb_flush(x11.connection);
    return true;
}

} // namespace X11Input
