#pragma once

#include <QObject>

// A system-wide key combination. Key codes and modifier bits are the portable ones of the
// shortcut texts (Space 49, A 0, …; Control 4096, Option 2048, Command 256, Shift 512); each
// backend maps them to its own.
class HotkeyBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Grabs the combination, releasing any earlier one first. False when the desktop refused it
    // (another application holds it, or there is no desktop to grab on); nothing is grabbed then.
    virtual bool grab(quint32 keyCode, quint32 modifiers) = 0;
    virtual void ungrab() = 0;

Q_SIGNALS:
    // The combination was pressed (auto-repeat excluded), delivered on the main thread.
    void pressed();
};
