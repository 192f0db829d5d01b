#include "TestFiles.h"
#include "XvfbServer.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program's command line and start-up, from outside: what a second start does to the running
// program, what is printed without starting anything, and how a start that cannot work ends.
class TestProgramStart : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    QProcess m_hailstand;

    // Only joins the names; nothing is created, and the file need not exist.
    QString path(const QString &relative) const { return m_root->filePath(relative); }

    // Based on the system environment so that DISPLAY is passed on, with the XDG folders
    // redirected to keep the user's own settings and running instance out of the tests.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        // Either variable could send Qt to another platform than the X server on which xdotool
        // looks for windows.
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        return env;
    }

    struct Run {
        // Stays -1 when the program did not start, hung or crashed, so a comparison with a real
        // exit code fails in each of those cases.
        int exitCode = -1;
        QString out, err;
    };
    Run run(const QStringList &arguments, const QProcessEnvironment &env) const {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(HAILSTAND_BINARY, arguments);
        Run result;
        // Also false when the program could not be started; then, as after 20 seconds, the caller
        // gets an empty Run.
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished(1000);
            return result;
        }
        // exitCode() means something only after a normal exit, so an abort is reported as -1.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    static QString activeWindowName() {
        QByteArray name;
        XvfbServer::xdotool({"getactivewindow", "getwindowname"}, &name);
        return QString::fromUtf8(name.trimmed());
    }
    // A window of that exact title is on screen.
    static bool shown(const QString &title) {
        QByteArray ids;
        // xdotool takes the name as a pattern. Without the anchors a search for "Hailstand" would
        // also find "Hailstand Settings", and pagerShown() would be true with only the settings
        // open.
        return XvfbServer::xdotool({"search", "--onlyvisible", "--name", '^' + title + '$'},
                                   &ids) == 0 &&
               !ids.trimmed().isEmpty();
    }
    // The pager panel is on screen.
    static bool pagerShown() { return shown("Hailstand"); }

    void startHailstand(const QStringList &arguments = {}) {
        m_hailstand.setProcessEnvironment(environment());
        // Its output goes straight to the test's own, where it helps to explain a failure; run()
        // captures output instead.
        m_hailstand.setProcessChannelMode(QProcess::ForwardedChannels);
        m_hailstand.start(HAILSTAND_BINARY, arguments);
        // This only tells that the process exists. A second start made before the socket is there
        // would find no one to talk to, hence the wait below.
        QVERIFY(m_hailstand.waitForStarted());
        // Running once it listens for later starts.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("runtime/hailstand.socket")), 20000);
    }

