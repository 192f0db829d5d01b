#pragma once

#include <QString>
#include <QStringList>

// What the user asked for on the command line. Read before anything else starts, so that
// "--help" and "--version" answer without a display and without touching a running program.
struct CommandLine {
    enum class Action {
        Start,    // start, or show the running program's pager
        Toggle,   // open or close the running program's pager; start if none runs
        Settings, // open the settings window (of the running program, or a new one)
        Quit,     // end the running program, if one runs; never starts one
        Help,     // print the usage and stop
        Version,  // print the version and stop
        Error,    // the arguments make no sense: print `message` and stop
    };

    Action action = Action::Start;
    QString message; // the text to print for Help, Version and Error

    // `arguments` includes the program name first, as argv does. Qt's own options (-style,
    // -platform, …) are left for the application object, which takes them later.
    static CommandLine parse(const QStringList &arguments);
};
