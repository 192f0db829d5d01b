/*
 * Starts the running test program again as a child process with GTK settings of its own, and turns
 * the child's exit into a result. The child runs the same test row; there active() is true, which
 * tells the row to do its work instead of starting yet another process.
 */
#include "GtkThemeRun.h"

#include "TestFiles.h"
#include "XvfbServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace GtkThemeRun {

// A row has to ask this before it calls runCurrentRow(), or each child would start a further one.
bool active() {
    return qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == u"gtk3";
}

bool installed() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platformthemes/libqgtk3.so"));
}

bool runCurrentRow(const XvfbServer &display, bool dark, QString *why) {
    // Declared before the child process, so the folders are removed after the process object is
    // gone.
    QTemporaryDir home;
    if (!QDir(home.path()).mkpath(QStringLiteral("config/gtk-3.0")) ||
        !QDir(home.path()).mkpath(QStringLiteral("runtime"))) {
        *why = QStringLiteral("no private folders");
        return false;
    }
    // The runtime folder is expected to be open to its owner alone.
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    TestFiles::write(home.filePath(QStringLiteral("config/gtk-3.0/settings.ini")),
                     QStringLiteral("[Settings]\ngtk-theme-name=%1\n"
                                    "gtk-application-prefer-dark-theme=%2\n"
                                    "gtk-icon-theme-name=Adwaita\n")
                         .arg(dark ? "Adwaita-dark" : "Adwaita", dark ? "true" : "false")
                         .toUtf8());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORMTHEME", "gtk3");
    environment.insert("DISPLAY", display.display());
    environment.insert("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")));
    environment.insert("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("runtime")));
    environment.insert("GSETTINGS_BACKEND", "memory");
    environment.insert("NO_AT_BRIDGE", "1");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // QTest takes "function:row" as an argument and runs just that row, so this must be called
    // from inside a running test function.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                             QString::fromLatin1(QTest::currentDataTag()))});
    if (!child.waitForFinished(120000)) {
        // The short wait lets the killed process end before its folders are deleted. A child that
        // could not start also lands here, with the same message.
        child.kill();
        child.waitForFinished(1000);
        *why = QStringLiteral("the row under the GTK theme did not finish");
        return false;
    }
    // QTest's exit code counts failures, so 0 means that none failed; a skipped row counts as
    // passed too.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        *why = QStringLiteral("under the GTK platform theme: see the lines above");
        return false;
    }
    return true;
}

} // namespace GtkThemeRun
