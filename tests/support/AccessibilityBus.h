#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A D-Bus session bus of the test's own whose only service is the accessibility bus
// (at-spi-bus-launcher), for a test that starts programs whose AT-SPI tree it reads and cannot
// run under a11y-session (one that drops root's rights first, say). Programs started with
// address() as their DBUS_SESSION_BUS_ADDRESS find the accessibility bus on it and nothing of
// the machine's desktop. The bus stops when this is destroyed, and when the test program dies
// without getting that far.
class AccessibilityBus {
public:
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    bool isRunning() const { return m_running; }
    QString errorString() const { return m_error; }
    QString address() const { return m_address; }
    // The test's own connection to the bus.
    QDBusConnection session() const;

private:
    bool start();

    QTemporaryDir m_root;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
    bool m_running = false;
};
