#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <functional>

// Decides, before Qt opens a window system connection (which aborts the process when it
// fails), whether the session has a display the program can use and through which platform.
class SessionCheck {
public:
    // What the check needs to know of the machine; tests hand in their own answers.
    struct Probes {
        bool waylandPluginInstalled = false;
        std::function<bool(const QString &display)> x11Reachable;
    };

    struct Result {
        bool usable = false;
        QString platform; // the Qt platform to use; empty: Qt's own choice
        QString message;  // why not (when not usable), or a note for the terminal
    };

    static Result check(const QProcessEnvironment &env, const Probes &probes);
    // Whether Qt's plugin folders hold the Wayland platform plugin.
    static bool waylandPluginInstalled();
};
