/*
 * Checks how a shortcut becomes a GNOME custom shortcut, at three levels: the backend's
 * accelerator text, registration through GlobalHotkey, and the user's choice through
 * DesktopShortcutOffer. The free functions read and write the same GSettings keys directly, so the
 * results are judged without the backend's own code. The cases share one settings store, which
 * init() puts back to a single foreign shortcut before each of them. A separate table checks which
 * backend a session is given.
 */
#include "core/hotkey/DesktopShortcutOffer.h"
#include "core/hotkey/GlobalHotkey.h"
#include "core/storage/UserDefaults.h"
#include "platform/PlatformBackends.h"
#include "platform/gnome/GnomeCustomShortcut.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gio/gio.h>

namespace {

const char *const kListSchema = GnomeCustomShortcut::listSchema;
const char *const kEntrySchema = GnomeCustomShortcut::entrySchema;
const QString kOwn = QString::fromLatin1(GnomeCustomShortcut::entryPath);
// Another program's entry, as GNOME's Settings names them.
const QString kOther =
    QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/");

// GSettings hands over a copy of the null-terminated array, so both the strings and the array are
// freed here.
QStringList customShortcuts() {
    GSettings *list = g_settings_new(kListSchema);
    gchar **values = g_settings_get_strv(list, "custom-keybindings");
    QStringList result;
    for (gchar **value = values; value && *value; ++value)
        result << QString::fromUtf8(*value);
    g_strfreev(values);
    g_object_unref(list);
    return result;
}

void setCustomShortcuts(const QStringList &paths) {
    GSettings *list = g_settings_new(kListSchema);
    // Owns the UTF-8 text that the pointers below refer to, so it has to live until the list is
    // set.
    std::vector<QByteArray> bytes;
    std::vector<const gchar *> pointers;
    for (const QString &path : paths)
        bytes.push_back(path.toUtf8());
    for (const QByteArray &path : bytes)
        pointers.push_back(path.constData());
    // g_settings_set_strv() takes no length and reads up to this null.
    pointers.push_back(nullptr);
    g_settings_set_strv(list, "custom-keybindings", pointers.data());
    g_object_unref(list);
}

// An entry's name, command and binding.
QStringList entry(const QString &path) {
    // The entry schema has no path of its own: the same three keys exist once for each path, so
    // every access has to name one.
    GSettings *settings = g_settings_new_with_path(kEntrySchema, path.toUtf8().constData());
    QStringList result;
    for (const char *key : {"name", "command", "binding"}) {
        gchar *value = g_settings_get_string(settings, key);
        result << QString::fromUtf8(value);
        g_free(value);
    }
    g_object_unref(settings);
    return result;
}

// Takes exactly three values, in the order entry() returns them, so that what one writes can be
// compared with what the other reads.
void setEntry(const QString &path, const QStringList &values) {
    GSettings *settings = g_settings_new_with_path(kEntrySchema, path.toUtf8().constData());
    const char *keys[] = {"name", "command", "binding"};
    for (int i = 0; i < 3; ++i)
        g_settings_set_string(settings, keys[i], values[i].toUtf8().constData());
    g_object_unref(settings);
}

// The binding matters to keysOfAnotherShortcutAreTaken(), which asks for the same keys as "Cmd+T".
const QStringList kTerminal{"Terminal", "gnome-terminal", "<Super>t"};

} // namespace

// The shortcut as an entry of GNOME's custom keyboard shortcuts, read and written through
// GSettings with GNOME's own schema, in a keyfile of the test's instead of the user's settings.
class TestGnomeCustomShortcut : public QObject {
    Q_OBJECT

    const QString m_program = QStringLiteral("/opt/Hail stand/bin/hailstand's");

private Q_SLOTS:
    void initTestCase() {
        // Comes before any write: with another backend the cases would change the real settings of
        // whoever runs them. A failure or a skip in initTestCase() keeps all the cases from
        // running.
        QCOMPARE(qgetenv("GSETTINGS_BACKEND"), QByteArray("keyfile"));
        // g_settings_new() ends the process when a schema is missing, so this has to be known
        // before init() first calls it.
        if (!GnomeCustomShortcut::isAvailable())
            QSKIP("GNOME's settings schemas are not installed (Debian "
                  "gnome-settings-daemon-common, from tools/install-deps)");
    }

    // Each case starts where another program has a custom shortcut of its own.
    void init() {
        setCustomShortcuts({kOther});
        setEntry(kOther, kTerminal);
        // The store outlives a case, so an entry left by one that failed halfway is emptied here.
        setEntry(kOwn, {"", "", ""});
    }

    // Option becomes Alt, Cmd becomes Super, and key names come out in lower case.
    void accelerators_data() {
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("accelerator");
        QTest::newRow("default") << "Ctrl+Option+Space"
                                 << "<Control><Alt>space";
        QTest::newRow("shift letter") << "Ctrl+Shift+P"
                                      << "<Control><Shift>p";
        // Cmd is typed first, yet Super comes out last: the modifiers have a fixed order, whatever
        // the order in the shortcut's text.
        QTest::newRow("super") << "Cmd+Option+K"
                               << "<Alt><Super>k";
    }
    void accelerators() {
        QFETCH(QString, shortcut);
        QFETCH(QString, accelerator);
        const std::optional<KeyCombination> combination = Shortcut::parse(shortcut);
        QVERIFY(combination);
        QCOMPARE(GnomeCustomShortcut::accelerator(*combination), accelerator);
    }