private Q_SLOTS:
    void init() {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(path("runtime")));
        // A runtime folder is expected to belong to its user alone, mode 0700.
        QFile::setPermissions(path("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Keeps the first-run welcome away. Its window is titled "Hailstand" as well, so
        // pagerShown() would take it for the pager.
        TestFiles::write(path("data/Hailstand/settings.json"), R"({"SetupComplete": true})");
    }

    // Asks first and kills after three seconds. The process must be gone before its folder is
    // removed, and m_hailstand must be idle before the next test starts it again.
    void cleanup() {
        if (m_hailstand.state() != QProcess::NotRunning) {
            m_hailstand.terminate();
            if (!m_hailstand.waitForFinished(3000))
                m_hailstand.kill();
            m_hailstand.waitForFinished(1000);
        }
        m_root.reset();
    }

    // Printed without a display, and without waking a running program.
    void helpAndVersionNeverStartTheProgram_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("printed");
        QTest::newRow("--help") << "--help"
                                << "--toggle";
        QTest::newRow("--version") << "--version"
                                   << "Hailstand " HAILSTAND_VERSION;
    }
    void helpAndVersionNeverStartTheProgram() {
        QFETCH(QString, option);
        QFETCH(QString, printed);
        QProcessEnvironment bare = environment();
        bare.remove("DISPLAY");
        const Run alone = run({option}, bare);
        QCOMPARE(alone.exitCode, 0);
        QVERIFY2(alone.out.contains(printed), qPrintable(alone.out));
        QCOMPARE(alone.err, QString());
        QVERIFY(!QFile::exists(path("runtime/hailstand.lock")));

        startHailstand();
        const QString before = activeWindowName();
        QCOMPARE(run({option}, environment()).exitCode, 0);
        // A request it sent would be handled within moments. No marker can be sent after it to
        // wait for instead: every request the program takes moves its windows, and would move
        // them back too.
        QTest::qWait(500);
        QCOMPARE(activeWindowName(), before);
        QCOMPARE(m_hailstand.state(), QProcess::Running);
    }

    void wrongArgumentsSayHowToGetHelp() {
        const Run wrong = run({"--frobnicate"}, environment());
        // Wrong usage ends with 2, apart from the 1 of a start that cannot work.
        QCOMPARE(wrong.exitCode, 2);
        QVERIFY2(wrong.err.contains("hailstand --help"), qPrintable(wrong.err));
    }

    void toggleFromASecondProcess() {
        startHailstand();
        QVERIFY(!pagerShown());
        QCOMPARE(run({"--toggle"}, environment()).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(pagerShown(), 10000);
        // It has the keyboard, as when opened by the shortcut.
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowName(), QStringLiteral("Hailstand"), 10000);
        QCOMPARE(run({"--toggle"}, environment()).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!pagerShown(), 10000);
        // A plain second start only ever opens it.
        QCOMPARE(run({}, environment()).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(pagerShown(), 10000);
        QCOMPARE(run({}, environment()).exitCode, 0);
        // As above: a request sent after this one to wait for would open or close the pager
        // itself, hiding a close this one made.
        QTest::qWait(500);
        QVERIFY(pagerShown());
        QCOMPARE(m_hailstand.state(), QProcess::Running);
    }

    // What only the sponsor's feed or the address book needs is loaded on first use, never by
    // a start and an opening; and a program told to end takes its socket with it.
    void startsWithoutItsModulesAndTidiesUp() {
        startHailstand();
        // The pager is opened before looking, so that libraries loaded by the opening are covered
        // as well as those loaded by the start.
        QCOMPARE(run({"--toggle"}, environment()).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(pagerShown(), 10000);
        // Linux lists here each file mapped into the process, including libraries loaded later as
        // plugins.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(m_hailstand.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        // Without this check an empty or foreign map would pass the search for absent libraries
        // below.
        QVERIFY(mapped.contains("libQt6Widgets")); // the program's own map
        for (const char *library :
             {"libQt6Network", "hailstand-network", "libebook", "hailstand-addressbook"})
            QVERIFY2(!mapped.contains(library), library);

        m_hailstand.terminate();
        QVERIFY(m_hailstand.waitForFinished(20000));
        // terminate() sends SIGTERM. A normal exit with code 0 shows that the program handled the
        // signal and shut down, rather than being ended by it.
        QCOMPARE(m_hailstand.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_hailstand.exitCode(), 0);
        QVERIFY(!QFile::exists(path("runtime/hailstand.socket")));
    }

    // "--quit" ends the running program as its quit item does, and never starts one; Qt's own
    // options are taken, not refused.
    void quitEndsTheRunningProgramOnly() {
        const Run none = run({"--quit"}, environment());
        QCOMPARE(none.exitCode, 0);
        QVERIFY2(none.out.contains("not running"), qPrintable(none.out));
        QVERIFY(!QFile::exists(path("runtime/hailstand.socket")));

        startHailstand({"-style", "Fusion"});
        QCOMPARE(run({"--quit"}, environment()).exitCode, 0);
        QVERIFY(m_hailstand.waitForFinished(20000));
        QCOMPARE(m_hailstand.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_hailstand.exitCode(), 0);
        QVERIFY(!QFile::exists(path("runtime/hailstand.socket")));
    }

    void toggleStartsTheProgramWhenNoneRuns() {
        // Here the instance started with the option is itself the first, so it must both stay
        // running and open the pager.
        startHailstand({"--toggle"});
        QTRY_VERIFY_WITH_TIMEOUT(pagerShown(), 20000);
    }

    void settingsReachTheRunningProgram() {
        startHailstand();
        QVERIFY(!shown("Hailstand Settings"));
        // The second process ends with success and the window belongs to the first, which must
        // still be running afterwards.
        QCOMPARE(run({"--settings"}, environment()).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(shown("Hailstand Settings"), 10000);
        QCOMPARE(m_hailstand.state(), QProcess::Running);
    }

    void settingsStartTheProgramWhenNoneRuns() {
        startHailstand({"--settings"});
        QTRY_VERIFY_WITH_TIMEOUT(shown("Hailstand Settings"), 20000);
    }

    // A start that cannot work says why on the terminal and fails, instead of Qt's abort or a
    // silent success.
    void startThatCannotWorkSaysWhy_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // An empty value means that the variable is removed, not set to an empty string.
        QTest::newRow("no display") << "DISPLAY"
                                    << ""
                                    << "neither DISPLAY nor WAYLAND_DISPLAY";
        // Relies on no X server answering at display :97.
        QTest::newRow("X server gone") << "DISPLAY"
                                       << ":97"
                                       << "cannot connect to the X11 display";
        // The expected message is the display's own name: the error must say which one was tried.
        QTest::newRow("Wayland display gone") << "WAYLAND_DISPLAY"
                                              << "no-such-wayland"
                                              << "no-such-wayland";
        // This value only has to be non-empty; the test replaces it with a path below
        // settings.json, since the temporary folder differs from run to run.
        QTest::newRow("runtime folder unusable") << "XDG_RUNTIME_DIR"
                                                 << "settings-file/runtime"
                                                 << "runtime folder";
    }
    void startThatCannotWorkSaysWhy() {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QProcessEnvironment env = environment();
        // Otherwise the X server would still be there to fall back on, and the start could
        // succeed.
        if (variable == u"WAYLAND_DISPLAY")
            env.remove("DISPLAY");
        if (value.isEmpty())
            env.remove(variable);
        else if (variable ==
                 u"XDG_RUNTIME_DIR") // below a file: no one can create it, not even root
            env.insert(variable, path("data/Hailstand/settings.json/runtime"));
        else
            env.insert(variable, value);
        const Run failed = run({}, env);
        // Qt's own abort would be a crash, which run() reports as -1, so 1 proves an orderly
        // refusal.
        QCOMPARE(failed.exitCode, 1);
        QVERIFY2(failed.err.contains(message), qPrintable(failed.err));
        // Qt's platform messages carry this category; the user should see the program's
        // explanation without them.
        QVERIFY2(!failed.err.contains("qt.qpa"), qPrintable(failed.err));
    }
};

// The window manager is needed because xdotool asks it for the active window.
HAILSTAND_XVFB_TEST_MAIN(TestProgramStart, QGuiApplication, XvfbServer::WindowManager::Openbox)
#include "tst_ProgramStart.moc"
