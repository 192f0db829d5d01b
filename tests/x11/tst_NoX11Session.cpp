#include "XvfbServer.h"
#include "core/hotkey/GlobalHotkey.h"
#include "platform/PlatformBackends.h"

#include <QGuiApplication>
#include <QTest>

// Without an X11 session (here: Qt's offscreen platform, with an X server about that must not
// be used behind Qt's back) the backends answer "no" and nothing crashes.
class TestNoX11Session : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void backendsAnswerNo() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        PlatformBackends backends = createPlatformBackends();
        QVERIFY(backends.desktop && backends.hotkey && backends.loginItem);

        GlobalHotkey hotkey(*backends.hotkey);
        QCOMPARE(hotkey.registerShortcut("Ctrl+Option+Space").failure(), HotkeyFailure::NoSession);
        QVERIFY(!hotkey.isRegistered());

        Desktop &desktop = *backends.desktop;
        QCOMPARE(desktop.frontmostAppId(), QString());
        QVERIFY(!desktop.keyboardTrusted());
        QCOMPARE(desktop.activeWindow(), Desktop::WindowToken(0));
        desktop.requestKeyboardTrust();
        desktop.pressReturn();
        desktop.activate(42);
        desktop.beep();
    }
};

int main(int argc, char *argv[]) {
    XvfbServer server(XvfbServer::WindowManager::None);
    if (!server.isRunning()) {
        qCritical("No private X server: %s", qPrintable(server.errorString()));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestNoX11Session test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_NoX11Session.moc"