    // Added, changed and removed through the program's own entry; the other one stays as it was.
    void addedChangedAndRemovedLeavingOthersAlone() {
        GnomeCustomShortcut backend(m_program);
        GlobalHotkey hotkey(backend);
        // The command is one line for a shell-like parser, so the path is put in single quotes
        // because of its space. Its apostrophe closes the quotes, stands escaped and opens them
        // again: hailstand's becomes hailstand'\''s.
        const QString command = QStringLiteral("'/opt/Hail stand/bin/hailstand'\\''s' --toggle");

        QVERIFY(hotkey.registerShortcut("Ctrl+Option+Space"));
        QCOMPARE(customShortcuts(), QStringList({kOther, kOwn}));
        QCOMPARE(entry(kOwn), QStringList({"Hailstand", command, "<Control><Alt>space"}));

        // A second registration rewrites the binding in place; the path must not be listed twice.
        QVERIFY(hotkey.registerShortcut("Ctrl+Shift+P"));
        QCOMPARE(customShortcuts(), QStringList({kOther, kOwn}));
        QCOMPARE(entry(kOwn), QStringList({"Hailstand", command, "<Control><Shift>p"}));

        // Both halves have to go: the path from the list and the values under it, which would
        // otherwise stay in the store.
        backend.ungrab();
        QCOMPARE(customShortcuts(), QStringList({kOther}));
        QCOMPARE(entry(kOwn), QStringList({"", "", ""}));
        QCOMPARE(entry(kOther), kTerminal);
    }

    // The way the program goes: nothing in GNOME's settings until the user takes the General
    // tab's offer; then the chosen keys, a change of them, and the entry gone when the user
    // takes the offer back; another program's entry untouched throughout.
    void throughTheOfferOnly() {
        QTemporaryDir dir;
        UserDefaults defaults(dir.filePath(QStringLiteral("Hailstand.conf")));
        GnomeCustomShortcut backend(m_program);
        GlobalHotkey hotkey(backend);
        DesktopShortcutOffer offer(hotkey, defaults);
        // The defaults file is in a fresh folder, so no earlier choice is remembered.
        QCOMPARE(offer.state(), DesktopShortcutOffer::State::Offered);

        // Before add() the offer only keeps the keys. The add() below is given none, and still
        // writes this combination.
        offer.use(QStringLiteral("Ctrl+Option+Space"));
        QCOMPARE(customShortcuts(), QStringList({kOther}));
        QCOMPARE(entry(kOwn), QStringList({"", "", ""}));

        offer.add();
        QCOMPARE(customShortcuts(), QStringList({kOther, kOwn}));
        QCOMPARE(entry(kOwn).last(), QStringLiteral("<Control><Alt>space"));
        offer.use(QStringLiteral("Ctrl+Shift+P"));
        QCOMPARE(customShortcuts(), QStringList({kOther, kOwn}));
        QCOMPARE(entry(kOwn).last(), QStringLiteral("<Control><Shift>p"));

        offer.remove();
        QCOMPARE(customShortcuts(), QStringList({kOther}));
        QCOMPARE(entry(kOwn), QStringList({"", "", ""}));
        offer.use(QStringLiteral("Ctrl+Option+Space")); // a change now writes nothing
        QCOMPARE(customShortcuts(), QStringList({kOther}));
        QCOMPARE(entry(kOther), kTerminal);
    }

    // Which backend a session gets: GNOME's custom shortcuts only on GNOME's Wayland without a
    // shortcut portal.
    void backendOfEachSession_data() {
        // A portalVersion of 0 stands for a session without the portal.
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("gnome");
        QTest::addColumn<int>("portalVersion");
        QTest::addColumn<bool>("schemas");
        QTest::addColumn<HotkeyBackendKind>("backend");
        using K = HotkeyBackendKind;
        // The one row that leads to GNOME's shortcuts. The other GNOME rows each change one value
        // of it: a portal wins even with the schemas there, while missing schemas or an X11
        // session lead to X11.
        QTest::newRow("GNOME, Wayland, no portal")
            << true << true << 0 << true << K::GnomeCustomShortcut;
        QTest::newRow("GNOME 48, Wayland, portal") << true << true << 1 << true << K::Portal;
        QTest::newRow("GNOME, Wayland, no portal, no schemas")
            << true << true << 0 << false << K::X11;
        QTest::newRow("GNOME on X11") << false << true << 0 << true << K::X11;
        QTest::newRow("KDE, Wayland, portal") << true << false << 1 << true << K::Portal;
        QTest::newRow("KDE, Wayland, no portal") << true << false << 0 << true << K::X11;
        QTest::newRow("X11") << false << false << 0 << false << K::X11;
    }
    void backendOfEachSession() {
        QFETCH(bool, wayland);
        QFETCH(bool, gnome);
        QFETCH(int, portalVersion);
        QFETCH(bool, schemas);
        QFETCH(HotkeyBackendKind, backend);
        // The session is described by arguments, so each row can be checked on whatever desktop
        // the test runs.
        QCOMPARE(chooseHotkeyBackend(wayland, gnome, portalVersion, schemas), backend);
    }

    // Keys another custom shortcut has are taken; nothing is written then.
    void keysOfAnotherShortcutAreTaken() {
        GnomeCustomShortcut backend(m_program);
        GlobalHotkey hotkey(backend);
        // Cmd+T turns into <Super>t, the binding init() gave to the other entry.
        const HotkeyResult result = hotkey.registerShortcut("Cmd+T");
        QCOMPARE(result.failure(), std::optional(HotkeyFailure::Taken));
        QCOMPARE(customShortcuts(), QStringList({kOther}));
        // The clash has to be found before the first write, or half an entry of our own would stay
        // behind.
        QCOMPARE(entry(kOwn), QStringList({"", "", ""}));
        QCOMPARE(entry(kOther), kTerminal);
    }
};

QTEST_GUILESS_MAIN(TestGnomeCustomShortcut)
#include "tst_GnomeCustomShortcut.moc"
