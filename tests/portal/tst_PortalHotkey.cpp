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
#include <type_traits>

// The shortcut through the desktop portal, against a small portal of our own on a private
// session bus that activates nothing (the test command starts it with
// tests/support/private-session).
class TestPortalHotkey : public QObject {
    Q_OBJECT

    static constexpr auto kAppId = "app.hailstand.Hailstand";
    QProcess m_portal;

    void startPortal(const QStringList &arguments = {}) {
        m_portal.setProcessChannelMode(QProcess::ForwardedChannels);
        m_portal.start(TEST_PORTAL_BINARY, arguments);
        QVERIFY(m_portal.waitForStarted());
        // A started process is not yet a serving one. The portal claims its name after exporting
        // its objects, so once the name is there calls can be made.
        QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(
                                     "org.freedesktop.portal.Desktop"),
                                 10000);
    }

    template <typename T = void, typename... Arguments>
    T control(const QString &method, const Arguments &...arguments) {
        QDBusInterface test("org.freedesktop.portal.Desktop", "/test", "app.hailstand.TestPortal");
        const QDBusReply<T> reply =
            test.callWithArgumentList(QDBus::Block, method, {QVariant(arguments)...});
        if (!reply.isValid())
            qWarning("test portal: %s", qPrintable(reply.error().message()));
        if constexpr (!std::is_void_v<T>)
            return reply.value();
    }
    QStringList bindings() { return control<QStringList>("Bindings"); }
    QStringList appIds() { return control<QStringList>("AppIds"); }

    // A portal call on the program's shared connection, as Qt's own theme code may make before
    // the shortcut is asked for.
    static QDBusMessage callOnSharedConnection(const QString &interface, const QString &method,
                                               const QVariantList &arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", interface, method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call);
    }
    QStringList openSessions() { return control<QStringList>("OpenSessions"); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "no session bus: run this test under tests/support/private-session");
        QVERIFY2(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
                     "org.freedesktop.portal.Desktop"),
                 "a real portal is on this bus: run this test under tests/support/private-session");
    }

    // Qt Test runs this after each test function and each data row; versionOfThePortalOnTheBus
    // also calls it between two portals. The bus drops the name only when it notices the closed
    // connection, so the end of the process is not enough to go on.
    void cleanup() {
        if (m_portal.state() != QProcess::NotRunning) {
            m_portal.kill();
            m_portal.waitForFinished(3000);
        }
        QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
            "org.freedesktop.portal.Desktop"));
        // The environment belongs to the whole process, so the variable would otherwise outlive
        // the row that set it.
        qunsetenv("WAYLAND_DISPLAY");
    }

    void triggerInTheShortcutSyntax_data() {
        // Modifiers come out in capitals, with Option as ALT and Cmd as LOGO, and keys in lower
        // case: "P" becomes "p".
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
        // The parsed shortcut is dereferenced unchecked, so a new row must hold text that parses.
        QCOMPARE(PortalTrigger::fromCombination(*Shortcut::parse(text)), trigger);
    }

    void versionOfThePortalOnTheBus() {
        // With no portal on the bus the version is 0.
        QCOMPARE(PortalHotkey::portalVersion(), 0u);
        startPortal({"--version", "1"});
        QCOMPARE(PortalHotkey::portalVersion(), 1u);
        // The second portal can own the name only after the first has let it go. Reading 1 and
        // then 2 in one process also shows that the version is asked for anew.
        cleanup();
        startPortal();
        QCOMPARE(PortalHotkey::portalVersion(), 2u);
    }

    // The portals in use: 1.16 as Debian 12 has it (no registry), with the KDE backend of
    // Plasma 5.27 that binds only what the session was created with; and 1.21, which refuses a
    // session to a program that has not said who it is on that connection.
    void activatedPressesTheShortcut_data() {
        QTest::addColumn<QStringList>("portalArguments");
        QTest::addColumn<bool>("registers");
        QTest::newRow("binds what it is asked to") << QStringList() << false;
        QTest::newRow("1.16, Plasma 5.27")
            << QStringList{"--version", "1", "--session-shortcuts"} << false;
        QTest::newRow("1.19, registry offered") << QStringList{"--registry"} << true;
        QTest::newRow("1.21, app id required") << QStringList{"--app-id-required"} << true;
    }
    // The shortcut the desktop bound opens the pager; another one of the desktop's does not.
    void activatedPressesTheShortcut() {
        QFETCH(QStringList, portalArguments);
        QFETCH(bool, registers);
        startPortal(portalArguments);
        // The shared connection has spoken to the portal already: too late to register there.
        callOnSharedConnection("org.freedesktop.portal.GlobalShortcuts", "CreateSession",
                               {QVariantMap{{"handle_token", "qt_theme"}}});
        PortalHotkey backend(kAppId);
        GlobalHotkey hotkey(backend);
        QSignalSpy pressed(&hotkey, &GlobalHotkey::pressed);
        QSignalSpy lost(&hotkey, &GlobalHotkey::lost);
        QSignalSpy bound(&hotkey, &GlobalHotkey::bound);
        QVERIFY(hotkey.registerShortcut("Ctrl+Option+Space"));
        QVERIFY(hotkey.desktopDecidesKey());
        QTRY_COMPARE(bindings().size(), 1);
        QVERIFY(bindings().first().endsWith("|open-pager|CTRL+ALT+space"));
        QTRY_COMPARE(backend.boundTrigger(), QStringLiteral("CTRL+ALT+space"));
        QCOMPARE(bound.count(), 1);
        QCOMPARE(bound.first().first().toString(), QStringLiteral("CTRL+ALT+space"));
        QCOMPARE(hotkey.boundDescription(), QStringLiteral("CTRL+ALT+space"));
        QCOMPARE(appIds(), registers ? QStringList{kAppId} : QStringList());

        QCOMPARE(control<int>("Activate", "open-pager"), 1);
        QTRY_COMPARE(pressed.count(), 1);
        // Another shortcut of the session, and the same id in another program's session.
        const QString session = openSessions().value(0);
        control("Emit", session, QStringLiteral("something-else"));
        control("Emit", QStringLiteral("/org/freedesktop/portal/desktop/session/1_99/other"),
                QStringLiteral("open-pager"));
        // Ours, pressed after them, comes after them: once it is here they would be too.
        QCOMPARE(control<int>("Activate", "open-pager"), 1);
        QTRY_COMPARE(pressed.count(), 2);
        QCOMPARE(lost.count(), 0);
    }

    // Choosing another shortcut binds it afresh in a new session and lets the old one go.
    void anotherShortcutIsBoundAfresh() {
        startPortal();
        PortalHotkey backend(kAppId);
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

    // Our stand-in refuses what newer portals refuse, or the tests above would prove nothing.
    void testPortalRefusesAsNewerPortalsDo() {
        startPortal({"--app-id-required"});
        const auto refusal = [](const QDBusMessage &reply) {
            return reply.type() == QDBusMessage::ErrorMessage ? reply.errorMessage() : QString();
        };
        const QString registry = "org.freedesktop.host.portal.Registry";
        QCOMPARE(refusal(callOnSharedConnection(registry, "Register", {"", QVariantMap()})),
                 QStringLiteral("App id is empty"));
        QCOMPARE(
            refusal(callOnSharedConnection("org.freedesktop.portal.GlobalShortcuts",
                                           "CreateSession", {QVariantMap{{"handle_token", "t1"}}})),
            QStringLiteral("An app id is required"));
        QCOMPARE(refusal(callOnSharedConnection(registry, "Register", {kAppId, QVariantMap()})),
                 QStringLiteral("Connection already associated with an application ID"));
    }

    // A portal that restarts (leaves the bus and comes back) knows nothing of the program: the
    // shortcut is bound again without being asked.
    void portalRestartRebinds() {
        startPortal({"--app-id-required"});
        PortalHotkey backend(kAppId);
        GlobalHotkey hotkey(backend);
        QSignalSpy pressed(&hotkey, &GlobalHotkey::pressed);
        QSignalSpy lost(&hotkey, &GlobalHotkey::lost);
        QVERIFY(hotkey.registerShortcut("Ctrl+Shift+P"));
        QTRY_COMPARE(bindings().size(), 1);

        cleanup(); // the portal goes
        startPortal({"--app-id-required"});
        QTRY_COMPARE(bindings().size(), 1);
        QVERIFY(bindings().first().endsWith("|open-pager|CTRL+SHIFT+p"));
        QCOMPARE(appIds(), QStringList{kAppId});
        QTRY_COMPARE(backend.boundTrigger(), QStringLiteral("CTRL+SHIFT+p"));
        QCOMPARE(control<int>("Activate", "open-pager"), 1);
        QTRY_COMPARE(pressed.count(), 1);
        QCOMPARE(lost.count(), 0);
    }

    void refusalIsReportedAsTheDesktops() {
        startPortal({"--refuse"});
        PortalHotkey backend(kAppId);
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
        // Without a portal the failure is in the result at once, unlike a refusal by the portal,
        // which comes later.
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
    QGuiApplication::setDesktopFileName("app.hailstand.Hailstand");
    TestPortalHotkey test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PortalHotkey.moc"
