/*
 * Forwards links to GioLinks and windows and keys to the X11 helpers, which all work on the one
 * connection taken from Qt at construction. It is not looked up again, so an object built before
 * the QGuiApplication stays without X11.
 */
#include "platform/x11/LinuxDesktop.h"

#include "platform/x11/X11Keymap.h"
#include "platform/x11/X11Windows.h"
#include "platform/xdg/GioLinks.h"

#include <xcb/xcb.h>

LinuxDesktop::LinuxDesktop()
    : m_x11(X11Connection::qt()) {}

bool LinuxDesktop::hasHandler(const QString &scheme) const {
    return GioLinks::hasHandler(scheme);
}

bool LinuxDesktop::openUrl(const QUrl &url) {
    return GioLinks::open(url);
}

QString LinuxDesktop::frontmostAppId() const {
    return X11Windows::wmClass(m_x11, X11Windows::activeWindow(m_x11));
}

bool LinuxDesktop::keyboardTrusted() const {
    return X11Input::hasXTest(m_x11);
}

void LinuxDesktop::pressReturn() {
    X11Input::tapKey(m_x11, Keysym::Return);
}

void LinuxDesktop::beep() {
    if (!m_x11)
        return;
    // Percent 0 rings at the keyboard's base volume. No reply is awaited, so the flush is what
    // sends the request now.
    xcb_bell(m_x11.connection, 0);
    xcb_flush(m_x11.connection);
}

Desktop::WindowToken LinuxDesktop::activeWindow() const {
    return X11Windows::activeWindow(m_x11);
}

bool LinuxDesktop::composites() const {
    return !m_x11 || X11Windows::compositorRuns(m_x11);
}

void LinuxDesktop::activate(WindowToken window) {
    // X11 window ids are 32 bits; anything larger cannot be one of ours.
    if (window > 0xffffffffu)
        return;
    X11Windows::activate(m_x11, quint32(window));
}
