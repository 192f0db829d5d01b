/*
 * Checks how the program enters itself into, and removes itself from, the desktop session's
 * autostart list. The tests switch an XdgAutostart on and off against an entry file in a temporary
 * folder, then compare the file's text or ask a new object for the status. Others cover where the
 * entry lives, which program it names and how an odd path is escaped. The last test hands the
 * written entry to GIO and waits until the program it names has really run.
 */
#include "TestFiles.h"
#include "platform/xdg/XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gio/gdesktopappinfo.h>

class TestXdgAutostart : public QObject {
    Q_OBJECT

private:
    // Shared by all tests and removed with the test object. Between tests init() clears the config
    // folder and nothing else, so other files put here stay until a test removes them.
    QTemporaryDir m_root;

    QString path(const QString &relative) const { return m_root.filePath(relative); }
    QString entry() const { return path("config/autostart/hailstand.desktop"); }

private Q_SLOTS:
    void init() {
        // Runs before each test and each data row, so an entry written by one row can't decide the
        // result of the next.
        QVERIFY(m_root.isValid());
        QDir(path("config")).removeRecursively();
    }

    void registerWritesAndUnregisterRemoves() {
        XdgAutostart item("/opt/hailstand/bin/hailstand", entry());
        QVERIFY(!item.isEnabled());

        // The autostart folder doesn't exist at this point, so switching on has to create it as
        // well as the file.
        QVERIFY(item.setEnabled(true));
        QVERIFY(item.isEnabled());
        const QByteArray written = TestFiles::read(entry());
        QVERIFY(written.startsWith("[Desktop Entry]\n"));
        QVERIFY(written.contains("\nType=Application\n"));
        // The newlines on both sides pin the whole line, so extra arguments or a missing quote
        // would fail.
        QVERIFY(written.contains("\nExec=\"/opt/hailstand/bin/hailstand\"\n"));
        // Read back by a fresh object, as at the next start.
        QVERIFY(XdgAutostart("/elsewhere/hailstand", entry()).isEnabled());

        QVERIFY(item.setEnabled(false));
        QVERIFY(!QFile::exists(entry()));
        QVERIFY(!item.isEnabled());
        // Switching off with no entry left still counts as success.
        QVERIFY(item.setEnabled(false));
    }

    // The session lists the entry in the language of the login, which need not be the one the
    // program ran in when it wrote the entry: the comment comes in each language it has.
    void entrySaysWhatItIsInEachLanguage() {
        XdgAutostart item("/usr/bin/hailstand", entry());
        QVERIFY(item.setEnabled(true));
        // Decoded as UTF-8, like the expected lines, so that letters such as ü and ñ compare as
        // characters.
        const QString written = QString::fromUtf8(TestFiles::read(entry()));
        for (const char *line :
             {"\nComment=Page colleagues through Microsoft Teams\n",
              "\nComment[de]=Kolleginnen und Kollegen über Microsoft Teams anpiepen\n",
              "\nComment[es]=Avise a sus compañeros a través de Microsoft Teams\n",
              "\nComment[fr]=Appelez vos collègues via Microsoft Teams\n"})
            QVERIFY2(written.contains(QString::fromUtf8(line)), qPrintable(written));
    }

