#pragma once

#include <QByteArray>
#include <QtGlobal>

struct xcb_connection_t;

// Qt's own connection to the X server and the root window of its screen. Empty when the program
// does not run on X11 (Wayland, the offscreen platform, no application object yet).
struct X11Connection {
    xcb_connection_t *connection = nullptr;
    quint32 root = 0;

    explicit operator bool() const { return connection != nullptr; }

    static X11Connection qt();

    // The atom of a name, 0 when the server does not answer.
    quint32 atom(const char *name) const;
    // A window property of the given type (0: any) and data format (8, 16 or 32 bits);
    // empty when it is missing or of another kind.
    QByteArray property(quint32 window, quint32 property, quint32 type, quint8 format) const;
};
