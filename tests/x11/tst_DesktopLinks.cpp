#include "TestFiles.h"
#include "core/storage/UserDefaults.h"
#include "core/teams/Teams.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/ManualScheduler.h"
#include "platform/x11/LinuxDesktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Links through the Linux desktop. Handlers are registered in private XDG folders the way a
// desktop registers them: a desktop entry naming the scheme, and the user's default in
// mimeapps.list. Each handler program notes the arguments it was started with.
class TestDesktopLinks : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_root;
    // Grows with each registration and is written out whole, so a later scheme does not push out
    // the defaults set before it.
    QStringList m_defaults;
    LinuxDesktop m_desktop;

    QString path(const QString &relative) const { return m_root.filePath(relative); }
    QString received(const QString &handler) const { return path("received-" + handler); }

    void registerHandler(const QString &id, const QString &scheme) {
        const QString program = path("bin/" + id);
        // Each argument gets its own line and is appended, so a link split in two, or a program
        // started twice, shows up as extra lines in an exact comparison.
        TestFiles::write(program,
                         "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + received(id).toUtf8() + "'\n");
        QVERIFY(
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Written after the program is in place and executable, because an entry whose program is
        // missing does not count as a handler.
        TestFiles::write(path("data/applications/" + id + ".desktop"),
                         "[Desktop Entry]\nType=Application\nName=" + id.toUtf8() + "\nExec=\"" +
                             program.toUtf8() + "\" %u\nMimeType=x-scheme-handler/" +
                             scheme.toUtf8() + ";\n");
        m_defaults.append("x-scheme-handler/" + scheme + "=" + id + ".desktop");
        TestFiles::write(path("config/mimeapps.list"),
                         "[Default Applications]\n" + m_defaults.join('\n').toUtf8() + "\n");
        // GIO notices new entries through file monitors, shortly after they appear.
        QTRY_VERIFY(m_desktop.hasHandler(scheme));
    }

    void openThroughTeams(const QString &link) {
        UserDefaults defaults(path("Hailstand.conf"));
        FixedClock clock;
        ManualScheduler scheduler(&clock);
        Teams teams(m_desktop, defaults, clock, scheduler, Teams::linuxAppIds(),
                    "teams.example.test");
        teams.open(link);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_root.isValid());
        // Every folder GIO looks in is a private one, and exists before GIO first looks.
        const QList<std::pair<const char *, QString>> folders{
            {"XDG_DATA_HOME", "data"},
            {"XDG_CONFIG_HOME", "config"},
            {"XDG_DATA_DIRS", "system-data"},
            {"XDG_CONFIG_DIRS", "system-config"},
        };
        for (const auto &[variable, folder] : folders) {
            // mkpath creates the parents too, so the folder named by the variable exists as well.
            QVERIFY(QDir().mkpath(path(folder + "/applications")));
            qputenv(variable, path(folder).toLocal8Bit());
        }
    }

    // Has to stay ahead of the slots that register msteams and https. An empty scheme and an empty
    // URL must also be answered with false.
    void withoutHandlerNothingOpens() {
        QVERIFY(!m_desktop.hasHandler("msteams"));
        QVERIFY(!m_desktop.hasHandler("https"));
        QVERIFY(!m_desktop.hasHandler(""));
        QVERIFY(!m_desktop.openUrl(QUrl("msteams:/l/chat/0/0?users=ann@example.com")));
        QVERIFY(!m_desktop.openUrl(QUrl()));
    }

    // Runs while https has a handler and msteams has none. The scheme is replaced by https and the
    // host given to Teams, while path and query, including %20, stay as they were.
    void withoutTeamsTheWebFormReachesTheBrowser() {
        registerHandler("fake-browser", "https");
        QVERIFY(!m_desktop.hasHandler("msteams"));
        openThroughTeams("msteams:/l/chat/0/0?users=ann@example.com&message=Hi%20there");
        QTRY_COMPARE(TestFiles::read(received("fake-browser")),
                     "https://teams.example.test/l/chat/0/0?users=ann@example.com"
                     "&message=Hi%20there\n");
    }

    void linksReachTheirHandlerExactly_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("handler");
        // The escapes must survive as written: %26 turned into a bare ampersand would end
        // topicName after the Q.
        QTest::newRow("app link")
            << "msteams:/l/chat/0/0?users=ann%2Bx@example.com,bob@example.com"
               "&topicName=Q%26A&message=Hi%20there%0Aline%20two%20%F0%9F%99%82"
            << "fake-teams";
        QTest::newRow("web link") << "https://teams.microsoft.com/l/chat/0/0?users=ann@example.com"
                                     "&message=%26%2B%3D%3F%2C%23%20it's%20(a):test;~*$!"
                                  << "fake-browser";
        QTest::newRow("text a shell would act on")
            << "msteams:/l/chat/0/0?message=$(touch%20x)%60id%60;exit"
            << "fake-teams";
    }
    // The web row relies on the fake-browser registered by the slot before; fake-teams is
    // registered on the first row and kept for the later ones.
    void linksReachTheirHandlerExactly() {
        QFETCH(QString, link);
        QFETCH(QString, handler);
        if (!m_desktop.hasHandler("msteams"))
            registerHandler("fake-teams", "msteams");
        QFile::remove(received(handler));
        QVERIFY(m_desktop.openUrl(QUrl(link)));
        QTRY_COMPARE(TestFiles::read(received(handler)), link.toUtf8() + '\n');
        // Teams installed: its app links are handed over unchanged.
        if (handler == u"fake-teams") {
            // Without this the note from the direct openUrl would satisfy the comparison before
            // Teams had started anything.
            QFile::remove(received(handler));
            openThroughTeams(link);
            QTRY_COMPARE(TestFiles::read(received(handler)), link.toUtf8() + '\n');
        }
    }

    // The entry and the default stay behind, with just the program deleted. The answer must change
    // at once, so nothing is polled here.
    void handlerWhoseProgramIsGoneIsNoHandler() {
        registerHandler("uninstalled", "hailstand-gone");
        QVERIFY(QFile::remove(path("bin/uninstalled")));
        QVERIFY(!m_desktop.hasHandler("hailstand-gone"));
        QVERIFY(!m_desktop.openUrl(QUrl("hailstand-gone:/l/chat/0/0")));
    }
};

QTEST_GUILESS_MAIN(TestDesktopLinks)
#include "tst_DesktopLinks.moc"
