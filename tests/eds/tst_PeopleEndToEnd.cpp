#include "PrivateDesktop.h"
#include "TestFiles.h"
#include "XvfbServer.h"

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

    PrivateDesktop m_desktop;
    QProcess m_hailstand;

    QString settingsPath() const { return m_desktop.settingsPath(); }
    static QString activeWindowName() { return PrivateDesktop::activeWindowName(); }
    static void key(const QString &keys) { PrivateDesktop::key(keys); }
    static void type(const QString &text) { PrivateDesktop::type(text); }
    static void openPager() { QVERIFY2(PrivateDesktop::openPager(), "the pager did not open"); }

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
        QVERIFY(m_desktop.isValid());
        m_desktop.registerHandler("msteams", FAKE_TEAMS_BINARY);
        TestFiles::write(settingsPath(), R"({"SetupComplete": true, "AutoSend": false,
            "Contacts": [{"Name": "Ann Lee", "Email": "ann.lee@example.org"}]})");
    }

    void cleanupTestCase() { m_desktop.stop(m_hailstand); }

    void aPersonPickedFromTheAddressBookIsPaged() {
        addCard("BEGIN:VCARD\nVERSION:3.0\nN:Park;Zoe;;;\nFN:Zoe Park\n"
                "EMAIL;TYPE=WORK:zoe.park@corp.example\nTITLE:Designer\nEND:VCARD");

        // The program keeps the bus of this session and its runtime folder, with its own
        // folders for the rest. The system's data folders stay after the private one: the
        // address book's settings schemas live there.
        QProcessEnvironment env = m_desktop.environment();
        env.insert("XDG_DATA_DIRS", m_desktop.path("system-data") + ":/usr/local/share:/usr/share");
        const QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
        if (session.contains("XDG_RUNTIME_DIR"))
            env.insert("XDG_RUNTIME_DIR", session.value("XDG_RUNTIME_DIR"));
        else
            env.remove("XDG_RUNTIME_DIR");
        QVERIFY(PrivateDesktop::start(m_hailstand, HAILSTAND_BINARY, {}, env));

        openPager();
        // The gear, at the top right of the panel, opens the settings with the keyboard.
        XvfbServer::xdotool(
            {"getactivewindow", "mousemove", "--window", "%1", "414", "26", "click", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(PrivateDesktop::keyboardWindowName(),
                                  QStringLiteral("Hailstand Settings"), 10000);
        key("ctrl+Tab"); // People
        key("alt+i");    // the "Import" menu
        key("c");        // "From Contacts…"
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowName(), QStringLiteral("Add people from Contacts"),
                                  10000);
        // Down moves into the list only once the address book has answered; until then the
        // keys go to the search and "Add" stays off, so they are given again.
        const auto added = [&] {
            return TestFiles::readObject(settingsPath())["Contacts"].toArray().size() == 2;
        };
        bool done = false;
        for (int attempt = 0; attempt < 8 && !done; ++attempt) {
            key("End shift+Home BackSpace");
            type("zoe");
            key("Down space Return"); // into the list, tick, "Add"
            done = QTest::qWaitFor(added, 3000);
        }
        QVERIFY(done);
        const QJsonObject zoe =
            TestFiles::readObject(settingsPath())["Contacts"].toArray()[1].toObject();
        QCOMPARE(zoe["Name"].toString(), QStringLiteral("Zoe Park"));
        QCOMPARE(zoe["Email"].toString(), QStringLiteral("zoe.park@corp.example"));
        QCOMPARE(zoe["Info"].toObject()["title"].toString(), QStringLiteral("Designer"));

        openPager();
        type("zoe");
        key("1");
        key("9"); // "Open chat"
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.logLines("link ").size(), 1, 10000);
        QCOMPARE(m_desktop.logLines("link ").first(),
                 QStringLiteral("link msteams:/l/chat/0/0?users=zoe.park@corp.example"));
    }
};

HAILSTAND_XVFB_TEST_MAIN(TestPeopleEndToEnd, QApplication, XvfbServer::WindowManager::Openbox)
#include "tst_PeopleEndToEnd.moc"
