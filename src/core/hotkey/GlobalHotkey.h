#pragma once

#include "platform/HotkeyBackend.h"

#include <QObject>
#include <QString>

// The one system-wide shortcut of the program. Registering a new text replaces the old one;
// after a failed registration no shortcut is active at all.
class GlobalHotkey : public QObject {
    Q_OBJECT
public:
    explicit GlobalHotkey(HotkeyBackend &backend, QObject *parent = nullptr);

    // True when the shortcut the text names is now active system-wide.
    bool registerShortcut(const QString &shortcut);
    bool isRegistered() const { return m_registered; }

Q_SIGNALS:
    // The shortcut was pressed; always delivered later from the event loop, never from inside
    // the backend's own event handling.
    void pressed();

private:
    HotkeyBackend &m_backend;
    bool m_registered = false;
};
