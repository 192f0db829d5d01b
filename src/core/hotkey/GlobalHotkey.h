#pragma once

#include "core/ports/HotkeyBackend.h"

#include <QObject>
#include <QString>
#include <optional>

// The one system-wide shortcut of the program. Registering a new text replaces the old one;
// after a failed registration no shortcut is active at all.
class GlobalHotkey : public QObject {
    Q_OBJECT
public:
    explicit GlobalHotkey(HotkeyBackend &backend, QObject *parent = nullptr);

    // Ok when the shortcut the text names is now active system-wide, otherwise why not.
    HotkeyResult registerShortcut(const QString &shortcut);
    // Drops the shortcut, and whatever the backend still holds of an earlier one (an entry in
    // the desktop's settings from an earlier run): nothing is active system-wide any more.
    void unregisterShortcut();
    bool isRegistered() const { return m_registered; }
    // Why the last registration failed; nothing while a shortcut is active or none was asked.
    std::optional<HotkeyFailure> lastFailure() const { return m_lastFailure; }
    // True where the desktop has the last word on the key (its own dialog confirms it).
    bool desktopDecidesKey() const { return m_backend.desktopDecidesKey(); }
    // True where the shortcut is an entry in the desktop's own settings.
    bool writesDesktopSettings() const { return m_backend.writesDesktopSettings(); }
    // The key the desktop bound, in its own words, where it decides; empty until it has.
    QString boundDescription() const { return m_boundDescription; }

Q_SIGNALS:
    // The shortcut was pressed; always delivered later from the event loop, never from inside
    // the backend's own event handling.
    void pressed();
    // A shortcut that had registered is no longer active.
    void lost(HotkeyFailure reason);
    // The desktop bound the shortcut to the key it describes so.
    void bound(const QString &description);

private:
    HotkeyBackend &m_backend;
    bool m_registered = false;
    std::optional<HotkeyFailure> m_lastFailure;
    QString m_boundDescription;
};
