#include "PlatformBackends.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include "eds/EdsAddressBookReader.h"
#include "platform/ThreadedAddressBook.h"
#include "x11/LinuxDesktop.h"
#include "x11/X11Hotkey.h"
#include "xdg/XdgAutostart.h"

PlatformBackends createPlatformBackends() {
    PlatformBackends backends;
    backends.desktop = std::make_unique<LinuxDesktop>();
    backends.hotkey = std::make_unique<X11Hotkey>();
    backends.loginItem = std::make_unique<XdgAutostart>();
    backends.addressBook =
        std::make_unique<ThreadedAddressBook>(std::make_shared<EdsAddressBookReader>());
    return backends;
}
#else
#error "No desktop backends for this platform yet"
#endif
