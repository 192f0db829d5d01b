#pragma once

#include "core/ports/AddressBook.h"
#include "core/ports/Desktop.h"
#include "core/ports/HotkeyBackend.h"
#include "core/ports/HttpSession.h"
#include "core/ports/LoginItem.h"

#include <QString>
#include <memory>

// The real desktop backends of the platform the program was built for.
struct PlatformBackends {
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<HotkeyBackend> hotkey;
    std::unique_ptr<LoginItem> loginItem;
    std::unique_ptr<AddressBook> addressBook;
    std::unique_ptr<HttpSession> network;
};

// Creates the backends; call once the application object exists (they use its connection to the
// display). Where the session lacks a feature the backends answer "no" rather than fail.
PlatformBackends createPlatformBackends();

// The shortcut's backend for a session: the desktop portal's where it offers global shortcuts
// on Wayland (a program cannot grab keys there); GNOME's own keyboard shortcuts on GNOME's
// Wayland without one (GNOME before 48), where its schemas are installed; X11 otherwise.
enum class HotkeyBackendKind { Portal, GnomeCustomShortcut, X11 };
HotkeyBackendKind chooseHotkeyBackend(bool wayland, bool gnome, int portalVersion,
                                      bool gnomeSchemasInstalled);

// Whether the user's session is a Wayland one (even where the program itself runs through
// XWayland).
bool isWaylandSession();

// Whether the desktop is GNOME (XDG_CURRENT_DESKTOP names it, as in "ubuntu:GNOME").
bool isGnomeSession();

// Whether an X server answers on the display (e.g. ":0"); tried before Qt connects, which
// would end the process on failure.
bool x11DisplayReachable(const QString &display);
