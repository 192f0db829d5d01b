#pragma once

#include <QString>

// A key-down event in the portable vocabulary the pager understands: the virtual key codes and
// modifier bits of the Mac keyboard. The UI maps its key events to these.
struct KeyPress {
    enum Code : quint16 {
        Return = 36,
        KeypadEnter = 76,
        Escape = 53,
        Delete = 51, // backspace
        Down = 125,
        Up = 126,
        Home = 115,
        End = 119,
        PageUp = 116,
        PageDown = 121,
        // Any code the UI has no better value for; the pager treats it as "another key".
        Unknown = 0xFFFF,
    };

    enum Modifier : quint32 {
        CapsLock = 0x10000,
        Shift = 0x20000,
        Control = 0x40000,
        Option = 0x80000,
        Command = 0x100000,
        NumericPad = 0x200000,
        Help = 0x400000,
        Function = 0x800000,
    };

    quint16 keyCode = Unknown;
    quint32 modifiers = 0;
    // The text the key types without modifiers ("1", "a"), or "" when it types none.
    QString characters;

    friend bool operator==(const KeyPress &, const KeyPress &) = default;
};
