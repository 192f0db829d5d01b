#pragma once

#include "core/hotkey/Shortcut.h"
#include "core/ports/HotkeyBackend.h"
#include "platform/x11/KeyRepeatFilter.h"
#include "platform/x11/X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <optional>

// The global shortcut on X11: a passive key grab on the root window through Qt's own xcb
// connection, whose events reach us through Qt's native event filter on the main thread.
// Without an X11 session every grab is refused as such.
class X11Hotkey final : public HotkeyBackend, private QAbstractNativeEventFilter {
public:
    explicit X11Hotkey(QObject *parent = nullptr);
    ~X11Hotkey() override;

    HotkeyResult grab(quint32 keyCode, quint32 modifiers) override;
    void ungrab() override;

private:
    struct Grab {
        quint8 keycode;
        quint16 modifiers;
    };

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    // Grabs m_wanted on the current keymap; on refusal nothing stays grabbed.
    HotkeyResult grabKeys();
    void releaseKeys();
    void regrabSoon();
    bool isGrabbedKeycode(quint8 keycode) const;

    X11Connection m_x11;
    quint8 m_xkbEventBase = 0; // 0 when the server has no XKEYBOARD
    std::optional<KeyCombination> m_wanted;
    QList<Grab> m_grabs;
    quint16 m_modifiers = 0; // the X modifiers of m_wanted
    quint16 m_lockMask = 0;  // CapsLock and NumLock: ignored when matching a press
    KeyRepeatFilter m_repeats;
    bool m_regrabQueued = false;
};
