#include "TestFiles.h"
#include "XvfbServer.h"
#include "platform/ThreadedAddressBook.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <libebook/libebook.h>

// The built program with the desktop address book: a person put into the user's address book
// is picked in the People tab, and the pager pages them at its next opening through a
// stand-in Teams. Runs on a private session bus (the address-book services start on it) with a
// private X server and window manager.
class TestPeopleEndToEnd : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    QProcess m_hailstand;

    QString path(const QString &relative) const { return m_root.filePath(relative); }
    QString settingsPath() const { return path("data/Hailstand/settings.json"); }
    QStringList links() const {
        QStringList found;
        const QString log = QString::fromUtf8(TestFiles::read(path("fake-teams.log")));
        for (const QString &line : log.split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u"link "))
                found << line;
        }
        return found;
    }
    static QString activeWindowName() {
        QByteArray name;
        XvfbServer::xdotool({"getactivewindow", "getwindowname"}, &name);
        return QString::fromUtf8(name.trimmed());
    }
    static void key(const QString &keys) { XvfbServer::xdotool({"key", "--delay", "80", keys}); }
    static void type(const QString &text) { XvfbServer::xdotool({"type", "--delay", "80", text}); }

    void openPager() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            key("ctrl+alt+space");
            for (int i = 0; i < 10; ++i) {
                QTest::qWait(50);
                if (activeWindowName() == u"Hailstand")
                    return;
            }
        }
        QFAIL("the pager did not open");
    }

    // Puts a card into the user's own address book, as GNOME Contacts would.
    void addCard(const char *vcard) {
        GError *error = nullptr;
        ESourceRegistry *registry = e_source_registry_new_sync(nullptr, &error);
        QVERIFY2(registry, error ? error->message : "no source registry");
        ESource *source = e_source_registry_ref_builtin_address_book(registry);
        QVERIFY(source);
        EClient *client = e_book_client_connect_sync(source, guint32(-1), nullptr, &error);
        QVERIFY2(client, error ? error->message : "no address book");
        EContact *contact = e_contact_new_from_vcard(vcard);
        gchar *uid = nullptr;
        const gboolean added = e_book_client_add_contact_sync(
            E_BOOK_CLIENT(client), contact, E_BOOK_OPERATION_FLAG_NONE, &uid, nullptr, &error);
        g_free(uid);
        g_object_unref(contact);
        g_object_unref(client);
        g_object_unref(source);
        g_object_unref(registry);
        QVERIFY2(added, error ? error->message : "adding a card");
    }

private Q_SLOTS:
    void initTestCase() {
        for (const char *folder : {"data/applications", "config", "system-data", "system-config"})
            QVERIFY(QDir().mkpath(path(folder)));
        TestFiles::write(
            path("data/applications/fake-teams.desktop"),
            "[Desktop Entry]\nType=Application\nName=Fake Teams\nExec=\"" FAKE_TEAMS_BINARY
            "\" %u\nMimeType=x-scheme-handler/msteams;\n");
        TestFiles::write(path("config/mimeapps.list"),
                         "[Default Applications]\nx-scheme-handler/msteams=fake-teams.desktop\n");
        TestFiles::write(settingsPath(), R"({"SetupComplete": true, "AutoSend": false,
            "Contacts": [{"Name": "Ann Lee", "Email": "ann.lee@example.org"}]})");
    }

    void cleanupTestCase() {
        if (m_hailstand.state() != QProcess::NotRunning) {
            m_hailstand.terminate();
            if (!m_hailstand.waitForFinished(3000))
                m_hailstand.kill();
        }
        const QString log = QString::fromUtf8(TestFiles::read(path("fake-teams.log")));
        for (const QString &line : log.split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u"started ")) // stand-ins the desktop started for the links
                XvfbServer::run("kill", {line.section(u' ', 2, 2)});
        }
    }

    void aPersonPickedFromTheAddressBookIsPaged() {
        addCard("BEGIN:VCARD\nVERSION:3.0\nN:Park;Zoe;;;\nFN:Zoe Park\n"
                "EMAIL;TYPE=WORK:zoe.park@corp.example\nTITLE:Designer\nEND:VCARD");

        // The program keeps the bus of this session, with its own folders for the rest.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_CONFIG_HOME", path("config"));
        // The system's folders stay after the private one: the address book's settings
        // schemas live there.
        env.insert("XDG_DATA_DIRS", path("system-data") + ":/usr/local/share:/usr/share");
        env.insert("XDG_CONFIG_DIRS", path("system-config"));
        env.insert("FAKE_TEAMS_LOG", path("fake-teams.log"));
        env.insert("QT_QPA_PLATFORM", "xcb");
        m_hailstand.setProcessEnvironment(env);
        m_hailstand.setProcessChannelMode(QProcess::ForwardedChannels);
        m_hailstand.start(HAILSTAND_BINARY, {});
        QVERIFY(m_hailstand.waitForStarted());

        openPager();
        // The gear, at the top right of the panel, opens the settings with the keyboard.
        XvfbServer::xdotool(
            {"getactivewindow", "mousemove", "--window", "%1", "414", "26", "click", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowName(), QStringLiteral("Hailstand Settings"), 10000);
        QTest::qWait(500);
        key("ctrl+Tab"); // People
        key("alt+i");    // the "Import" menu
        key("c");        // "From Contacts…"
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowName(), QStringLiteral("Add people from Contacts"),
                                  10000);
        // By the sheet's own time-out the address book has answered, or the sheet says it did
        // not: nothing in this window tells the test sooner.
        QTest::qWait(ThreadedAddressBook::defaultTimeoutMs + 500);
        type("zoe");
        key("Down");   // into the list
        key("space");  // tick
        key("Return"); // "Add"
        QTRY_COMPARE_WITH_TIMEOUT(
            TestFiles::readObject(settingsPath())["Contacts"].toArray().size(), 2, 10000);
        const QJsonObject zoe =
            TestFiles::readObject(settingsPath())["Contacts"].toArray()[1].toObject();
        QCOMPARE(zoe["Name"].toString(), QStringLiteral("Zoe Park"));
        QCOMPARE(zoe["Email"].toString(), QStringLiteral("zoe.park@corp.example"));
        QCOMPARE(zoe["Info"].toObject()["title"].toString(), QStringLiteral("Designer"));

        openPager();
        type("zoe");
        key("1");
        key("9"); // "Open chat"
        QTRY_COMPARE_WITH_TIMEOUT(links().size(), 1, 10000);
        QCOMPARE(links().first(),
                 QStringLiteral("link msteams:/l/chat/0/0?users=zoe.park@corp.example"));
    }
};

HAILSTAND_XVFB_TEST_MAIN(TestPeopleEndToEnd, QApplication, XvfbServer::WindowManager::Openbox)
#include "tst_PeopleEndToEnd.moc"
