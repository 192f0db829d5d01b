/*
 * Starts Xvfb, then openbox when asked, and makes DISPLAY name the new server for the whole test
 * process. The order matters: openbox and the probe windows inherit DISPLAY, so startServer() must
 * have set it before they run. The constructor blocks until everything is ready or a step has
 * failed; on failure both processes are stopped and the error text tells which step it was. The
 * earlier DISPLAY comes back only in the destructor.
 */
#include "XvfbServer.h"

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>

#if __has_include(<sys/prctl.h>)
#include <sys/prctl.h>
#define HAILSTAND_HAS_PDEATHSIG 1
#endif

namespace {
// Limits each wait on its own, not their sum, so a slow start can take several times as long.
constexpr int StartTimeoutMs = 15000;

// A crashed or killed test program must not leave its X server behind.
void stopWithParent(QProcess &process) {
#ifdef HAILSTAND_HAS_PDEATHSIG
    // This runs in the child between fork and exec, where only async-signal-safe calls are
    // allowed. The setting survives the exec and fires when the thread that started the child
    // ends, so that thread has to outlive the server.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#else
    Q_UNUSED(process);
#endif
}
} // namespace

XvfbServer::XvfbServer(WindowManager windowManager) {
    // qgetenv() gives an empty array for an unset variable and for an empty one, so the flag is
    // needed to restore the right state.
    m_hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    m_previousDisplay = qgetenv("DISPLAY");
    m_running = startServer() && (windowManager == WindowManager::None || startWindowManager());
    if (!m_running) {
        stop(m_windowManager);
        stop(m_server);
    }
}

XvfbServer::~XvfbServer() {
    // The window manager is a client of the server, so it goes first and can still close its
    // connection in order.
    stop(m_windowManager);
    stop(m_server);
    if (m_hadDisplay)
        qputenv("DISPLAY", m_previousDisplay);
    else
        qunsetenv("DISPLAY");
}

bool XvfbServer::startServer() {
    stopWithParent(m_server);
    // The display number arrives on standard output, so that channel has to stay a readable pipe
    // of its own.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.setStandardErrorFile(QProcess::nullDevice());
    // -displayfd: the server picks a free display and writes its number once it accepts clients.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1280x800x24")});
    if (!m_server.waitForStarted(StartTimeoutMs)) {
        m_error = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return false;
    }
    QByteArray number;
    const QDeadlineTimer deadline(StartTimeoutMs);
    // The number can arrive in pieces: "9" may be the start of "99", and only the newline shows
    // that it is complete.
    while (!number.contains('\n') && !deadline.hasExpired()) {
        if (m_server.state() != QProcess::Running) {
            m_error = QStringLiteral("Xvfb exited");
            return false;
        }
        // Short waits let the loop notice a server that has exited without sitting out the full
        // time-out.
        m_server.waitForReadyRead(100);
        number += m_server.readAllStandardOutput();
    }
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    // A time-out with nothing read ends here too, as empty text is not a number.
    if (!ok) {
        m_error = QStringLiteral("Xvfb named no display");
        return false;
    }
    m_display = u':' + QString::number(display);
    qputenv("DISPLAY", m_display.toLocal8Bit());
    return true;
}

bool XvfbServer::startWindowManager() {
    stopWithParent(m_windowManager);
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    m_windowManager.setStandardErrorFile(QProcess::nullDevice());
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_windowManager.waitForStarted(StartTimeoutMs)) {
        m_error = QStringLiteral("openbox did not start: ") + m_windowManager.errorString();
        return false;
    }
    // openbox announces itself on the root window before it is done starting, and windows
    // mapped in between are never managed. It is ready once a window of ours gets managed.
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!deadline.hasExpired() && m_windowManager.state() == QProcess::Running) {
        if (windowGetsManaged())
            return true;
    }
    m_error = QStringLiteral("openbox did not take over the screen");
    return false;
}

bool XvfbServer::windowGetsManaged() {
    QProcess window;
    stopWithParent(window);
    window.setStandardOutputFile(QProcess::nullDevice());
    window.setStandardErrorFile(QProcess::nullDevice());
    window.start(QStringLiteral("xev"), {QStringLiteral("-name"), QStringLiteral("wm-probe")});
    if (!window.waitForStarted(StartTimeoutMs))
        return false;
    const auto managedWindows = [] {
        QByteArray out;
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")},
            &out);
        // The property lists window ids in hexadecimal, so a single "0x" means that at least one
        // window is managed.
        return out.contains("0x");
    };
    bool managed = false;
    // A probe mapped too early would never be managed, so each gets one second and the caller then
    // tries a fresh one.
    const QDeadlineTimer attempt(1000);
    while (!managed && !attempt.hasExpired() && window.state() == QProcess::Running) {
        managed = managedWindows();
        if (!managed)
            QThread::msleep(50);
    }
    stop(window);
    // Tests start on an empty screen.
    const QDeadlineTimer gone(3000);
    // The list is updated a moment after the probe closes. If that takes over three seconds the
    // wait is given up, and the result is still true.
    while (managed && managedWindows() && !gone.hasExpired())
        QThread::msleep(20);
    return managed;
}

void XvfbServer::stop(QProcess &process) {
    // Makes the call harmless for a process that never started or was stopped before, as when the
    // destructor follows a failed constructor.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

int XvfbServer::run(const QString &program, const QStringList &arguments, QByteArray *output,
                    int timeoutMs) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    // Starting and finishing each get the full time-out, so a call can last about twice timeoutMs,
    // plus the wait after a kill.
    if (!process.waitForStarted(timeoutMs))
        return -1;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(3000);
        return -1;
    }
    // The early returns leave `output` untouched, so a caller that ignores the exit code should
    // pass in an empty array.
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
