/*
 * Decides from the environment whether a window can be opened, and through which Qt platform,
 * before Qt itself has to try. Each result holds a verdict, a platform name and a message, which
 * may be empty even on success. A usable Wayland socket is preferred unless X11 was asked for,
 * then a reachable X11 display is taken; the remaining branches pick the message that fits what is
 * missing.
 */
#include "app/SessionCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

// Tests that the socket's path exists, without connecting to it. A relative name is looked up in
// the runtime folder: "wayland-0" with XDG_RUNTIME_DIR "/run/user/1000" gives
// "/run/user/1000/wayland-0". An absolute name needs no runtime folder.
bool waylandSocketExists(const QProcessEnvironment &env) {
    const QString name = env.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (name.isEmpty())
        return false;
    if (QDir::isAbsolutePath(name))
        return QFileInfo::exists(name);
    const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
    return !runtime.isEmpty() && QFileInfo::exists(runtime + u'/' + name);
}

} // namespace

SessionCheck::Result SessionCheck::check(const QProcessEnvironment &env, const Probes &probes) {
    const QString chosen = env.value(QStringLiteral("QT_QPA_PLATFORM"));
    // Prefixes are compared so that variants such as "wayland-egl" count as well.
    const bool wantsX11 = chosen.startsWith(u"xcb");
    const bool wantsWayland = chosen.startsWith(u"wayland");
    // Any other platform the user chose (offscreen, vnc, …) is theirs to answer for.
    if (!chosen.isEmpty() && !wantsX11 && !wantsWayland)
        return {true, {}, {}};

    const QString x11Display = env.value(QStringLiteral("DISPLAY"));
    // The probe runs when DISPLAY is set; an empty probe function counts as unreachable instead of
    // being called.
    const bool x11 =
        !x11Display.isEmpty() && probes.x11Reachable && probes.x11Reachable(x11Display);
    const bool wayland = waylandSocketExists(env);

    if (wayland && !wantsX11) {
        if (probes.waylandPluginInstalled)
            return {true, QStringLiteral("wayland"), {}};
        // Success with a message: the program can run, but the user is told why it goes through
        // X11.
        if (x11)
            return {true, QStringLiteral("xcb"),
                    QCoreApplication::translate(
                        "SessionCheck",
                        "Hailstand: Qt's Wayland platform plugin is not installed (Debian and "
                        "Ubuntu: qt6-wayland); running through XWayland instead.")};
        return {false,
                {},
                QCoreApplication::translate(
                    "SessionCheck", "Hailstand cannot open a window: this is a Wayland session, "
                                    "Qt's Wayland platform plugin is not installed (Debian and "
                                    "Ubuntu: qt6-wayland), and no X11 display is available.")};
    }
    // Reached when X11 was asked for or no Wayland socket was found, so a request for Wayland
    // without a socket also gets "xcb" if the display answers.
    if (x11)
        return {true, QStringLiteral("xcb"), {}};
    if (!x11Display.isEmpty())
        return {false,
                {},
                QCoreApplication::translate(
                    "SessionCheck",
                    "Hailstand cannot connect to the X11 display \u201C%1\u201D. Is "
                    "the display running, and may this user use it?")
                    .arg(x11Display)};
    if (wantsX11)
        return {false,
                {},
                QCoreApplication::translate(
                    "SessionCheck",
                    "Hailstand was asked to use X11 (QT_QPA_PLATFORM), but DISPLAY is "
                    "not set.")};
    // Here DISPLAY is empty and X11 was not asked for. A Wayland name that is set therefore led to
    // no socket, or was relative with no runtime folder to look in.
    if (!env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return {
            false,
            {},
            QCoreApplication::translate(
                "SessionCheck", "Hailstand cannot connect to the Wayland display \u201C%1\u201D.")
                .arg(env.value(QStringLiteral("WAYLAND_DISPLAY")))};
    return {false,
            {},
            QCoreApplication::translate(
                "SessionCheck", "Hailstand needs a graphical session, but neither DISPLAY nor "
                                "WAYLAND_DISPLAY is set. Start it from your desktop session.")};
}

// Reads the process's own environment, not the one handed to check(). The folders in
// QT_PLUGIN_PATH are searched before Qt's own plugin folder, and one matching file, such as
// "libqwayland-generic.so", is enough; nothing is loaded.
bool SessionCheck::waylandPluginInstalled() {
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString &folder : std::as_const(folders)) {
        if (!QDir(folder + QStringLiteral("/platforms"))
                 .entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files)
                 .isEmpty())
            return true;
    }
    return false;
}
