#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// How a shortcut is shown: the Mac's symbols (⌃⌥Space) or the words other desktops use
// (Ctrl+Alt+Space).
enum class ShortcutStyle { Symbols, Words };

// A key combination in the portable vocabulary: a Mac virtual key code and Carbon modifier bits.
struct KeyCombination {
    quint32 keyCode = 0;
    quint32 modifiers = 0;

    friend bool operator==(const KeyCombination &, const KeyCombination &) = default;
};

// Shortcut texts such as "Ctrl+Option+Space": what they mean and how they are shown.
namespace Shortcut {

inline constexpr quint32 Command = 256;
inline constexpr quint32 Shift = 512;
inline constexpr quint32 Option = 2048;
inline constexpr quint32 Control = 4096;

// The combination a text names, or nothing when it has no key or no modifier.
std::optional<KeyCombination> parse(const QString &text);

// The style of the platform the program runs on.
ShortcutStyle platformStyle();

// The text as the user reads it in menus and alerts; not validated ("Ctrl+F1" is shown too).
QString display(const QString &text, ShortcutStyle style = platformStyle());

// The shortcuts offered in the settings, in the order shown.
const QStringList &presets();

// The virtual key code of a lower-case key name ("space", "a" … "z").
std::optional<quint32> keyCode(const QString &name);

// The key name of a virtual key code, or "" when it is not one of the named keys.
QString keyName(quint32 keyCode);

} // namespace Shortcut
