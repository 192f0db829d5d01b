#include "platform/PlatformBackends.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include "core/modules/ModuleAddressBookReader.h"
#include "core/modules/ModuleHttpSession.h"
#include "core/modules/ThreadedAddressBook.h"
#include "platform/gnome/GnomeCustomShortcut.h"
#include "platform/portal/PortalHotkey.h"
#include "platform/x11/LinuxDesktop.h"
#include "platform/x11/X11Hotkey.h"
#include "platform/xdg/XdgAutostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <xcb/xcb.h>

bool isWaylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland";
}

bool isGnomeSession() {
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':');
    return desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive);
}

HotkeyBackendKind chooseHotkeyBackend(bool wayland, bool gnome, int portalVersion,
                                      bool gnomeSchemasInstalled) {
    // On Wayland a program cannot grab keys (and an X11 grab through XWayland only sees keys
    // while an XWayland window has the focus): ask the desktop through its portal, where it
    // offers one. GNOME before 48 has no shortcut portal, but runs commands bound in its own
    // keyboard settings.
    if (wayland && portalVersion >= 1)
        return HotkeyBackendKind::Portal;
    if (wayland && gnome && gnomeSchemasInstalled)
        return HotkeyBackendKind::GnomeCustomShortcut;
    return HotkeyBackendKind::X11;
}

PlatformBackends createPlatformBackends() {
    PlatformBackends backends;
    backends.desktop = std::make_unique<LinuxDesktop>();
    // The portal and the schemas are asked about only where they could matter.
    const bool wayland = isWaylandSession();
    const bool gnome = isGnomeSession();
    switch (chooseHotkeyBackend(wayland, gnome, wayland ? PortalHotkey::portalVersion() : 0,
                                wayland && gnome && GnomeCustomShortcut::isAvailable())) {
    case HotkeyBackendKind::Portal:
        backends.hotkey = std::make_unique<PortalHotkey>(QGuiApplication::desktopFileName());
        break;
    case HotkeyBackendKind::GnomeCustomShortcut:
        backends.hotkey =
            std::make_unique<GnomeCustomShortcut>(QCoreApplication::applicationFilePath());
        break;
    case HotkeyBackendKind::X11:
        backends.hotkey = std::make_unique<X11Hotkey>();
        break;
    }
    backends.loginItem = std::make_unique<XdgAutostart>();
    // Evolution Data Server and Qt Network, each loaded on first use from the program's own lib
    // folder.
    const auto modulePath = [](const char *relative) {
        return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/") +
                               QString::fromUtf8(relative));
    };
    backends.addressBook = std::make_unique<ThreadedAddressBook>(
        std::make_shared<ModuleAddressBookReader>(modulePath(HAILSTAND_ADDRESS_BOOK_MODULE)));
    backends.network = std::make_unique<ModuleHttpSession>(modulePath(HAILSTAND_NETWORK_MODULE));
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
