#include "TestFiles.h"
#include "XvfbServer.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// The built program as a user meets it: a private X server with a window manager, private XDG
// folders holding a prepared settings file, and a stand-in Teams registered for msteams: links
// that notes the links it is started with and the keys its window receives.
class TestEndToEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    QProcess m_hailstand;
    QList<QProcess *> m_others;

    QString path(const QString &relative) const { return m_root->filePath(relative); }
    QString logPath() const { return path("fake-teams.log"); }
    QStringList log() const {
        return QString::fromUtf8(TestFiles::read(logPath())).split(u'\n', Qt::SkipEmptyParts);
    }
    QStringList logLines(const QString &prefix) const {
        QStringList lines;
        for (const QString &line : log()) {
            if (line.startsWith(prefix))
                lines << line;
        }
        return lines;
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_DATA_DIRS", path("system-data"));
        env.insert("XDG_CONFIG_DIRS", path("system-config"));
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        env.insert("FAKE_TEAMS_LOG", logPath());
        env.insert("QT_QPA_PLATFORM", "xcb");
        return env;
    }

    void writeSettings(bool autoSend) {
        const QByteArray settings = R"({
  "SetupComplete": true, "MyName": "Sam", "PasteDelayMs": 1500, "AutoSend": )" +
                                    QByteArray(autoSend ? "true" : "false") + R"(,
  "Contacts": [
    {"Name": "Ann Lee", "Email": "ann.lee@example.org", "Info": {"title": "Head of Design"}},
    {"Name": "Bob Marsh", "Email": "bob@example.org", "External": true},
    {"Name": "Dev Patel", "Email": "dev@example.org"}
  ],
  "Groups": [{"Name": "Design team", "Members": ["ann.lee@example.org", "dev@example.org"]}]
})";
        TestFiles::write(path("data/Hailstand/settings.json"), settings);
    }

    // Another application, holding the keyboard before the pager opens.
    void startEditor() {
        auto *editor = new QProcess(this);
        QProcessEnvironment env = environment();
        env.insert("FAKE_WINDOW_CLASS", "e2e-editor");
        editor->setProcessEnvironment(env);
        editor->start(FAKE_TEAMS_BINARY, {});
        m_others << editor;
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowClass(), QStringLiteral("e2e-editor"), 10000);
    }

    static QString activeWindowClass() {
        QByteArray id;
        if (XvfbServer::xdotool({"getactivewindow"}, &id) != 0)
            return {};
        QByteArray wmClass;
        if (XvfbServer::run("xprop", {"-id", QString::fromLatin1(id.trimmed()), "WM_CLASS"},
                            &wmClass) != 0)
            return {};
        // WM_CLASS(STRING) = "instance", "class"
        const QList<QByteArray> parts = wmClass.split('"');
        return parts.size() >= 4 ? QString::fromUtf8(parts.at(3)) : QString();
    }
    static QString activeWindowName() {
        QByteArray name;
        XvfbServer::xdotool({"getactivewindow", "getwindowname"}, &name);
        return QString::fromUtf8(name.trimmed());
    }
    // The window that has the keyboard: the active one, when the input focus is in it too. A
    // window can be active by _NET_ACTIVE_WINDOW while the keys go elsewhere; typing then is
    // lost, so the tests wait for both.
    static QString keyboardWindowName() {
        QByteArray focused;
        XvfbServer::xdotool({"getwindowfocus", "getwindowname"}, &focused);
        const QString active = activeWindowName();
        return active == QString::fromUtf8(focused.trimmed()) ? active : QString();
    }
    // One or more keys, separated by spaces.
    static void key(const QString &keys) {
        XvfbServer::xdotool(QStringList{"key", "--delay", "60"} + keys.split(u' '));
    }
    static void type(const QString &text) { XvfbServer::xdotool({"type", "--delay", "60", text}); }

    // Presses the shortcut until the pager is in front with the keyboard: the first presses
    // may come before the program has started and grabbed it. Each press gets seconds to take
    // effect: a second press while the panel is still opening would close it again.
    void openPager() {
        for (int attempt = 0; attempt < 10; ++attempt) {
            key("ctrl+alt+space");
            for (int i = 0; i < 60; ++i) {
                QTest::qWait(50);
                if (keyboardWindowName() == u"Hailstand")
                    return;
            }
        }
        QFAIL("the pager did not open with the keyboard");
    }

    void startHailstand() {
        m_hailstand.setProcessEnvironment(environment());
        m_hailstand.setProcessChannelMode(QProcess::ForwardedChannels);
        m_hailstand.start(HAILSTAND_BINARY, {});
        QVERIFY(m_hailstand.waitForStarted());
    }

