#pragma once

#include <QList>
#include <QtGlobal>

struct xcb_connection_t;

// Keysyms used here (X11/keysymdef.h).
namespace Keysym {
inline constexpr quint32 Space = 0x0020;
inline constexpr quint32 Return = 0xff0d;
inline constexpr quint32 NumLock = 0xff7f;
} // namespace Keysym

// A snapshot of the keyboard: which keysyms each keycode carries and which keycodes each of the
// eight modifiers (Shift, Lock, Control, Mod1 … Mod5) is bound to.
struct X11Keymap {
    quint8 minKeycode = 0;
    quint8 keysymsPerKeycode = 0;
    QList<quint32> keysyms; // keysymsPerKeycode entries per keycode, from minKeycode on
    quint8 keycodesPerModifier = 0;
    QList<quint8> modifierKeycodes; // keycodesPerModifier entries per modifier; 0 is unused

    // The keycodes that carry the keysym in any column, in keycode order.
    QList<quint8> keycodesFor(quint32 keysym) const;
    // The modifier bits of the modifiers a key carrying the keysym is bound to (NumLock: Mod2).
    quint16 modifierMaskFor(quint32 keysym) const;

    // The server's current keymap; empty when it does not answer.
    static X11Keymap fetch(xcb_connection_t *connection);
};

namespace X11Keys {
// The keysym of a portable key code (space, the letters a–z), 0 for any other code.
quint32 keysymForKeyCode(quint32 keyCode);
// The X modifier mask of Carbon modifier bits: Control → Control, Option → Mod1,
// Command → Mod4 (Super), Shift → Shift.
quint16 modifierMask(quint32 carbonModifiers);
// The lock states a grab must cover so that CapsLock and NumLock do not hide the shortcut:
// none, NumLock, CapsLock, both (without duplicates when NumLock is not mapped).
QList<quint16> lockVariants(quint16 numLockMask);
} // namespace X11Keys
