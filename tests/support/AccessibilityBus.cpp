/*
 * Runs a private dbus-daemon from a temporary folder and learns the address it listens on. The
 * constructor does all the work through start(), which writes a service file and a bus
 * configuration, launches the daemon and reads the address from its standard output. A failure
 * leaves a message in m_error and m_running false instead of throwing, so callers check before
 * they use the address. session() connects to that address, and the destructor drops the
 * connection before it stops the daemon.
 */
#include "AccessibilityBus.h"

#include "TestFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <csignal>

#if __has_include(<sys/prctl.h>)
#include <sys/prctl.h>
#define HAILSTAND_HAS_PDEATHSIG 1
#endif

namespace {
const QString kLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
constexpr int kStartTimeoutMs = 15000;
const QString kConnectionName = QStringLiteral("accessibility-session");
} // namespace

AccessibilityBus::AccessibilityBus() {
    m_running = start();
}

AccessibilityBus::~AccessibilityBus() {
    QDBusConnection::disconnectFromBus(kConnectionName);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(3000);
        }
    }
}

QDBusConnection AccessibilityBus::session() const {
    // Qt keeps connections by name, so repeated calls share one connection until the destructor
    // closes it.
    return QDBusConnection::connectToBus(m_address, kConnectionName);
}

bool AccessibilityBus::start() {
    if (!QFile::exists(kLauncher)) {
        m_error = QStringLiteral("at-spi2-core is not installed: there is no accessibility bus");
        return false;
    }
    if (!m_root.isValid()) {
        m_error = QStringLiteral("no folder for the bus");
        return false;
    }
    const QString services = m_root.filePath(QStringLiteral("services"));
    const QString sockets = m_root.filePath(QStringLiteral("sockets"));
    QDir().mkpath(services);
    QDir().mkpath(sockets);
    // D-Bus activation: the daemon runs the launcher when a program first calls org.a11y.Bus, so
    // nothing here starts it.
    TestFiles::write(services + QStringLiteral("/org.a11y.Bus.service"),
                     "[D-BUS Service]\nName=org.a11y.Bus\nExec=" + kLauncher.toUtf8() + '\n');
    const QString config = m_root.filePath(QStringLiteral("bus.conf"));
    // With this folder as the only servicedir, the machine's own services cannot be activated
    // here. The daemon picks the socket's name inside the sockets folder, so the address is known
    // only once it prints it.
    TestFiles::write(config, R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=)" + sockets.toUtf8() +
                                 R"(</listen>
  <servicedir>)" + services.toUtf8() +
                                 R"(</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
#ifdef HAILSTAND_HAS_PDEATHSIG
    // Runs in the child between fork and exec; the setting survives exec, so the kernel ends the
    // daemon even if the destructor never runs.
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    m_daemon.setProcessChannelMode(QProcess::SeparateChannels);
    m_daemon.setStandardErrorFile(QProcess::nullDevice());
    // Without --nofork the daemon could detach, and m_daemon would no longer track the process to
    // stop.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(kStartTimeoutMs)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        return false;
    }
    QByteArray line;
    const QDeadlineTimer deadline(kStartTimeoutMs);
    // The address is complete only at its newline and may arrive in pieces. Waiting in 100 ms
    // slices lets an early exit of the daemon be noticed well before the 15 second deadline.
    while (!line.contains('\n') && !deadline.hasExpired()) {
        if (m_daemon.state() != QProcess::Running) {
            m_error = QStringLiteral("dbus-daemon exited");
            return false;
        }
        m_daemon.waitForReadyRead(100);
        line += m_daemon.readAllStandardOutput();
    }
    m_address = QString::fromUtf8(line.trimmed());
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon named no address");
        return false;
    }
    return true;
}
