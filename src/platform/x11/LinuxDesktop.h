#pragma once

#include "core/ports/Desktop.h"
#include "platform/x11/X11Connection.h"

// The Linux desktop: links through GIO, which works on any session; windows, the frontmost
// application and synthetic keys through X11, which answer "no" without an X11 session.
class LinuxDesktop final : public Desktop {
public:
    // Uses Qt's X11 connection when the application runs on one.
    LinuxDesktop();

    bool hasHandler(const QString &scheme) const override;
    bool openUrl(const QUrl &url) override;
    QString frontmostAppId() const override;
    bool keyboardTrusted() const override;
    // X11 has no permission to ask for: XTEST is either there or not.
    void requestKeyboardTrust() override {}
    void pressReturn() override;
    void beep() override;
    WindowToken activeWindow() const override;
    void activate(WindowToken window) override;
    // Outside X11 (Wayland) the display server composites.
    bool composites() const override;

private:
    X11Connection m_x11;
};
