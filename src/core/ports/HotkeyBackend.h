#pragma once

#include "core/ports/HotkeyResult.h"

#include <QObject>
#include <QString>

// A system-wide key combination. Key codes and modifier bits are the portable ones of the
// shortcut texts (Space 49, A 0, …; Control 4096, Option 2048, Command 256, Shift 512); each
// backend maps them to its own.
class HotkeyBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Grabs the combination, releasing any earlier one first. On failure nothing is grabbed and
    // the result says why. A backend that has to wait for the desktop answers ok at once and
    // reports a later refusal through failed().
    virtual HotkeyResult grab(quint32 keyCode, quint32 modifiers) = 0;
    virtual void ungrab() = 0;

    // True where the desktop, not the program, decides the final key (the user confirms or
    // changes it in the desktop's own dialog).
    virtual bool desktopDecidesKey() const { return false; }
    // True where a grab is an entry in the desktop's own settings (one of its keyboard
    // shortcuts, which the user sees and keeps after the program quits): the user agrees to it
    // first.
    virtual bool writesDesktopSettings() const { return false; }

Q_SIGNALS:
    // The combination was pressed (auto-repeat excluded), delivered on the main thread.
    void pressed();
    // A combination grabbed earlier is no longer held (refused late, or lost after a keyboard
    // change); nothing is grabbed any more.
    void failed(HotkeyFailure reason);
    // The desktop bound the combination to the key it describes so, in its own words (it may
    // differ from the one asked for); only where the desktop decides the key.
    void bound(const QString &description);
};
