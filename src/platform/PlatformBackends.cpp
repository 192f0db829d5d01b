#include "PlatformBackends.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include "x11/LinuxDesktop.h"
#include "x11/X11Hotkey.h"
#include "xdg/XdgAutostart.h"

#include <xcb/xcb.h>

bool isWaylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland";
}

PlatformBackends createPlatformBackends() {
    PlatformBackends backends;
    backends.desktop = std::make_unique<LinuxDesktop>();
    backends.hotkey = std::make_unique<X11Hotkey>();
    backends.loginItem = std::make_unique<XdgAutostart>();
    return backends;
}

bool x11DisplayReachable(const QString &display) {
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t *connection = xcb_connect(name.constData(), nullptr);
    const bool reachable = connection && xcb_connection_has_error(connection) == 0;
    if (connection)
        xcb_disconnect(connection);
    return reachable;
}
#else
#error "No desktop backends for this platform yet"
#endif
