#include "PrivateDesktop.h"
#include "TestFiles.h"
#include "XvfbServer.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QTest>

// The built program against the desktop portal Debian ships: xdg-desktop-portal with its KDE
// backend, which binds through kglobalaccel. The test's bus starts those and nothing else of
// the machine's; kglobalaccel grabs the key on a private X server, as on a Plasma session's
// XWayland. The program asks for its shortcut as on a Wayland session, and a key pressed on the
// X server opens the pager.
class TestRealPortal : public QObject {
    Q_OBJECT

    PrivateDesktop m_desktop;
    QProcess m_hailstand;

    // The components kglobalaccel holds shortcuts for ("/component/<name>"); none while it is
    // not running (asking must not start it).
    static QStringList globalAccelComponents() {
        if (!QDBusConnection::sessionBus().interface()->isServiceRegistered("org.kde.kglobalaccel"))
            return {};
        QDBusInterface accel("org.kde.kglobalaccel", "/kglobalaccel", "org.kde.KGlobalAccel");
        const QDBusReply<QList<QDBusObjectPath>> reply = accel.call("allComponents");
        QStringList paths;
        for (const QDBusObjectPath &path : reply.value())
            paths << path.path();
        return paths;
    }

private Q_SLOTS:
    void initTestCase() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "no session bus: run this test under private-session");
        const QStringList activatable = bus.interface()->activatableServiceNames();
        for (const char *name :
             {"org.freedesktop.portal.Desktop", "org.freedesktop.impl.portal.desktop.kde",
              "org.kde.kglobalaccel"}) {
            if (!activatable.contains(QLatin1String(name)))
                QSKIP(
                    qPrintable(QStringLiteral("%1 cannot start on this bus: Debian's portal stack "
                                              "is not installed (tools/install-deps installs it)")
                                   .arg(QLatin1String(name))));
        }
        // The bus starts the portal and its helpers with its own environment, which it took
        // before the X server was there.
        qDBusRegisterMetaType<QMap<QString, QString>>();
        QDBusMessage update =
            QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                           "org.freedesktop.DBus", "UpdateActivationEnvironment");
        update << QVariant::fromValue(
            QMap<QString, QString>{{"DISPLAY", qEnvironmentVariable("DISPLAY")},
                                   {"QT_QPA_PLATFORM", "xcb"},
                                   {"XDG_CURRENT_DESKTOP", "KDE"}});
        const QDBusMessage updated = bus.call(update);
        QVERIFY2(updated.type() == QDBusMessage::ReplyMessage, qPrintable(updated.errorMessage()));

        // The desktop's portal runs before the program starts, as in a desktop session; the first
        // start of the KDE libraries may take a while on a loaded machine.
        QDBusMessage version = QDBusMessage::createMethodCall(
            "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
            "org.freedesktop.DBus.Properties", "Get");
        version << QStringLiteral("org.freedesktop.portal.GlobalShortcuts")
                << QStringLiteral("version");
        const QDBusMessage started = bus.call(version, QDBus::Block, 120000);
        QVERIFY2(started.type() == QDBusMessage::ReplyMessage, qPrintable(started.errorMessage()));

        QVERIFY(m_desktop.isValid());
        TestFiles::write(m_desktop.settingsPath(), R"({"SetupComplete": true,
            "Contacts": [{"Name": "Ann Lee", "Email": "ann.lee@example.org"}]})");
    }

    void cleanupTestCase() { m_desktop.stop(m_hailstand); }

    void keyOnTheDesktopOpensThePager() {
        // A Wayland session as the program sees it, its windows on the private X server.
        QProcessEnvironment env = m_desktop.environment();
        env.insert("XDG_SESSION_TYPE", "wayland");
        env.insert("XDG_CURRENT_DESKTOP", "KDE");
        env.remove("WAYLAND_DISPLAY");
        QVERIFY(PrivateDesktop::start(m_hailstand, HAILSTAND_BINARY, {}, env));

        // The shortcut reached kglobalaccel through the portal: the program grabbed nothing
        // itself (kglobalaccel is started by the portal's backend, never by the program).
        QTRY_VERIFY_WITH_TIMEOUT(
            !globalAccelComponents().filter(QStringLiteral("hailstand_session")).isEmpty(), 60000);
        QVERIFY2(PrivateDesktop::openPager(), "the pager did not open on the desktop's key");
    }
};

HAILSTAND_XVFB_TEST_MAIN(TestRealPortal, QApplication, XvfbServer::WindowManager::Openbox)
#include "tst_RealPortal.moc"
