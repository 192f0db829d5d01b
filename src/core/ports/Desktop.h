#pragma once

#include <QString>
#include <QUrl>

// What core asks of the desktop it runs on. The composition root hands in the real backend;
// tests hand in a recording fake.
class Desktop {
public:
    // An opaque handle of a top-level window of any application (X11: the window id); 0 is none.
    using WindowToken = quint64;

    virtual ~Desktop() = default;

    // Whether an application is registered for links of this scheme ("msteams").
    virtual bool hasHandler(const QString &scheme) const = 0;
    // Hands the link to the application registered for its scheme; false when none took it.
    virtual bool openUrl(const QUrl &url) = 0;
    // The identifier of the application in front (X11: the WM_CLASS class), or "" when unknown.
    virtual QString frontmostAppId() const = 0;
    // Whether the program may send key presses to other applications.
    virtual bool keyboardTrusted() const = 0;
    // Asks the system to let the program send key presses (where the system asks at all).
    virtual void requestKeyboardTrust() = 0;
    // One press and release of Return, to whichever window has the keyboard.
    virtual void pressReturn() = 0;
    // The system's alert sound.
    virtual void beep() = 0;

    // The window that has the keyboard now, and giving it the keyboard again later.
    virtual WindowToken activeWindow() const = 0;
    virtual void activate(WindowToken window) = 0;

    // Whether windows are composited, so that a window's transparent parts show what is behind
    // it; without a compositor they show black.
    virtual bool composites() const = 0;
};
