/*
 * Runs the display check against made-up sessions and compares whether it is usable, the platform
 * chosen and the message. Each row describes environment variables, an X server that answers or
 * not, and whether the Wayland plugin is there; the plugin and X server answers are supplied by
 * the test, while the Wayland socket is a real one in a temporary folder. That socket is made
 * before the first row runs and closed after the last.
 */
#include "app/SessionCheck.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Before Qt connects to a display, the program works out whether one is there and which
// platform to use, so that a missing display ends with a message instead of Qt's abort.
class TestSessionCheck : public QObject {
    Q_OBJECT

    QTemporaryDir m_runtime;
    int m_socket = -1;

private Q_SLOTS:
    // bind() creates the socket file; listen() is not called, so wayland-0 exists in the folder
    // but accepts no connection.
    void initTestCase() {
        // A Wayland "display" is a socket in the runtime folder.
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(m_runtime.filePath("wayland-0"));
        // The strict comparison leaves room for the terminating zero, which the zero-initialised
        // address already holds after the copied path.
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        memcpy(address.sun_path, path.constData(), size_t(path.size()));
        QCOMPARE(::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    }
    void cleanupTestCase() { ::close(m_socket); }

    void decidesThePlatformOrSaysWhy_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("xServerAnswers");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<bool>("waylandPlugin");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("message");

        QTest::newRow("X11") << ""
                             << ":0" << true << "" << false << true << "xcb"
                             << "";
        QTest::newRow("no display at all") << ""
                                           << "" << false << "" << true << false << ""
                                           << "neither DISPLAY nor WAYLAND_DISPLAY is set";
        QTest::newRow("X server gone") << ""
                                       << ":7" << false << "" << true << false << ""
                                       << "cannot connect to the X11 display \u201C:7\u201D";
        QTest::newRow("Wayland with the plugin")
            << ""
            << ":0" << true << "wayland-0" << true << true << "wayland"
            << "";
        // A usable session can still carry a message: xcb is chosen, and the text names the
        // package that Wayland would need.
        QTest::newRow("Wayland without the plugin, XWayland there")
            << ""
            << ":0" << true << "wayland-0" << false << true << "xcb"
            << "qt6-wayland";
        QTest::newRow("Wayland without the plugin, no XWayland")
            << ""
            << "" << false << "wayland-0" << false << false << ""
            << "qt6-wayland";
        // Only wayland-0 has a socket in the folder, so wayland-9 names a display that is not
        // there.
        QTest::newRow("Wayland socket missing")
            << ""
            << "" << false << "wayland-9" << true << false << ""
            << "cannot connect to the Wayland display \u201Cwayland-9\u201D";
        QTest::newRow("xcb asked for on Wayland")
            << "xcb"
            << ":0" << true << "wayland-0" << true << true << "xcb"
            << "";
        // An explicit request for xcb is not swapped for Wayland, although its socket and plugin
        // are both present here.
        QTest::newRow("xcb asked for, no X server")
            << "xcb"
            << ":7" << false << "wayland-0" << true << false << ""
            << "X11 display";
        QTest::newRow("xcb asked for, no DISPLAY")
            << "xcb"
            << "" << false << "wayland-0" << true << false << ""
            << "DISPLAY is not set";
        // A platform that needs no display passes without one, and the empty platform result means
        // the check picks none itself.
        QTest::newRow("another platform asked for") << "offscreen"
                                                    << "" << false << "" << false << true << ""
                                                    << "";
    }
    void decidesThePlatformOrSaysWhy() {
        QFETCH(QString, chosen);
        QFETCH(QString, display);
        QFETCH(bool, xServerAnswers);
        QFETCH(QString, waylandDisplay);
        QFETCH(bool, waylandPlugin);
        QFETCH(bool, usable);
        QFETCH(QString, platform);
        QFETCH(QString, message);

        // The environment starts empty rather than as a copy of the system's, so the display of
        // the machine running the tests has no influence.
        QProcessEnvironment env;
        env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        // An empty column means the variable is left unset, not set to an empty text.
        if (!chosen.isEmpty())
            env.insert("QT_QPA_PLATFORM", chosen);
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        if (!waylandDisplay.isEmpty())
            env.insert("WAYLAND_DISPLAY", waylandDisplay);
        QStringList asked;
        // The callback stands in for connecting to an X server: it records the display name it was
        // asked about and gives the row's answer.
        const SessionCheck::Probes probes{waylandPlugin, [&](const QString &name) {
                                              asked << name;
                                              return xServerAnswers;
                                          }};
        const SessionCheck::Result result = SessionCheck::check(env, probes);
        QCOMPARE(result.usable, usable);
        QCOMPARE(result.platform, platform);
        // An empty expectation is compared exactly, since contains() with an empty text would
        // accept any message.
        if (message.isEmpty())
            QCOMPARE(result.message, QString());
        else
            QVERIFY2(result.message.contains(message), qPrintable(result.message));
        // The X server is only ever asked about the display the session names.
        for (const QString &name : std::as_const(asked))
            QCOMPARE(name, display);
    }
};

QTEST_GUILESS_MAIN(TestSessionCheck)
#include "tst_SessionCheck.moc"
