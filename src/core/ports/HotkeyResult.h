#pragma once

#include <optional>

// Why a shortcut could not be made system-wide.
enum class HotkeyFailure {
    InvalidText,      // the text names no key or no modifier
    Taken,            // another application holds the combination
    KeyNotOnKeyboard, // the keyboard's layout has no key for it
    NoSession,        // neither an X11 session nor a desktop portal to ask
    PortalRefused,    // the desktop's shortcut portal declined it
};

// The outcome of a registration: success, or the reason it failed.
class HotkeyResult {
public:
    static HotkeyResult ok() { return HotkeyResult(); }
    static HotkeyResult failed(HotkeyFailure reason) { return HotkeyResult(reason); }

    bool isOk() const { return !m_failure; }
    explicit operator bool() const { return isOk(); }
    std::optional<HotkeyFailure> failure() const { return m_failure; }

    friend bool operator==(const HotkeyResult &, const HotkeyResult &) = default;

private:
    HotkeyResult() = default;
    explicit HotkeyResult(HotkeyFailure reason)
        : m_failure(reason) {}

    std::optional<HotkeyFailure> m_failure;
};
