/*
 * Drives ConfigStore against real files in a temporary folder: first launch, saving, backups of
 * content that would be lost, and reuse of records already decoded. Each call of store() builds a
 * new store on the same folder, so a test decides whether to keep one store, with what it
 * remembers, or to use a second one. Where reads must be counted or file operations must fail, the
 * folder is given a FaultyFiles, while TestFiles changes the files without going through the
 * store. The data folder is removed after each test.
 */
#include "FaultyFiles.h"
#include "TestFiles.h"
#include "core/config/ConfigCodec.h"
#include "core/config/ConfigStore.h"
#include "platform/fake/FixedClock.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestConfigStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // The fixed time ends up in the names of backups: this one gives the suffix 20261216-101500.
    FixedClock m_clock{QDateTime(QDate(2026, 12, 16), QTime(10, 15, 0))};

    // Neither data nor the folder in it exists at first, so a test can see the store create them.
    QString folderPath() const { return m_tmp.path() + QStringLiteral("/data/Hailstand"); }
    ConfigStore store() const { return ConfigStore(ProgramFolder(folderPath()), m_clock); }
    QStringList backups() const {
        return TestFiles::named(folderPath(), "settings.json.unreadable");
    }

private Q_SLOTS:
    // QtTest calls this after every test function and every data row. Removing a folder that was
    // never made is not an error.
    void cleanup() { QDir(m_tmp.path() + QStringLiteral("/data")).removeRecursively(); }

    void standardFolderFollowsXdgDataHome() {
        qputenv("XDG_DATA_HOME", m_tmp.path().toUtf8() + "/xdg");
        QCOMPARE(ProgramFolder::standard().path(), m_tmp.path() + QStringLiteral("/xdg/Hailstand"));
        // Later tests must not inherit the temporary path.
        qunsetenv("XDG_DATA_HOME");
    }

    void firstLaunch() {
        QVERIFY(!QDir(folderPath()).exists());
        const ConfigStore s = store();
        // Loading with no file gives the defaults. It creates the folder, open to its owner only,
        // but leaves writing the file to the first save.
        QCOMPARE(s.load().setupComplete, false);
        QVERIFY(QDir(folderPath()).exists());
        QCOMPARE(TestFiles::unixMode(folderPath()), 0700);
        QVERIFY(!QFile::exists(s.settingsPath()));

        QVERIFY(s.save(AppConfig()));
        const QJsonObject written = TestFiles::readObject(s.settingsPath());
        QCOMPARE(written.size(), 10);
        // The fallback is true, so a missing key or a value that is not a boolean fails here
        // instead of passing for false.
        QCOMPARE(written["SetupComplete"].toBool(true), false);
        QCOMPARE(written["DefaultActions"].toArray().size(), 9);
        // Ids stay out of the file, which is why actions get new ones whenever it is decoded.
        QVERIFY(!written["DefaultActions"].toArray()[0].toObject().contains("id"));
        QCOMPARE(TestFiles::unixMode(s.settingsPath()), 0600);
    }

    void unknownTopLevelKeySurvivesSaves() {
        const ConfigStore s = store();
        // Holds two kinds of unknown key: WinHotkey at the top level, which must be kept, and
        // Extra inside a person, which is dropped.
        TestFiles::write(s.settingsPath(),
                         R"({"WinHotkey": {"Key": "P", "List": [1, 2]}, "MyName": "Old",
                             "Contacts": [{"Name": "A", "Email": "a@x", "Extra": "dropped"}]})");
        AppConfig config = s.load();
        QCOMPARE(config.myName, QStringLiteral("Old"));
        // From the second round on, the file being replaced is one the store wrote itself, so the
        // unknown key must survive its own output too.
        for (int i = 0; i < 3; ++i) {
            config.myName = QStringLiteral("New %1").arg(i);
            QVERIFY(s.save(config));
        }
        const QJsonObject written = TestFiles::readObject(s.settingsPath());
        // Ten keys of the program's own and WinHotkey.
        QCOMPARE(written.size(), 11);
        QCOMPARE(written["WinHotkey"],
                 QJsonValue(QJsonObject{{"Key", "P"}, {"List", QJsonArray{1, 2}}}));
        QCOMPARE(written["MyName"].toString(), QStringLiteral("New 2"));
        QVERIFY(!written["Contacts"].toArray()[0].toObject().contains("Extra"));
        // What was dropped is in the copy kept before the first write, and only then.
        QCOMPARE(backups().size(), 1);
        // This copy is found under the same name prefix as the backup of an unreadable file.
        QVERIFY(TestFiles::read(folderPath() + "/" + backups()[0]).contains("dropped"));
    }

    void unreadableFileIsReplacedAfterABackup_data() {
        QTest::addColumn<QByteArray>("content");
        // Valid JSON, but the settings must be an object, so it counts as unreadable.
        QTest::newRow("array root") << QByteArray(R"([{"MyName": "A"}])");
        QTest::newRow("invalid JSON") << QByteArray(R"({"MyName": "A",)");
        // The length is given because the text contains NUL bytes: without it the array would end
        // at the first one, after 8 bytes.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00", 10);
    }
    void unreadableFileIsReplacedAfterABackup() {
        QFETCH(QByteArray, content);
        const ConfigStore s = store();
        TestFiles::write(s.settingsPath(), content);
        QCOMPARE(s.load().myName, QString());                 // defaults
        QCOMPARE(TestFiles::read(s.settingsPath()), content); // loading writes nothing

        AppConfig config;
        config.myName = QStringLiteral("Me");
        QVERIFY(s.save(config));
        // Just the program's own keys: nothing of the unreadable content is carried over into the
        // new file.
        QCOMPARE(TestFiles::readObject(s.settingsPath()).size(), 10);
        QCOMPARE(s.load().myName, QStringLiteral("Me"));
        QCOMPARE(backups(), QStringList({"settings.json.unreadable-20261216-101500"}));
        QCOMPARE(TestFiles::read(folderPath() + "/" + backups()[0]), content);
        QCOMPARE(TestFiles::unixMode(folderPath() + "/" + backups()[0]), 0600);

        // Once: later saves go over a readable file.
        QVERIFY(s.save(config));
        QCOMPARE(backups().size(), 1);

        // A second unreadable file in the same second gets its own backup.
        TestFiles::write(s.settingsPath(), "not json either");
        // The clock stands still, so the time alone would give the name already taken; the first
        // backup must not be overwritten.
        QVERIFY(s.save(config));
        QCOMPARE(backups().size(), 2);
        QCOMPARE(TestFiles::read(folderPath() + "/" + backups()[1]), QByteArray("not json either"));
    }

    void emptyFileNeedsNoBackup() {
        const ConfigStore s = store();
        // An empty file has nothing to lose, so saving over it leaves no copy behind.
        TestFiles::write(s.settingsPath(), "");
        QVERIFY(s.save(AppConfig()));
        QVERIFY(backups().isEmpty());
    }

    void nothingIsWrittenWhenTheBackupFails() {
        // Declared before the store that works through it, so it is destroyed after the store.
        FaultyFiles files;
        files.failCreates = true;
        const ConfigStore s(ProgramFolder(folderPath(), files), m_clock);
        // Written directly, not through files, so failCreates does not stop it.
        TestFiles::write(s.settingsPath(), "garbage");
        const SaveResult saved = s.save(AppConfig());
        QVERIFY(!saved);
        QVERIFY2(saved.reason.contains(u"cannot be saved"), qPrintable(saved.reason));
        // The unreadable content exists only here while there is no backup, so a save that cannot
        // make one must leave the file untouched.
        QCOMPARE(TestFiles::read(s.settingsPath()), QByteArray("garbage"));
        QVERIFY(backups().isEmpty());
    }

    void unchangedFileIsNotDecodedAgain() {
        const ConfigStore s = store();
        TestFiles::write(s.settingsPath(), R"({"DefaultActions": [{"Label": "A"}]})");
        const AppConfig first = s.load();
        // Decoding gives actions fresh ids, so equal ids prove that the first records were handed
        // out again.
        QCOMPARE(s.load(), first); // same bytes: same records, ids included
        TestFiles::write(s.settingsPath(), R"({"DefaultActions": [{"Label": "B"}]})");
        QCOMPARE(s.load().defaultActions[0].label, QStringLiteral("B"));
        // What a save wrote is not read back: the records written are handed out for it.
        const AppConfig before = s.load();
        QVERIFY(s.save(before));
        const AppConfig after = s.load();
        // The file holds no ids, so this one can only match if the store kept the records it
        // wrote.
        QCOMPARE(after.defaultActions[0].id, before.defaultActions[0].id);
        QVERIFY(after.defaultActions[0].label == u"B");
        TestFiles::write(s.settingsPath(), "[]");
        QCOMPARE(s.load().defaultActions, AppConfig::builtInActions());
    }

    // A version of the file already decoded is not even read again; any write gives another
    // version, read again, whose records (when equal) are still the copy handed out before.
    void eachVersionOfTheFileIsReadOnce() {
        FaultyFiles files;
        const ConfigStore s(ProgramFolder(folderPath(), files), m_clock);
        TestFiles::write(s.settingsPath(), R"({"DefaultActions": [{"Label": "A"}]})");
        const AppConfig first = s.load();
        QCOMPARE(s.load(), first);
        // Two loads, one read: the second found the version it already knew.
        QCOMPARE(files.reads, 1);
        // The added space at the end changes the bytes but not the records.
        TestFiles::write(s.settingsPath(), R"({"DefaultActions": [{"Label": "A"}]} )");
        QCOMPARE(s.load(), first); // ids included: the same copy
        QCOMPARE(files.reads, 2);
        // The bytes stay the same, yet a change of mode also makes another version and costs a
        // read.
        QFile::setPermissions(s.settingsPath(), QFile::ReadOwner); // a change of mode
        QCOMPARE(s.load(), first);
        QCOMPARE(files.reads, 3);

        files.failReads = true;
        QCOMPARE(s.load().defaultActions, AppConfig::builtInActions());
        QVERIFY2(s.readFailure().contains(u"settings.json cannot be read"),
                 qPrintable(s.readFailure()));
        files.failReads = false;
        // The failed read has not cost the store its records: the same copy comes back, ids
        // included.
        QCOMPARE(s.load(), first);
        // A load that succeeds clears the earlier failure.
        QCOMPARE(s.readFailure(), QString());
    }

    // What the program adopted as its configuration is what a later reading of the same
    // records hands out: one copy for the editor and the pager.
    void adoptedRecordsAreHandedOutForTheirFile() {
        const ConfigStore s = store();
        AppConfig edited;
        edited.contacts = {Contact("Ann", "ann@x.org")};
        edited.defaultActions = {PagerAction::make("Ping", "message", QStringLiteral("hi"))};
        s.adopt(edited);
        // A different store writes the file, so s knows these records from adopt alone and not
        // from a save of its own.
        QVERIFY(ConfigStore(ProgramFolder(folderPath()), m_clock).save(edited));
        const AppConfig loaded = s.load();
        QCOMPARE(loaded, edited);
        // QList copies share their storage until one is changed, so equal pointers mean that there
        // is one list of people and not two equal ones.
        QVERIFY(loaded.contacts.constData() == edited.contacts.constData());

        // Writing through the index detaches this list from the shared one, so the copies held
        // elsewhere keep "Ann".
        edited.contacts[0].name = QStringLiteral("Ann Lee"); // the file still holds "Ann"
        s.adopt(edited);
        // Adopted records are handed out only if the file holds the same ones; here the file wins.
        // value(0) gives a default person if the list is empty, so the check fails instead of
        // reading past the end.
        QCOMPARE(s.load().contacts.value(0).name, QStringLiteral("Ann"));
    }

    void tenThousandPeopleRoundTrip() {
        AppConfig config;
        // The remainders mix present and absent fields: person 0 gets a note, an action and
        // external but no department, person 1 a department and nothing else optional.
        for (int i = 0; i < 10000; ++i) {
            Contact c(QStringLiteral("Person %1 Ünïcødé 😀").arg(i),
                      QStringLiteral("person%1@example.org").arg(i),
                      QStringLiteral("Title %1").arg(i),
                      i % 3 ? QStringLiteral("Dept") : QString());
            // The line break and the quotes have to be escaped in the file and restored on
            // reading.
            if (i % 7 == 0)
                c.note = QStringLiteral("line one\nline \"two\"");
            if (i % 11 == 0)
                c.extraActions = QList<PagerAction>{PagerAction::make("Ping", "high", "{name}?")};
            c.external = i % 2 == 0 ? std::optional<bool>(true) : std::nullopt;
            config.contacts.append(c);
        }
        ContactGroup g;
        g.name = QStringLiteral("All");
        g.sendMode = QStringLiteral("individual");
        for (int i = 0; i < 100; ++i)
            g.members << config.contacts[i].email;
        config.groups = {g};

        const ConfigStore s = store();
        QVERIFY(s.save(config));
        const AppConfig back = s.load();
        QCOMPARE(back.contacts.size(), 10000);
        for (int i = 0; i < config.contacts.size(); ++i) {
            Contact expected = config.contacts[i];
            Contact got = back.contacts[i];
            // Each list made above has exactly one action, so copying the id at index 0 makes the
            // two comparable in full.
            if (expected.extraActions) { // ids are never stored
                QVERIFY(got.extraActions);
                (*got.extraActions)[0].id = (*expected.extraActions)[0].id;
            }
            QCOMPARE(got, expected);
        }
        // The group was given no actions, so there are no ids to even out first.
        QCOMPARE(back.groups, config.groups);
    }
};

QTEST_GUILESS_MAIN(TestConfigStore)
#include "tst_ConfigStore.moc"
