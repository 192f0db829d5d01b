#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

// A private X server (Xvfb) for one test program, optionally with the openbox window manager.
// DISPLAY points at it while it lives. Both processes stop when it is destroyed, and also when
// the test program dies without getting that far.
class XvfbServer {
public:
    enum class WindowManager { None, Openbox };

    explicit XvfbServer(WindowManager windowManager = WindowManager::Openbox);
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    bool isRunning() const { return m_running; }
    // ":N"
    QString display() const { return m_display; }
    QString errorString() const { return m_error; }

    // Runs a program to its end (no shell), with DISPLAY as it is now. Its exit code; -1 when it
    // could not start, crashed or took longer than the time-out.
    static int run(const QString &program, const QStringList &arguments,
                   QByteArray *output = nullptr, int timeoutMs = 10000);
    static int xdotool(const QStringList &arguments, QByteArray *output = nullptr) {
        return run(QStringLiteral("xdotool"), arguments, output);
    }

private:
    bool startServer();
    bool startWindowManager();
    bool windowGetsManaged();
    static void stop(QProcess &process);

    QProcess m_server;
    QProcess m_windowManager;
    QString m_display;
    QString m_error;
    QByteArray m_previousDisplay;
    bool m_hadDisplay = false;
    bool m_running = false;
};

// main() for a test class that needs a real X server: starts one, points Qt's xcb platform at
// it, then creates the application (Application: QGuiApplication, QApplication, …) and runs
// the tests.
#define HAILSTAND_XVFB_TEST_MAIN(TestObject, Application, windowManager)                           \
    int main(int argc, char *argv[]) {                                                             \
        XvfbServer server(windowManager);                                                          \
        if (!server.isRunning()) {                                                                 \
            qCritical("No private X server: %s", qPrintable(server.errorString()));                \
            return 1;                                                                              \
        }                                                                                          \
        qputenv("QT_QPA_PLATFORM", "xcb");                                                         \
        Application app(argc, argv);                                                               \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