private Q_SLOTS:
    void init() {
        m_root = std::make_unique<QTemporaryDir>();
        for (const char *folder : {"data/applications", "config", "system-data", "system-config"})
            QVERIFY(QDir().mkpath(path(folder)));
        QVERIFY(QDir().mkpath(path("runtime")));
        QFile::setPermissions(path("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        TestFiles::write(
            path("data/applications/fake-teams.desktop"),
            "[Desktop Entry]\nType=Application\nName=Fake Teams\nExec=\"" FAKE_TEAMS_BINARY
            "\" %u\nMimeType=x-scheme-handler/msteams;\n");
        TestFiles::write(path("config/mimeapps.list"),
                         "[Default Applications]\nx-scheme-handler/msteams=fake-teams.desktop\n");
    }

    void cleanup() {
        if (m_hailstand.state() != QProcess::NotRunning) {
            m_hailstand.terminate();
            if (!m_hailstand.waitForFinished(3000))
                m_hailstand.kill();
            m_hailstand.waitForFinished(1000);
        }
        for (QProcess *other : std::as_const(m_others)) {
            other->kill();
            other->waitForFinished(1000);
            delete other;
        }
        m_others.clear();
        // Teams stand-ins started by the desktop for the links.
        for (const QString &line : logLines("started ")) {
            const qint64 pid = line.section(u' ', 2, 2).toLongLong();
            if (pid > 0)
                XvfbServer::run("kill", {QString::number(pid)});
        }
        m_root.reset();
    }

    void messageTemplateEndsInTeamsWithReturn() {
        writeSettings(true);
        startEditor();
        startHailstand();
        openPager();
        if (const QString shot = qEnvironmentVariable("HAILSTAND_SCREENSHOT"); !shot.isEmpty()) {
            QTest::qWait(300);
            QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(shot));
        }
        type("ann");
        key("1");
        key("2"); // "Please come to my office"
        QTRY_COMPARE_WITH_TIMEOUT(logLines("link ").size(), 1, 10000);
        QCOMPARE(logLines("link ").first(),
                 QStringLiteral(
                     "link msteams:/l/chat/0/0?users=ann.lee@example.org&message=Hi%20Ann%2C"
                     "%20please%20come%20to%20my%20office%20when%20you%20have%20a%20moment."));
        // Return comes after the paste delay, once, into the stand-in Teams.
        QTRY_COMPARE_WITH_TIMEOUT(logLines("release Return").size(), 1, 10000);
        QTest::qWait(1500);
        QCOMPARE(logLines("press Return").size(), 1);
        QCOMPARE(logLines("release Return").size(), 1);
    }

    void withoutAutomaticSendingNothingIsPressed() {
        writeSettings(false);
        startHailstand();
        openPager();
        type("bob");
        key("Return");
        key("9"); // "Open chat"
        QTRY_COMPARE_WITH_TIMEOUT(logLines("link ").size(), 1, 10000);
        QCOMPARE(logLines("link ").first(),
                 QStringLiteral("link msteams:/l/chat/0/0?users=bob@example.org"));
        key("2"); // the pager is closed: the stand-in gets the key, and it is no pick
        QTest::qWait(3000);
        QVERIFY(logLines("press Return").isEmpty());
        QCOMPARE(logLines("link ").size(), 1);
    }

    void escapeGivesTheKeyboardBack() {
        writeSettings(true);
        startEditor();
        startHailstand();
        openPager();
        QCOMPARE(activeWindowClass(), QStringLiteral("Hailstand"));
        key("Escape");
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowClass(), QStringLiteral("e2e-editor"), 5000);
        // The shortcut toggles: pressed while the pager is open, it closes it.
        openPager();
        key("ctrl+alt+space");
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowClass(), QStringLiteral("e2e-editor"), 5000);
    }

    void notesAreFoundBySearch() {
        writeSettings(true);
        startHailstand();
        openPager();
        type("dev");
        key("1");
        key("0"); // the tenth action: "Notes"
        QTRY_COMPARE_WITH_TIMEOUT(keyboardWindowName(), QStringLiteral("Notes · Dev Patel"), 10000);
        type("likes espresso");
        QTRY_COMPARE(TestFiles::readObject(path("data/Hailstand/notes.json"))["p:dev@example.org"]
                         .toString(),
                     QStringLiteral("likes espresso"));

        openPager();
        type("espresso");
        key("1");
        key("9"); // "Open chat" of whoever the search found
        QTRY_COMPARE_WITH_TIMEOUT(logLines("link ").size(), 1, 10000);
        QCOMPARE(logLines("link ").first(),
                 QStringLiteral("link msteams:/l/chat/0/0?users=dev@example.org"));
    }

    void terminationKeepsTheLastKeystrokes() {
        writeSettings(true);
        startHailstand();
        openPager();
        type("dev");
        key("1");
        key("0"); // "Notes"
        QTRY_COMPARE_WITH_TIMEOUT(keyboardWindowName(), QStringLiteral("Notes · Dev Patel"), 10000);
        type("call back");
        // At once, before the typing pause that would have written it.
        m_hailstand.terminate();
        QVERIFY(m_hailstand.waitForFinished(10000));
        QCOMPARE(m_hailstand.exitStatus(), QProcess::NormalExit);
        QCOMPARE(TestFiles::readObject(path("data/Hailstand/notes.json"))["p:dev@example.org"]
                     .toString(),
                 QStringLiteral("call back"));
    }

    // The gear opens the settings in front with the keyboard; what is changed there reaches the
    // shortcut at once and the pager at its next opening.
    void settingsWindowChangesReachThePager() {
        writeSettings(true);
        startEditor();
        startHailstand();
        openPager();
        // The gear, at the top right of the panel.
        XvfbServer::xdotool(
            {"getactivewindow", "mousemove", "--window", "%1", "414", "26", "click", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(keyboardWindowName(), QStringLiteral("Hailstand Settings"),
                                  10000);
        QTest::qWait(500); // the pager's closing must not take the keyboard away again
        QCOMPARE(activeWindowName(), QStringLiteral("Hailstand Settings"));

        // General: the shortcut picker has the keyboard; three down is "Ctrl+Shift+Space".
        key("Down Down Down");
        const QString settings = path("data/Hailstand/settings.json");
        QTRY_COMPARE_WITH_TIMEOUT(TestFiles::readObject(settings)["MacHotkey"].toString(),
                                  QStringLiteral("Ctrl+Shift+Space"), 5000);

        // Groups: "+" makes "New group 1" and puts the keyboard in its name.
        key("ctrl+Tab ctrl+Tab"); // the keyboard lands in the list of groups
        key("Tab space");
        QTRY_COMPARE_WITH_TIMEOUT(TestFiles::readObject(settings)["Groups"].toArray().size(), 2,
                                  5000);
        type("Ops crew");
        key("Tab Tab"); // past the send mode, to the members: Ann first, then Bob
        key("space Down space");
        QTRY_COMPARE_WITH_TIMEOUT(
            TestFiles::readObject(settings)["Groups"].toArray()[1].toObject()["Members"],
            QJsonValue(QJsonArray{"ann.lee@example.org", "bob@example.org"}), 5000);
        QCOMPARE(
            TestFiles::readObject(settings)["Groups"].toArray()[1].toObject()["Name"].toString(),
            QStringLiteral("Ops crew"));

        // Messages: from the list, the next stop is "Add message".
        key("ctrl+Tab");
        key("Tab space");
        QTRY_COMPARE_WITH_TIMEOUT(
            TestFiles::readObject(settings)["DefaultActions"].toArray().size(), 10, 5000);

        // The old shortcut no longer opens the pager; the new one does.
        key("ctrl+alt+space");
        QTest::qWait(1500);
        QCOMPARE(activeWindowName(), QStringLiteral("Hailstand Settings"));
        key("ctrl+shift+space");
        QTRY_COMPARE_WITH_TIMEOUT(keyboardWindowName(), QStringLiteral("Hailstand"), 10000);
        type("ops");
        key("1");
        key("9"); // after the eight built-in options a group is offered, the new message
        QTRY_COMPARE_WITH_TIMEOUT(logLines("link ").size(), 1, 10000);
        QCOMPARE(logLines("link ").first(),
                 QStringLiteral("link msteams:/l/chat/0/0?users=ann.lee@example.org,"
                                "bob@example.org&topicName=Ops%20crew&message=Hi%20Ops%20crew%2C"
                                "%20"));
    }

    void firstRunStoresTheFlagBeforeWelcoming() {
        startHailstand();
        const QString settings = path("data/Hailstand/settings.json");
        QTRY_COMPARE_WITH_TIMEOUT(TestFiles::readObject(settings)["SetupComplete"].toBool(), true,
                                  10000);
        QCOMPARE(TestFiles::unixMode(settings), 0600);
        QCOMPARE(TestFiles::unixMode(path("data/Hailstand")), 0700);
        // The welcome is in front; the pager still opens over it.
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowName(), QStringLiteral("Hailstand"), 10000);
        openPager();
    }

    void secondStartLeavesTheFirstInCharge() {
        writeSettings(true);
        startHailstand();
        openPager();
        key("Escape");
        QProcess second;
        second.setProcessEnvironment(environment());
        second.start(HAILSTAND_BINARY, {});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        // The first one was asked to open its pager, and still owns the shortcut.
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowName(), QStringLiteral("Hailstand"), 5000);
        key("Escape");
        openPager();
        QCOMPARE(m_hailstand.state(), QProcess::Running);
    }
};

HAILSTAND_XVFB_TEST_MAIN(TestEndToEnd, QApplication, XvfbServer::WindowManager::Openbox)
#include "tst_EndToEnd.moc"
