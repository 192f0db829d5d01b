#include "core/hotkey/GlobalHotkey.h"

#include "core/hotkey/Shortcut.h"

GlobalHotkey::GlobalHotkey(HotkeyBackend &backend, QObject *parent)
    : QObject(parent)
    , m_backend(backend) {
    // Queued: the press is handled from the event loop, not inside the backend's event handling.
    // A press still queued when the shortcut was dropped is not delivered.
    connect(
        &m_backend, &HotkeyBackend::pressed, this,
        [this] {
            if (m_registered)
                Q_EMIT pressed();
        },
        Qt::QueuedConnection);
    connect(&m_backend, &HotkeyBackend::failed, this, [this](HotkeyFailure reason) {
        if (!m_registered)
            return;
        m_registered = false;
        m_lastFailure = reason;
        m_boundDescription.clear();
        Q_EMIT lost(reason);
    });
    connect(&m_backend, &HotkeyBackend::bound, this, [this](const QString &description) {
        if (!m_registered)
            return;
        m_boundDescription = description;
        Q_EMIT bound(description);
    });
}

HotkeyResult GlobalHotkey::registerShortcut(const QString &shortcut) {
    // The old shortcut goes first, whatever the new text turns out to be.
    m_boundDescription.clear();
    if (m_registered) {
        m_backend.ungrab();
        m_registered = false;
    }
    const std::optional<KeyCombination> combination = Shortcut::parse(shortcut);
    const HotkeyResult result = combination
                                    ? m_backend.grab(combination->keyCode, combination->modifiers)
                                    : HotkeyResult::failed(HotkeyFailure::InvalidText);
    m_registered = result.isOk();
    m_lastFailure = result.failure();
    return result;
}

void GlobalHotkey::unregisterShortcut() {
    m_backend.ungrab();
    m_registered = false;
    m_lastFailure.reset();
    m_boundDescription.clear();
}
