#pragma once

#include "core/hotkey/Shortcut.h"
#include "core/ports/HotkeyBackend.h"

#include <QList>
#include <optional>

// A hotkey backend that records what was asked of it and presses on demand.
class FakeHotkeyBackend final : public HotkeyBackend {
public:
    using HotkeyBackend::HotkeyBackend;

    HotkeyResult grab(quint32 keyCode, quint32 modifiers) override;
    void ungrab() override;
    bool desktopDecidesKey() const override { return m_desktopDecides; }
    bool writesDesktopSettings() const override { return m_writesSettings; }

    // What is grabbed now, if anything.
    std::optional<KeyCombination> grabbed() const { return m_grabbed; }
    // Every grab asked for, refused ones included, in order.
    QList<KeyCombination> grabRequests() const { return m_requests; }
    int ungrabCount() const { return m_ungrabs; }

    // Combinations "another application" holds: grabbing them is refused as taken.
    void setTaken(const QList<KeyCombination> &taken) { m_taken = taken; }
    // Every grab from now on fails for this reason (nothing: grabs succeed again).
    void setRefusal(std::optional<HotkeyFailure> reason) { m_refusal = reason; }
    void setDesktopDecidesKey(bool decides) { m_desktopDecides = decides; }
    // Grabs are entries in the desktop's settings, as GNOME's custom shortcuts are.
    void setWritesDesktopSettings(bool writes) { m_writesSettings = writes; }

    // The user presses a combination; only the grabbed one is reported.
    void press(const KeyCombination &combination);
    // The desktop takes the grabbed combination away later.
    void loseGrab(HotkeyFailure reason);
    // The desktop bound the grab to the key it describes so.
    void bindAs(const QString &description) { Q_EMIT bound(description); }

private:
    std::optional<KeyCombination> m_grabbed;
    QList<KeyCombination> m_requests;
    QList<KeyCombination> m_taken;
    std::optional<HotkeyFailure> m_refusal;
    bool m_desktopDecides = false;
    bool m_writesSettings = false;
    int m_ungrabs = 0;
};
