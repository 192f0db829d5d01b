#include "PrivateDesktop.h"
#include "TestFiles.h"
#include "XvfbServer.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

// The built program as a user meets it: a private X server with a window manager, private XDG
// folders holding a prepared settings file, and a stand-in Teams registered for msteams: links
// that notes the links it is started with and the keys its window receives.
class TestEndToEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateDesktop> m_desktop;
    QProcess m_hailstand;
    QList<QProcess *> m_others;

    QString path(const QString &relative) const { return m_desktop->path(relative); }
    QStringList logLines(const QString &prefix) const { return m_desktop->logLines(prefix); }
    QProcessEnvironment environment() const { return m_desktop->environment(); }
    static QString activeWindowName() { return PrivateDesktop::activeWindowName(); }
    static QString activeWindowClass() { return PrivateDesktop::activeWindowClass(); }
    static QString keyboardWindowName() { return PrivateDesktop::keyboardWindowName(); }
    static void key(const QString &keys) { PrivateDesktop::key(keys); }
    static void type(const QString &text) { PrivateDesktop::type(text); }
    static void openPager() { QVERIFY2(PrivateDesktop::openPager(), "the pager did not open"); }

    // `eachOnTheirOwn`: the group's messages go to each member in a chat of their own.
    void writeSettings(bool autoSend, bool eachOnTheirOwn = false) {
        const QByteArray settings = R"({
  "SetupComplete": true, "MyName": "Sam", "PasteDelayMs": 1500, "AutoSend": )" +
                                    QByteArray(autoSend ? "true" : "false") + R"(,
  "Contacts": [
    {"Name": "Ann Lee", "Email": "ann.lee@example.org", "Info": {"title": "Head of Design"}},
    {"Name": "Bob Marsh", "Email": "bob@example.org", "External": true},
    {"Name": "Dev Patel", "Email": "dev@example.org"}
  ],
  "Groups": [{"Name": "Design team", "Members": ["ann.lee@example.org", "dev@example.org"],
              "SendMode": "@mode@"}]
})";
        TestFiles::write(
            m_desktop->settingsPath(),
            QByteArray(settings).replace("@mode@", eachOnTheirOwn ? "individual" : "group"));
    }

    // Another application, holding the keyboard before the pager opens.
    void startEditor() {
        auto *editor = new QProcess(this);
        QProcessEnvironment env = environment();
        env.insert("FAKE_WINDOW_CLASS", "e2e-editor");
        m_others << editor;
        QVERIFY(PrivateDesktop::start(*editor, FAKE_TEAMS_BINARY, {}, env));
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowClass(), QStringLiteral("e2e-editor"), 10000);
    }

    void startHailstand() {
        QVERIFY(PrivateDesktop::start(m_hailstand, HAILSTAND_BINARY, {}, environment()));
    }