    void statusReadsWhatTheSessionWouldDo_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("enabled");
        // Ends inside the [Desktop Entry] group, so a key appended to it belongs to that group
        // unless a new group header comes first.
        const QByteArray head = "[Desktop Entry]\nType=Application\nExec=/usr/bin/hailstand\n";
        QTest::newRow("plain") << head << true;
        QTest::newRow("Hidden=true") << head + "Hidden=true\n" << false;
        QTest::newRow("Hidden = true, spaced") << head + "Hidden = true\n" << false;
        QTest::newRow("Hidden=false") << head + "Hidden=false\n" << true;
        // GNOME's own switch counts as off even though Hidden is absent.
        QTest::newRow("turned off in GNOME") << head + "X-GNOME-Autostart-enabled=false\n" << false;
        // The header closes the main group, so this Hidden concerns the quit action and the entry
        // itself stays enabled.
        QTest::newRow("Hidden in another group") << head + "[Desktop Action quit]\nHidden=true\n"
                                                 << true;
        QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nType=Application\n") << false;
        // The key is there but belongs to no group, so it doesn't count.
        QTest::newRow("no entry group") << QByteArray("Exec=/usr/bin/hailstand\n") << false;
    }
    void statusReadsWhatTheSessionWouldDo() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, enabled);
        TestFiles::write(entry(), contents);
        XdgAutostart item("/usr/bin/hailstand", entry());
        QCOMPARE(item.isEnabled(), enabled);
        // Switching on again always ends enabled, whatever was there.
        QVERIFY(item.setEnabled(true));
        QVERIFY(item.isEnabled());
    }

    void refusedWhereItCannotBeWritten() {
        // A file in the folder's place blocks creation whatever rights the test runs with;
        // withdrawn write permission would not stop root.
        TestFiles::write(path("config"), "a file where the folder should be");
        XdgAutostart item("/usr/bin/hailstand", entry());
        QVERIFY(!item.setEnabled(true));
        QVERIFY(!item.isEnabled());
        // With the obstacle gone, the two refusals below can come only from the program path: a
        // relative name and an empty one. It also clears the way for later tests, since
        // removeRecursively() in init() does nothing to a plain file.
        QFile::remove(path("config"));
        QVERIFY(!XdgAutostart("hailstand", entry()).setEnabled(true));
        QVERIFY(!XdgAutostart(QString(), entry()).setEnabled(true));
    }

    void entryLivesInTheUsersConfigFolder_data() {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath() + "/.config/autostart/hailstand.desktop";
        QTest::newRow("XDG_CONFIG_HOME")
            << QByteArray("/srv/cfg") << "/srv/cfg/autostart/hailstand.desktop";
        QTest::newRow("unset") << QByteArray() << home;
        // The XDG base directory rules accept absolute paths only, so "cfg" is treated as if the
        // variable were unset.
        QTest::newRow("relative is ignored") << QByteArray("cfg") << home;
    }
    void entryLivesInTheUsersConfigFolder() {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        if (configHome.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome);
        // Looked up while the row's value is in force but compared after the saved value is back:
        // a failed QCOMPARE returns at once and would skip that step.
        const QString found = XdgAutostart::defaultEntryFile();
        qputenv("XDG_CONFIG_HOME", saved);
        QCOMPARE(found, expected);
    }

    // Percent signs are left out of the launch test below: GIO looks for the program before it
    // undoes the %% escape, so no GIO session can start such a path at all.
    // A login starts the installed program, not a copy in a build folder.
    void loginStartsTheInstalledProgram() {
        QTemporaryDir root;
        const QString installed = root.filePath("usr/bin/hailstand");
        const QString built = root.filePath("work/build/bin/hailstand");
        TestFiles::write(installed, "");
        TestFiles::write(built, "");
        // Gives the usr tree the desktop file of an installation. The work/build tree has none.
        TestFiles::write(root.filePath("usr/share/applications/app.hailstand.Hailstand.desktop"),
                         "");
        QCOMPARE(XdgAutostart::installedProgram(installed, root.filePath("elsewhere")), installed);
        // The first argument is the running program, the second the installed path to fall back
        // on. Above, the running program is the installed one and wins, although the other path
        // doesn't exist.
        QCOMPARE(XdgAutostart::installedProgram(built, installed), installed);
    }

    void execValueEscapes_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/hailstand"
                               << "\"/usr/bin/hailstand\"";
        // A single percent sign would start a field code such as %f in an Exec value.
        QTest::newRow("percent") << "/opt/100%/h"
                                 << "\"/opt/100%%/h\"";
        // One backslash becomes two by the quoting rule for Exec and four by the escaping of
        // string values; the eight in the literal are those four.
        QTest::newRow("backslash, quoted then escaped as a string") << "/opt/a\\b"
                                                                    << "\"/opt/a\\\\\\\\b\"";
        // Written as a backslash and an n, since a real line break would end the key's value.
        QTest::newRow("line break") << "/opt/a\nb"
                                    << "\"/opt/a\\nb\"";
    }
    void execValueEscapes() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(XdgAutostart::execValue(program), exec);
    }

    // The session starts exactly our program, however odd its path: the entry is started the
    // way a desktop does it, and the program notes the path it was started as.
    void sessionStartsTheProgram_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "bin";
        QTest::newRow("spaces") << "My Programs/new folder";
        // Double quote, dollar and backtick need a backslash inside a quoted Exec argument; the
        // single quote does not.
        QTest::newRow("quotes and dollars") << "it's \"$HOME\" `x`";
        QTest::newRow("backslash") << "back\\slash\\\\two";
        QTest::newRow("shell words") << "a;b|c&d>e<f*?#~(g)";
        QTest::newRow("non-ASCII") << "Programme für Zoë";
    }
    void sessionStartsTheProgram() {
        QFETCH(QString, folder);
        const QString program = path("programs/" + folder + "/hailstand");
        // Kept outside the oddly named folder, because the script below puts this path between
        // single quotes and a quote in it would end the string.
        const QString record = path("started");
        // The script appends, so a line left by an earlier row would spoil the comparison.
        QFile::remove(record);
        // For a script started through its #! line, $0 is the path it was started by. Appending
        // also reveals a second start, which would leave two lines.
        TestFiles::write(program,
                         "#!/bin/sh\nprintf '%s\\n' \"$0\" >> '" + record.toUtf8() + "'\n");
        // GIO doesn't accept a program without the executable bit.
        QVERIFY(
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        XdgAutostart item(program, entry());
        QVERIFY(item.setEnabled(true));

        GDesktopAppInfo *app = g_desktop_app_info_new_from_filename(QFile::encodeName(entry()));
        QVERIFY2(app, "the entry does not load");
        GError *error = nullptr;
        const bool launched = g_app_info_launch(G_APP_INFO(app), nullptr, nullptr, &error);
        // The text is copied before the error is freed, and both GLib objects are released before
        // the check, which returns on failure.
        const QString message = error ? QString::fromUtf8(error->message) : QString();
        g_clear_error(&error);
        g_object_unref(app);
        QVERIFY2(launched, qPrintable(message));
        // A successful launch says only that the process was started, so the record is polled
        // until the script has written its line.
        QTRY_COMPARE(QString::fromUtf8(TestFiles::read(record)), program + '\n');
    }
};

QTEST_GUILESS_MAIN(TestXdgAutostart)
#include "tst_XdgAutostart.moc"
