#pragma once

#include <QMap>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QProcess;

// A user's desktop for the built program, as the end-to-end tests give it: private XDG folders
// and runtime folder, stand-in programs registered as the handlers of link schemes (they note
// in one log the links they are started with and the keys their windows receive), and the
// window queries and key presses the tests drive the program with. The X server and its
// window manager are the test's own (HAILSTAND_XVFB_TEST_MAIN).
class PrivateDesktop {
public:
    PrivateDesktop();

    bool isValid() const { return m_root.isValid(); }
    QString path(const QString &relative) const { return m_root.filePath(relative); }
    QString settingsPath() const { return path(QStringLiteral("data/Hailstand/settings.json")); }
    QString logPath() const { return path(QStringLiteral("stand-in.log")); }
    // The stand-ins' log lines that start with `prefix` ("link ", "press Return", ...).
    QStringList logLines(const QString &prefix) const;

    // Makes `program` the handler of the scheme's links for this desktop.
    void registerHandler(const QString &scheme, const QString &program);

    // The environment of a program started on this desktop.
    QProcessEnvironment environment() const;

    // Starts `program` on this desktop, its output forwarded to the test's.
    static bool start(QProcess &process, const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment);
    // Ends a program started here, and the stand-ins the desktop started for links.
    void stop(QProcess &process) const;

    static QString activeWindowName();
    static QString activeWindowClass();
    // The active window's name, when the input focus is in it too: a window can be active by
    // _NET_ACTIVE_WINDOW while the keys go elsewhere, and typing then is lost.
    static QString keyboardWindowName();
    // One or more keys, separated by spaces, as xdotool names them.
    static void key(const QString &keys);
    static void type(const QString &text);

    // Waits until the window manager has done what it was asked before this call (to activate a
    // window, say): it handles its requests in turn, so once a change of the number of desktops
    // asked after them has taken effect, they have too. The number is put back. False when the
    // window manager does not answer.
    static bool windowManagerCaughtUp();

    // Presses the shortcut until the pager is in front with the keyboard (and `also` holds):
    // the first presses may come before the program has grabbed it. Each press gets seconds to
    // take effect, since a second press while the panel is still opening closes it again.
    static bool openPager(const std::function<bool()> &also = {});

private:
    QTemporaryDir m_root;
    QMap<QString, QString> m_handlers; // scheme → desktop entry name
};