private Q_SLOTS:
    void init() {
        m_desktop = std::make_unique<PrivateDesktop>();
        QVERIFY(m_desktop->isValid());
        m_desktop->registerHandler("msteams", FAKE_TEAMS_BINARY);
    }

    void cleanup() {
        m_desktop->stop(m_hailstand);
        for (QProcess *other : std::as_const(m_others)) {
            other->kill();
            other->waitForFinished(1000);
            delete other;
        }
        m_others.clear();
        m_desktop.reset();
    }

    void messageTemplateEndsInTeamsWithReturn() {
        writeSettings(true);
        startEditor();
        startHailstand();
        openPager();
        if (const QString shot = qEnvironmentVariable("HAILSTAND_SCREENSHOT"); !shot.isEmpty()) {
            // Taken once the screen has stopped changing: the pager has painted.
            QImage screen;
            const auto still = [&] {
                const QImage now = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                return std::exchange(screen, now) == now;
            };
            QTRY_VERIFY_WITH_TIMEOUT(still(), 10000);
            QVERIFY(screen.save(shot));
        }
        type("ann");
        key("1");
        key("2"); // "Please come to my office"
        QTRY_COMPARE_WITH_TIMEOUT(logLines("link ").size(), 1, 10000);
        QCOMPARE(logLines("link ").first(),
                 QStringLiteral(
                     "link msteams:/l/chat/0/0?users=ann.lee@example.org&message=Hi%20Ann%2C"
                     "%20please%20come%20to%20my%20office%20when%20you%20have%20a%20moment."));
        // Return comes after the paste delay, once, into the stand-in Teams: a second Return would
        // have reached it before a key sent after the first.
        QTRY_COMPARE_WITH_TIMEOUT(logLines("release Return").size(), 1, 10000);
        key("x");
        QTRY_COMPARE_WITH_TIMEOUT(logLines("release x").size(), 1, 10000);
        QCOMPARE(logLines("press Return").size(), 1);
        QCOMPARE(logLines("release Return").size(), 1);
    }

    void withoutAutomaticSendingNothingIsPressed() {
        writeSettings(false, true);
        startHailstand();
        openPager();
        type("design team");
        key("Return");
        key("2"); // "Please come to my office", to each member in a chat of their own
        // The second member's chat opens a paste delay and more after the first: a Return for
        // the first would have come before it.
        QTRY_COMPARE_WITH_TIMEOUT(logLines("link ").size(), 2, 15000);
        QVERIFY(logLines("press Return").isEmpty());
        QVERIFY2(logLines("link ").at(0).startsWith(
                     "link msteams:/l/chat/0/0?users=ann.lee@example.org&message=Hi%20Ann%2C"),
                 qPrintable(logLines("link ").at(0)));
        QVERIFY2(logLines("link ").at(1).startsWith(
                     "link msteams:/l/chat/0/0?users=dev@example.org&message=Hi%20Dev%2C"),
                 qPrintable(logLines("link ").at(1)));
        // The pager is closed: the stand-in gets the next digit, and it is no pick; a pick would
        // have kept the key from it. (The release of the "2" that picked may reach it too.)
        key("3");
        QTRY_COMPARE_WITH_TIMEOUT(logLines("release 3").size(), 1, 10000);
        QCOMPARE(logLines("link ").size(), 2);
    }

    void escapeGivesTheKeyboardBack() {
        writeSettings(true);
        startEditor();
        startHailstand();
        openPager();
        // The class docks and task bars match to the desktop entry, for its name and icon.
        QCOMPARE(activeWindowClass(), QStringLiteral("Hailstand"));
        QVERIFY(TestFiles::read(HAILSTAND_SOURCE_DIR "/packaging/app.hailstand.Hailstand.desktop")
                    .contains("\nStartupWMClass=Hailstand\n"));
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
        // The pager's closing must not take the keyboard away again: whatever it asked of the
        // window manager is done once a request sent after it is.
        QVERIFY(PrivateDesktop::windowManagerCaughtUp());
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

        // Messages: back from the list, past the tabs, "Restore defaults" and "Add urgent
        // message", is "Add message".
        key("ctrl+Tab");
        key("shift+Tab shift+Tab shift+Tab shift+Tab space");
        QTRY_COMPARE_WITH_TIMEOUT(
            TestFiles::readObject(settings)["DefaultActions"].toArray().size(), 10, 5000);

        // The old shortcut no longer opens the pager; the new one does. Had the old one still
        // opened it, the new one, pressed just after, would have closed it again and the keys
        // below would not reach it.
        key("ctrl+alt+space ctrl+shift+space");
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

    // The README's first hour, by keys alone: from no settings at all, three people, a group
    // and a message, and then a person paged with that message.
    void theFirstHourByKeysAlone() {
        startHailstand();
        const QString settings = path("data/Hailstand/settings.json");
        const auto list = [&](const char *key) {
            return TestFiles::readObject(settings)[QLatin1String(key)].toArray();
        };
        // The welcome must have the keyboard, not only be in front, or the key is lost.
        QTRY_COMPARE_WITH_TIMEOUT(keyboardWindowName(), QStringLiteral("Hailstand"), 20000);
        key("Return"); // the welcome's OK
        QTRY_COMPARE_WITH_TIMEOUT(keyboardWindowName(), QStringLiteral("Hailstand Settings"),
                                  10000);

        // People: "+" puts the keyboard in the new person's name; back to "+" past the editor's
        // name, "Import" and "−".
        key("ctrl+Tab Tab space");
        const QStringList people[] = {{"Ann Lee", "ann@example.org"},
                                      {"Bob Marsh", "bob@example.org"},
                                      {"Dev Patel", "dev@example.org"}};
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                key("shift+Tab shift+Tab shift+Tab shift+Tab space");
            QTRY_COMPARE_WITH_TIMEOUT(list("Contacts").size(), i + 1, 5000);
            type(people[i][0]);
            key("Tab");
            type(people[i][1]);
            QTRY_COMPARE_WITH_TIMEOUT(list("Contacts")[i].toObject()["Email"].toString(),
                                      people[i][1], 5000);
            QCOMPARE(list("Contacts")[i].toObject()["Name"].toString(), people[i][0]);
        }

        // Groups: "+", its name, then Ann and Dev as members.
        key("ctrl+Tab Tab space");
        QTRY_COMPARE_WITH_TIMEOUT(list("Groups").size(), 1, 5000);
        type("Design");
        key("Tab Tab space Down Down space");
        QTRY_COMPARE_WITH_TIMEOUT(list("Groups")[0].toObject()["Members"],
                                  QJsonValue(QJsonArray{"ann@example.org", "dev@example.org"}),
                                  5000);
        QCOMPARE(list("Groups")[0].toObject()["Name"].toString(), QStringLiteral("Design"));

        // Messages: "Add message", back from the list past the tabs and the two buttons after
        // it; its label typed straight away.
        key("ctrl+Tab shift+Tab shift+Tab shift+Tab shift+Tab space");
        QTRY_COMPARE_WITH_TIMEOUT(list("DefaultActions").size(), 10, 5000);
        type("Standup");
        QTRY_COMPARE_WITH_TIMEOUT(list("DefaultActions")[9].toObject()["Label"].toString(),
                                  QStringLiteral("Standup"), 5000);
        key("Escape");
        QTRY_VERIFY_WITH_TIMEOUT(activeWindowName() != u"Hailstand Settings", 10000);

        // Paging Bob with the new message, the tenth option.
        openPager();
        type("bob");
        key("1");
        key("0");
        QTRY_COMPARE_WITH_TIMEOUT(logLines("link ").size(), 1, 10000);
        QCOMPARE(logLines("link ").first(),
                 QStringLiteral("link msteams:/l/chat/0/0?users=bob@example.org"
                                "&message=Hi%20Bob%2C%20"));
    }

    // A CSV export chosen in the file dialog: the ticked person is added, and paged from the
    // pager at its next opening.
    void aPersonImportedFromACsvFileIsPaged() {
        writeSettings(false);
        const QString csv = path("outlook contacts.csv");
        TestFiles::write(csv, "\xEF\xBB\xBF"
                              "First Name,Last Name,E-mail Address,Job Title\r\n"
                              "Ann,Lee,ann.lee@example.org,Head of Design\r\n"
                              "Zoe,Park,zoe.park@corp.example,Designer\r\n");
        startHailstand();
        openPager();
        XvfbServer::xdotool(
            {"getactivewindow", "mousemove", "--window", "%1", "414", "26", "click", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(keyboardWindowName(), QStringLiteral("Hailstand Settings"),
                                  10000);
        key("ctrl+Tab"); // People
        key("alt+i");    // the "Import" menu
        key("s");        // "From a CSV file…"
        QTRY_VERIFY_WITH_TIMEOUT(keyboardWindowName().startsWith("Choose a CSV file"), 10000);
        type(csv); // the file name field has the keyboard
        key("Return");
        QTRY_COMPARE_WITH_TIMEOUT(keyboardWindowName(),
                                  QStringLiteral("Add people from outlook contacts.csv"), 10000);

        // Ann is configured already, so Zoe is the only one offered. Down moves into the list
        // only once it is read; until then the keys go to the search and "Add" stays off, so
        // they are given again.
        const QString settings = m_desktop->settingsPath();
        const auto added = [&] {
            return TestFiles::readObject(settings)["Contacts"].toArray().size() == 4;
        };
        bool done = false;
        for (int attempt = 0; attempt < 5 && !done; ++attempt) {
            key("End shift+Home BackSpace Down space Return");
            done = QTest::qWaitFor(added, 3000);
        }
        QVERIFY(done);
        const QJsonObject zoe = TestFiles::readObject(settings)["Contacts"].toArray()[3].toObject();
        QCOMPARE(zoe["Name"].toString(), QStringLiteral("Zoe Park"));
        QCOMPARE(zoe["Email"].toString(), QStringLiteral("zoe.park@corp.example"));
        QCOMPARE(zoe["Info"].toObject()["title"].toString(), QStringLiteral("Designer"));

        openPager();
        type("zoe");
        key("1");
        key("9"); // "Open chat"
        QTRY_COMPARE_WITH_TIMEOUT(logLines("link ").size(), 1, 10000);
        QCOMPARE(logLines("link ").first(),
                 QStringLiteral("link msteams:/l/chat/0/0?users=zoe.park@corp.example"));
    }

    // A person removed from the settings and brought back with Ctrl+Z is in their groups
    // again: paging the group reaches them.
    void anUndoneRemovalKeepsThePersonInTheirGroup() {
        writeSettings(false);
        startHailstand();
        openPager();
        XvfbServer::xdotool(
            {"getactivewindow", "mousemove", "--window", "%1", "414", "26", "click", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(keyboardWindowName(), QStringLiteral("Hailstand Settings"),
                                  10000);
        const QString settings = m_desktop->settingsPath();
        const auto list = [&](const char *key) {
            return TestFiles::readObject(settings)[QLatin1String(key)].toArray();
        };
        const QJsonValue team = QJsonArray{"ann.lee@example.org", "dev@example.org"};
        QCOMPARE(list("Groups")[0].toObject()["Members"], team);

        key("ctrl+Tab");     // People: the keyboard is in the list, on Ann
        key("space Delete"); // picks her and removes her
        QTRY_COMPARE_WITH_TIMEOUT(list("Contacts").size(), 2, 5000);
        QCOMPARE(list("Groups")[0].toObject()["Members"],
                 QJsonValue(QJsonArray{"dev@example.org"}));

        key("ctrl+z");
        QTRY_COMPARE_WITH_TIMEOUT(list("Contacts").size(), 3, 5000);
        QCOMPARE(list("Contacts")[0].toObject()["Name"].toString(), QStringLiteral("Ann Lee"));
        QCOMPARE(list("Groups")[0].toObject()["Members"], team);
        key("Escape");
        QTRY_VERIFY_WITH_TIMEOUT(activeWindowName() != u"Hailstand Settings", 10000);

        openPager();
        type("design team");
        key("1");
        key("8"); // "Open chat": a group is offered no task
        QTRY_COMPARE_WITH_TIMEOUT(logLines("link ").size(), 1, 10000);
        QVERIFY2(logLines("link ").first().startsWith(
                     "link msteams:/l/chat/0/0?users=ann.lee@example.org,dev@example.org"),
                 qPrintable(logLines("link ").first()));
    }

    void firstRunStoresTheFlagBeforeWelcoming() {
        startHailstand();
        const QString settings = path("data/Hailstand/settings.json");
        QTRY_COMPARE_WITH_TIMEOUT(TestFiles::readObject(settings)["SetupComplete"].toBool(), true,
                                  10000);
        QCOMPARE(TestFiles::unixMode(settings), 0600);
        QCOMPARE(TestFiles::unixMode(path("data/Hailstand")), 0700);
        // The welcome is in front with the keyboard, and keeps it when the settings window
        // behind it is activated (as that window's own request may arrive late); the pager
        // still opens over it.
        QTRY_COMPARE_WITH_TIMEOUT(keyboardWindowName(), QStringLiteral("Hailstand"), 20000);
        XvfbServer::xdotool({"search", "--name", "^Hailstand Settings$", "windowactivate"});
        QTRY_COMPARE_WITH_TIMEOUT(keyboardWindowName(), QStringLiteral("Hailstand"), 10000);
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
