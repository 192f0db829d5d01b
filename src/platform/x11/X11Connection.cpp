/*
 * Borrows the X connection Qt holds, finds its root window, and offers two lookups on it, atoms
 * and window properties. Each lookup waits for the server's reply, so it costs a round trip.
 * Failure yields 0 or an empty array, and property() accepts a 0 atom, so the calls can be nested
 * without checks.
 */
#include "platform/x11/X11Connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// xcb allocates replies with malloc and leaves them to the caller, so they need free() and not
// delete.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;
} // namespace

X11Connection X11Connection::qt() {
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return {};
    // Qt connects to the screen DISPLAY names; its root is the one to grab and ask on.
    int screen = 0;
    char *host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen))
        std::free(host);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // A number that is too high ends on the last screen: with two screens, 5 advances once.
    for (int i = 0; i < screen && it.rem > 1; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return {};
    return {connection, it.data->root};
}

quint32 X11Connection::atom(const char *name) const {
    if (!connection)
        return 0;
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, quint16(std::strlen(name)), name);
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : 0;
}

QByteArray X11Connection::property(quint32 window, quint32 property, quint32 type,
                                   quint8 format) const {
    if (!connection || !window || !property)
        return {};
    // Window properties of interest here are short; 4 KiB is ample for a WM_CLASS.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, type, 0, 1024);
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    // A missing property is answered with format 0, so the format test rejects it too.
    if (!reply || reply->format != format || (type && reply->type != type))
        return {};
    const int length = xcb_get_property_value_length(reply.get());
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())), length);
}
