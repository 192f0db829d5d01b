#include "TestFiles.h"
#include "app/AppDelegate.h"
#include "core/config/ConfigStore.h"
#include "core/notes/NotesStore.h"
#include "core/settings/SettingsModel.h"
#include "core/settings/SettingsWriter.h"
#include "core/storage/FileSystem.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/FakeHotkeyBackend.h"
#include "platform/fake/FakeHttpSession.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/RecordingDesktop.h"
#include "platform/fake/RecordingLoginItem.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray settingsWithPeople(int count, const QByteArray &tail = {}) {
    QByteArray people;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            people += ',';
        people +=
            QStringLiteral(R"({"Name": "Person %1", "Email": "p%1@example.org"})").arg(i).toUtf8();
    }
    return R"({"SetupComplete": true, "MyName": "Me", "Contacts": [)" + people + tail + "]}";
}

bool setMode(const QString &path, int mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

QStringList alerts() {
    QStringList shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            shown << box->text() + QStringLiteral(" | ") + box->informativeText();
    }
    return shown;
}

void closeAlerts() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            box->close();
    }
}

} // namespace

// What the program does with its files when the machine says no, as an ordinary user meets it:
// nothing the user had is lost, whatever the order of events.
class TestNothingLost : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 18), QTime(10, 15, 0))};

    QString folderPath() const { return m_tmp->filePath(QStringLiteral("Hailstand")); }
    ProgramFolder folder() const { return ProgramFolder(folderPath()); }
    QString settings() const { return folderPath() + QStringLiteral("/settings.json"); }
    QString notes() const { return folderPath() + QStringLiteral("/notes.json"); }
    QStringList copies(const char *kind) const {
        return TestFiles::named(folderPath(), QStringLiteral("settings.json.") + kind);
    }

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        if (::geteuid() == 0)
            QSKIP("run as root, where file modes are not enforced: start this test through "
                  "tests/support/as-ordinary-user, as the test command does");
    }

    void init() {
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(folderPath()));
        QVERIFY(setMode(folderPath(), 0700));
    }

    void cleanup() {
        closeAlerts();
        setMode(folderPath(), 0700);
        setMode(settings(), 0600);
        setMode(notes(), 0600);
        m_tmp.reset();
    }

    // Started on a settings file it may not read, the program says so; it neither welcomes the
    // user as on a first run nor writes anything over the file, and it shows the people once
    // the file can be read again.
    void startingOnAnUnreadableFileKeepsIt_data() {
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("folderMode");
        QTest::newRow("file 000") << 0000 << 0700;
        QTest::newRow("file 200") << 0200 << 0700;
        QTest::newRow("folder 000") << 0600 << 0000;
        QTest::newRow("folder 600") << 0600 << 0600;
    }
    void startingOnAnUnreadableFileKeepsIt() {
        QFETCH(int, fileMode);
        QFETCH(int, folderMode);
        const QByteArray before = settingsWithPeople(50);
        TestFiles::write(settings(), before);
        QVERIFY(setMode(settings(), fileMode));
        QVERIFY(setMode(folderPath(), folderMode));

        AppDelegate app(AppDelegate::Services{std::make_unique<RecordingDesktop>(),
                                              std::make_unique<FakeHotkeyBackend>(),
                                              std::make_unique<RecordingLoginItem>(),
                                              std::make_unique<FakeAddressBook>(),
                                              std::make_unique<FakeHttpSession>()},
                        folder());
        app.launch();
        QTRY_VERIFY(!alerts().filter(QStringLiteral("Your settings could not be read")).isEmpty());
        QVERIFY(alerts().filter(QStringLiteral("Welcome")).isEmpty());
        QVERIFY(!app.settings().readProblem().isEmpty());
        app.settings().flush();

        QVERIFY(setMode(folderPath(), 0700));
        QCOMPARE(TestFiles::unixMode(settings()), fileMode); // no right given back behind them
        QVERIFY(setMode(settings(), 0600));
        QCOMPARE(TestFiles::read(settings()), before);
        QCOMPARE(QDir(folderPath()).entryList(QDir::Files), QStringList{"settings.json"});

        closeAlerts();
        app.openSettings();
        QCOMPARE(app.settings().cfg().contacts.size(), 50);
        QVERIFY(app.settings().readProblem().isEmpty());
    }

    // A file that could not be read when the settings were shown takes no change, even once it
    // can be read again: what the window held was not the user's. Read again, it is edited as
    // usual.
    void puttingThePermissionRightWhileTheSettingsAreShownLosesNothing() {
        const QByteArray before = settingsWithPeople(50);
        TestFiles::write(settings(), before);
        const ConfigStore store(folder(), m_clock);
        SettingsWriter writer(store);
        RecordingDesktop desktop;
        SettingsModel model(store, writer, desktop);
        QCOMPARE(model.cfg().contacts.size(), 50);

        QVERIFY(setMode(settings(), 0000));
        model.reload(); // the window is shown
        QVERIFY2(model.readProblem().contains(u"permission denied"),
                 qPrintable(model.readProblem()));
        QVERIFY(setMode(settings(), 0600));       // as the window suggests
        model.setMyName(QStringLiteral("Typed")); // on the defaults, not offered for editing
        model.flush();
        QCOMPARE(TestFiles::read(settings()), before);
        QVERIFY(!model.saveProblem().isEmpty());

        model.reload(); // "Try Again"
        QVERIFY(model.readProblem().isEmpty());
        QCOMPARE(model.cfg().contacts.size(), 50);
        model.setContact(0, Contact(QStringLiteral("Typed"), QStringLiteral("t@example.org")));
        model.flush();
        const QJsonArray people = TestFiles::readObject(settings())["Contacts"].toArray();
        QCOMPARE(people.size(), 50);
        QCOMPARE(people[0].toObject()["Name"].toString(), QStringLiteral("Typed"));
    }

    // The same for notes: a note that could not be read takes nothing typed, and is there as
    // it was once the file can be read.
    void notesThatCouldNotBeReadTakeNothingTyped() {
        const QByteArray before = R"({"p:ann@example.org": "Prefers calls"})";
        TestFiles::write(notes(), before);
        QVERIFY(setMode(notes(), 0000));
        NotesStore store(folder(), m_clock);
        QCOMPARE(store.get(QStringLiteral("p:ann@example.org")), QString());
        QVERIFY(!store.readProblem().isEmpty());
        QVERIFY(setMode(notes(), 0200));
        store.set(QStringLiteral("p:ann@example.org"), QStringLiteral("typed over"));
        QVERIFY(!store.lastSave());
        QVERIFY(setMode(notes(), 0600));
        QCOMPARE(TestFiles::read(notes()), before);

        store.refresh(); // the window opens again
        QCOMPARE(store.get(QStringLiteral("p:ann@example.org")), QStringLiteral("Prefers calls"));
        QVERIFY2(store.lastSave(), "the window would still say the notes could not be read");
        store.set(QStringLiteral("p:bob@example.org"), QStringLiteral("New"));
        QCOMPARE(
            TestFiles::readObject(notes()),
            QJsonObject({{"p:ann@example.org", "Prefers calls"}, {"p:bob@example.org", "New"}}));
    }

    // At the start only what an interrupted save of this program left behind is removed: the
    // user's own copies beside the files stay, bytes and mode, whatever their suffix.
    void theStartRemovesOnlyWhatASaveLeftBehind_data() {
        QTest::addColumn<QString>("name"); // empty: a temporary named as a save names it
        QTest::addColumn<bool>("removed");
        QTest::newRow("a backup of the settings") << "settings.json.backup" << false;
        QTest::newRow("notes as they were before") << "notes.json.before" << false;
        QTest::newRow("a copy named by its version") << "settings.json.2024v1" << false;
        QTest::newRow("six letters without the marker") << "notes.json.x9Y8z7" << false;
        QTest::newRow("the leftover of a save") << QString() << true;
    }
    void theStartRemovesOnlyWhatASaveLeftBehind() {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        if (name.isEmpty()) {
            // As the writer makes it, from the same template, before a kill cuts the save short.
            QByteArray temporary =
                QFile::encodeName(notes()) + LocalFileSystem::temporaryMarker + "XXXXXX";
            const int fd = ::mkstemp(temporary.data());
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "{\"p:a@x\": \"half", 15), 15);
            ::close(fd);
            name = QFileInfo(QFile::decodeName(temporary)).fileName();
        }
        const QString path = folderPath() + u'/' + name;
        const QByteArray settingsBefore = settingsWithPeople(3);
        const QByteArray copy = "the user's own " + name.toUtf8();
        TestFiles::write(settings(), settingsBefore);
        if (!removed)
            TestFiles::write(path, copy);
        QVERIFY(setMode(path, 0644));

        AppDelegate app(AppDelegate::Services{std::make_unique<RecordingDesktop>(),
                                              std::make_unique<FakeHotkeyBackend>(),
                                              std::make_unique<RecordingLoginItem>(),
                                              std::make_unique<FakeAddressBook>(),
                                              std::make_unique<FakeHttpSession>()},
                        folder());
        app.launch();
        app.settings().flush();
        QCOMPARE(QFileInfo::exists(path), !removed);
        if (!removed) {
            QCOMPARE(TestFiles::read(path), copy);
            QCOMPARE(TestFiles::unixMode(path), 0644);
        }
        QCOMPARE(TestFiles::read(settings()), settingsBefore);
        QCOMPARE(TestFiles::unixMode(settings()), 0600);
    }

    // A link is written through only to a file of this program's own; another program's JSON
    // file, which any JSON object — or, for notes, any object of texts — would have passed for,
    // is left as it was, mode and all. So is an empty object, which any program may hold. Where
    // no link leads elsewhere, such a file is the program's to write.
    void linksToOtherProgramsFilesAreLeftAlone_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("written");
        const QByteArray package =
            R"({"name": "app", "version": "1.0.0", "dependencies": {"a": "^1"}})";
        const QByteArray packageOfTexts =
            R"({"name": "tool", "version": "2.0.0", "description": "x"})";
        const QByteArray editor = R"({"editor.fontSize": 14, "files.autoSave": "on"})";
        const QByteArray editorOfTexts = R"({"workbench.colorTheme": "Default Dark+"})";
        const QByteArray notesOfOurs = R"({"p:a@x": "kept", "g:team": "kept too"})";
        const struct {
            const char *row;
            const char *name;
            QByteArray target;
            bool linked;
            bool written;
        } rows[] = {
            {"settings to package.json", "settings.json", package, true, false},
            {"settings to a package.json of texts", "settings.json", packageOfTexts, true, false},
            {"settings to an editor's settings", "settings.json", editor, true, false},
            {"settings to an editor's settings of texts", "settings.json", editorOfTexts, true,
             false},
            {"settings to an empty object", "settings.json", "{}", true, false},
            {"notes to package.json", "notes.json", package, true, false},
            {"notes to a package.json of texts", "notes.json", packageOfTexts, true, false},
            {"notes to an editor's settings", "notes.json", editor, true, false},
            {"notes to an editor's settings of texts", "notes.json", editorOfTexts, true, false},
            {"notes to an empty object", "notes.json", "{}", true, false},
            {"settings to settings", "settings.json", settingsWithPeople(3), true, true},
            {"notes to notes", "notes.json", notesOfOurs, true, true},
            {"settings, an empty object", "settings.json", "{}", false, true},
            {"notes, an empty object", "notes.json", "{}", false, true},
            {"notes, texts under other keys", "notes.json", editorOfTexts, false, true},
        };
        for (const auto &row : rows)
            QTest::newRow(row.row)
                << QString::fromLatin1(row.name) << row.target << row.linked << row.written;
    }
    void linksToOtherProgramsFilesAreLeftAlone() {
        QFETCH(QString, name);
        QFETCH(QByteArray, target);
        QFETCH(bool, linked);
        QFETCH(bool, written);
        const QString path = folderPath() + u'/' + name;
        const QString other = linked ? m_tmp->filePath(QStringLiteral("elsewhere.json")) : path;
        TestFiles::write(other, target);
        QVERIFY(setMode(other, 0644));
        if (linked)
            QVERIFY(QFile::link(other, path));

        SaveResult saved;
        if (name == u"settings.json") {
            const ConfigStore store(folder(), m_clock);
            SettingsWriter writer(store);
            RecordingDesktop desktop;
            SettingsModel model(store, writer, desktop);
            model.setContact(0, Contact(QStringLiteral("Edited"), QStringLiteral("e@x.org")));
            model.setMyName(QStringLiteral("Edited"));
            model.flush();
            saved = store.lastSave();
            // Said where the settings are edited.
            QTRY_COMPARE(model.saveProblem().isEmpty(), written);
        } else {
            NotesStore store(folder(), m_clock);
            store.set(QStringLiteral("p:b@x"), QStringLiteral("typed"));
            saved = store.lastSave();
        }
        QVERIFY2(bool(saved) == written, qPrintable(saved.reason));
        QCOMPARE(QFileInfo(path).isSymLink(), linked);
        if (written) {
            QVERIFY(TestFiles::read(other) != target);
            if (name == u"notes.json") { // merged: what was there stays
                QJsonObject expected = TestFiles::readObject(other);
                expected.remove(QStringLiteral("p:b@x"));
                QCOMPARE(expected, QJsonDocument::fromJson(target).object());
            }
        } else {
            QVERIFY2(saved.reason.contains(u"does not hold Hailstand's data"),
                     qPrintable(saved.reason));
            QCOMPARE(TestFiles::read(other), target);
            QCOMPARE(TestFiles::unixMode(other), 0644);
        }
    }

    // An edit made by hand while the settings are shown is not silently lost at their next
    // change: the file as it was is kept beside it, and the window names the copy.
    void aHandEditMadeWhileTheSettingsAreShownIsKept() {
        TestFiles::write(settings(), settingsWithPeople(3));
        const ConfigStore store(folder(), m_clock);
        SettingsWriter writer(store);
        RecordingDesktop desktop;
        SettingsModel model(store, writer, desktop);
        QSignalSpy kept(&model, &SettingsModel::copyKept);
        model.reload();
        model.flush();

        const QByteArray byHand =
            settingsWithPeople(3, R"(, {"Name": "Added by hand", "Email": "h@example.org"})");
        TestFiles::write(settings(), byHand);
        model.setContact(1, Contact(QStringLiteral("Typed"), QStringLiteral("p2@example.org")));
        model.flush();
        QCOMPARE(TestFiles::readObject(settings())["Contacts"].toArray().size(), 3);
        QCOMPARE(copies("changed-").size(), 1);
        QCOMPARE(TestFiles::read(folderPath() + u'/' + copies("changed-")[0]), byHand);
        QTRY_COMPARE(kept.size(), 1);
        QCOMPARE(kept[0][0].toString(), copies("changed-")[0]);

        model.setContact(1, Contact(QStringLiteral("Typed on"), QStringLiteral("p2@example.org")));
        model.flush();
        QCOMPARE(copies("changed-").size(), 1); // its own file since: nothing more to keep
    }

    // What the reader could not make sense of, or reads as less than the file holds, is kept
    // beside the file before the first write.
    void aFileTheRecordsDoNotHoldWholeIsKeptBeforeTheFirstWrite_data() {
        QTest::addColumn<QByteArray>("before");
        // A list with one entry that is not a person counts as no list at all.
        QTest::newRow("a null among the people") << settingsWithPeople(50, ", null");
        // A reader keeps one value of a key written twice: the other is in the file only.
        QTest::newRow("a key written twice")
            << QByteArray(R"({"SetupComplete": true, "MyName": "Written first", )"
                          R"("MyName": "Written second", "Contacts": []})");
        QTest::newRow("a person's key written twice")
            << QByteArray(R"({"SetupComplete": true, "Contacts": [{"Name": "Ann", )"
                          R"("Email": "ann@example.org", "Name": "Ann Lee"}]})");
    }
    void aFileTheRecordsDoNotHoldWholeIsKeptBeforeTheFirstWrite() {
        QFETCH(QByteArray, before);
        TestFiles::write(settings(), before);
        const ConfigStore store(folder(), m_clock);
        SettingsWriter writer(store);
        RecordingDesktop desktop;
        SettingsModel model(store, writer, desktop);
        model.reload(); // the window is shown
        model.flush();
        model.setMyName(QStringLiteral("Changed"));
        model.flush();
        QCOMPARE(copies("unreadable-").size(), 1);
        QCOMPARE(TestFiles::read(folderPath() + u'/' + copies("unreadable-")[0]), before);

        model.setMyName(QStringLiteral("Changed again"));
        model.flush();
        QCOMPARE(copies("unreadable-").size(), 1);
    }

    // The same for notes: a note written twice under one key, or a value that is no note.
    void notesTheStoreDoesNotHoldWholeAreKeptBeforeTheFirstWrite_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("a value that is no note")
            << QByteArray(R"({"p:ann@example.org": {"kept": "by the user"}})");
        QTest::newRow("a key written twice")
            << QByteArray(R"({"p:ann@example.org": "Written first", )"
                          R"("p:ann@example.org": "Written second"})");
    }
    void notesTheStoreDoesNotHoldWholeAreKeptBeforeTheFirstWrite() {
        QFETCH(QByteArray, before);
        TestFiles::write(notes(), before);
        NotesStore store(folder(), m_clock);
        store.set(QStringLiteral("p:bob@example.org"), QStringLiteral("Typed"));
        QVERIFY2(store.lastSave(), qPrintable(store.lastSave().reason));
        const QStringList kept = TestFiles::named(folderPath(), QStringLiteral("notes.json."));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(TestFiles::read(folderPath() + u'/' + kept[0]), before);
    }
};

QTEST_MAIN(TestNothingLost)
#include "tst_NothingLost.moc"
