#include "core/hotkey/GlobalHotkey.h"
#include "platform/PlatformBackends.h"
#include "platform/portal/PortalHotkey.h"
#include "platform/portal/PortalTrigger.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// The shortcut through the desktop portal, against a small portal of our own on a private
// session bus that activates nothing (the test command starts it with
// tests/support/private-session).
class TestPortalHotkey : public QObject {
    Q_OBJECT

    QProcess m_portal;

    void startPortal(const QStringList &arguments = {}) {
        m_portal.setProcessChannelMode(QProcess::ForwardedChannels);
        m_portal.start(TEST_PORTAL_BINARY, arguments);
        QVERIFY(m_portal.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(
                                     "org.freedesktop.portal.Desktop"),
                                 10000);
    }

    template <typename T> T control(const QString &method, const QVariant &argument = {}) {
        QDBusInterface test("org.freedesktop.portal.Desktop", "/test", "app.hailstand.TestPortal");
        const QDBusReply<T> reply =
            argument.isValid() ? test.call(method, argument) : test.call(method);
        if (!reply.isValid())
            qWarning("test portal: %s", qPrintable(reply.error().message()));
        return reply.value();
    }
    QStringList bindings() { return control<QStringList>("Bindings"); }
    QStringList openSessions() { return control<QStringList>("OpenSessions"); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "no session bus: run this test under tests/support/private-session");
        QVERIFY2(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
                     "org.freedesktop.portal.Desktop"),
                 "a real portal is on this bus: run this test under tests/support/private-session");
    }

    void cleanup() {
        if (m_portal.state() != QProcess::NotRunning) {
            m_portal.kill();
            m_portal.waitForFinished(3000);
        }
        QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
            "org.freedesktop.portal.Desktop"));
        qunsetenv("WAYLAND_DISPLAY");
    }

    void triggerInTheShortcutSyntax_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("default") << "Ctrl+Option+Space"
                                 << "CTRL+ALT+space";
        QTest::newRow("letter") << "Ctrl+Shift+P"
                                << "CTRL+SHIFT+p";
        QTest::newRow("Command is the logo key") << "Option+Cmd+T"
                                                 << "ALT+LOGO+t";
    }
    void triggerInTheShortcutSyntax() {
        QFETCH(QString, text);
        QFETCH(QString, trigger);
        QCOMPARE(PortalTrigger::fromCombination(*Shortcut::parse(text)), trigger);
    }

    void versionOfThePortalOnTheBus() {
        QCOMPARE(PortalHotkey::portalVersion(), 0u);
        startPortal({"--version", "1"});
        QCOMPARE(PortalHotkey::portalVersion(), 1u);
        cleanup();
        startPortal();
        QCOMPARE(PortalHotkey::portalVersion(), 2u);
    }

    // The shortcut the desktop bound opens the pager; another one of the desktop's does not.
    void activatedPressesTheShortcut() {
        startPortal();
        PortalHotkey backend;
        GlobalHotkey hotkey(backend);
        QSignalSpy pressed(&hotkey, &GlobalHotkey::pressed);
        QSignalSpy lost(&hotkey, &GlobalHotkey::lost);
        QVERIFY(hotkey.registerShortcut("Ctrl+Option+Space"));
        QVERIFY(hotkey.desktopDecidesKey());
        QTRY_COMPARE(bindings().size(), 1);
        QVERIFY(bindings().first().endsWith("|open-pager|CTRL+ALT+space"));
        QTRY_COMPARE(backend.boundTrigger(), QStringLiteral("CTRL+ALT+space"));

        QCOMPARE(control<int>("Activate", "open-pager"), 1);
        QTRY_COMPARE(pressed.count(), 1);
        QCOMPARE(control<int>("Activate", "something-else"), 0);
        QTest::qWait(200);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(lost.count(), 0);
    }

    // Choosing another shortcut binds it afresh in a new session and lets the old one go.
    void anotherShortcutIsBoundAfresh() {
        startPortal();
        PortalHotkey backend;
        GlobalHotkey hotkey(backend);
        QSignalSpy pressed(&hotkey, &GlobalHotkey::pressed);
        QVERIFY(hotkey.registerShortcut("Ctrl+Option+Space"));
        QTRY_COMPARE(bindings().size(), 1);
        QVERIFY(hotkey.registerShortcut("Ctrl+Shift+P"));
        QTRY_COMPARE(bindings().size(), 2);
        QVERIFY(bindings().last().endsWith("|open-pager|CTRL+SHIFT+p"));
        QTRY_COMPARE(openSessions().size(), 1);
        QVERIFY(bindings().last().startsWith(openSessions().first() + '|'));
        QTRY_VERIFY(!backend.boundTrigger().isEmpty());
        QCOMPARE(control<int>("Activate", "open-pager"), 1);
        QTRY_COMPARE(pressed.count(), 1);

        // Dropping the shortcut closes the session.
        hotkey.registerShortcut("");
        QTRY_COMPARE(openSessions().size(), 0);
    }

    void refusalIsReportedAsTheDesktops() {
        startPortal({"--refuse"});
        PortalHotkey backend;
        GlobalHotkey hotkey(backend);
        QSignalSpy lost(&hotkey, &GlobalHotkey::lost);
        QVERIFY(hotkey.registerShortcut("Ctrl+Option+Space"));
        QTRY_COMPARE(lost.count(), 1);
        QCOMPARE(lost.first().first().value<HotkeyFailure>(), HotkeyFailure::PortalRefused);
        QCOMPARE(hotkey.lastFailure(), HotkeyFailure::PortalRefused);
        QVERIFY(!hotkey.isRegistered());
        QTRY_COMPARE(openSessions().size(), 0);
    }

    // On a Wayland session the portal is used where it is offered; without it the X11 grab is
    // tried, and says there is no X11 session to grab on.
    void waylandSessionUsesThePortalWhereOffered_data() {
        QTest::addColumn<bool>("portal");
        QTest::newRow("portal offered") << true;
        QTest::newRow("no portal") << false;
    }
    void waylandSessionUsesThePortalWhereOffered() {
        QFETCH(bool, portal);
        if (portal)
            startPortal();
        qputenv("WAYLAND_DISPLAY", "wayland-test");
        PlatformBackends backends = createPlatformBackends();
        GlobalHotkey hotkey(*backends.hotkey);
        QCOMPARE(hotkey.desktopDecidesKey(), portal);
        const HotkeyResult result = hotkey.registerShortcut("Ctrl+Option+Space");
        if (portal) {
            QVERIFY(result);
            QTRY_COMPARE(bindings().size(), 1);
        } else {
            QCOMPARE(result.failure(), HotkeyFailure::NoSession);
        }
    }
};

int main(int argc, char *argv[]) {
    // No display is needed: the portal is the desktop here.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestPortalHotkey test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PortalHotkey.moc"
