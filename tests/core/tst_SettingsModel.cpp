/*
 * Drives a SettingsModel through edits, reloads, moves, removals, an undo and a background import,
 * and compares its in-memory configuration and the JSON file on disk with what each step should
 * leave. The fixture holds the store, writer, fake desktop and model, and is rebuilt around each
 * test. Saves trail behind the edits, so a test has to flush before it reads the file. Tests about
 * a fresh start build a second model over the same store or folder. Signal spies are made after
 * the set-up edits, so they count only the step under test.
 */
#include "PagerFixture.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

class TestSettingsModel : public QObject {
    Q_OBJECT

    std::unique_ptr<PagerFixture> f;

    // Without the flush this could read an older save or no file at all. It flushes the fixture's
    // own model; a test that edits another model must flush that one itself before calling this.
    QJsonObject written() {
        f->settings.flush();
        return TestFiles::readObject(f->store.settingsPath());
    }
    // A value that is not an array gives an empty list, and an element that is not a string
    // becomes an empty string, so it looks the same as a stored empty one.
    static QStringList strings(const QJsonValue &array) {
        QStringList result;
        for (const QJsonValue &v : array.toArray())
            result.append(v.toString());
        return result;
    }

private Q_SLOTS:
    // Qt Test calls this before each row of a data-driven test too, so rows cannot influence one
    // another through the model.
    void init() { f = std::make_unique<PagerFixture>(); }
    void cleanup() { f.reset(); }

    // Building a model and flushing it does not count as a change: with no file the model holds
    // the defaults and leaves the folder as it was.
    void startsFromTheFileWithoutWritingIt() {
        QVERIFY(!QFile::exists(f->store.settingsPath()));
        SettingsModel fresh(f->store, f->writer, f->desktop);
        QCOMPARE(fresh.cfg(), AppConfig());
        fresh.flush();
        QVERIFY(!QFile::exists(f->store.settingsPath()));

        // The file has to exist before the second model is built, because no reload() follows: the
        // constructor does the reading.
        TestFiles::write(f->store.settingsPath(), R"({"MyName": "Ann", "Extra": 1})");
        SettingsModel read(f->store, f->writer, f->desktop);
        QCOMPARE(read.cfg().myName, QStringLiteral("Ann"));
        // This comes from the fake desktop, not from the file; the desktop reports trust unless a
        // test turns it off.
        QCOMPARE(read.keyboardAllowed(), true);
    }

    // The file is replaced behind the back of the fixture's model, so reload() must come before
    // the edits for the model to start from it.
    void everyChangeIsWritten() {
        TestFiles::write(f->store.settingsPath(), R"({"MyName": "Ann", "Extra": [1, 2]})");
        f->settings.reload();
        // Three edits without a flush between them; only the last has to be in the file, so the
        // writer may skip the earlier ones.
        for (const QString name : {"B", "Bo", "Bob"})
            f->settings.setMyName(name);
        const QJsonObject file = written();
        QCOMPARE(file["MyName"].toString(), QStringLiteral("Bob"));
        QCOMPARE(file["Extra"], QJsonValue(QJsonArray{1, 2})); // unknown keys survive
        // Ten keys of the program's own plus Extra: a save puts down the whole configuration, not
        // just the name that changed.
        QCOMPARE(file.size(), 11);
    }

    // A person's address changes: group members naming the old address follow it.
    void addressCarriesOverIntoGroups_data() {
        QTest::addColumn<QString>("oldEmail");
        QTest::addColumn<QString>("newEmail");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("new address, any letter case")
            << "ann@x.org"
            << "Ann.Lee@x.org"
            << QStringList{"ANN@x.org", "c@x.org", "ann@x.org", " ann@x.org", "ann@x.org2"}
            << QStringList{"Ann.Lee@x.org", "c@x.org", "Ann.Lee@x.org", " ann@x.org", "ann@x.org2"};
        // Old and new address are equal when case is ignored, so the members still name the person
        // and keep their own spelling.
        QTest::newRow("letter case only") << "ann@x.org"
                                          << "ANN@X.org" << QStringList{"ann@x.org", "Ann@x.org"}
                                          << QStringList{"ann@x.org", "Ann@x.org"};
        QTest::newRow("first address")
            << ""
            << "ann@x.org" << QStringList{"", "b@x.org"} << QStringList{"", "b@x.org"};
        // The blanks around the new address go into the contact and the groups alike, so the two
        // still match.
        QTest::newRow("typed as is, not trimmed")
            << "ann@x.org"
            << " Ann@y.org " << QStringList{"ann@x.org"} << QStringList{" Ann@y.org "};
    }
    void addressCarriesOverIntoGroups() {
        QFETCH(QString, oldEmail);
        QFETCH(QString, newEmail);
        QFETCH(QStringList, members);
        QFETCH(QStringList, expected);
        AppConfig cfg;
        // Ann is at index 1 and both groups hold the same members, so code that handled just the
        // first contact or the first group would fail.
        cfg.contacts = {Contact("Bea", "b@x.org"), Contact("Ann", oldEmail)};
        cfg.groups = {
            ContactGroup{"Team", std::nullopt, std::nullopt, members, std::nullopt, std::nullopt},
            ContactGroup{"Other", std::nullopt, std::nullopt, members, std::nullopt, std::nullopt}};
        f->edit(cfg);

        // The edit is made on a copy that no longer knows the old address; setContact() has to
        // take that from the model's side to find the members to change.
        Contact ann = f->settings.contact(1);
        ann.email = newEmail;
        f->settings.setContact(1, ann);
        QCOMPARE(f->settings.contact(1).email, newEmail);
        QCOMPARE(f->settings.cfg().groups[0].members, expected);
        QCOMPARE(f->settings.cfg().groups[1].members, expected);
        const QJsonObject file = written();
        // The second group is read back from the file to show that the carried-over address is
        // saved, not just shown.
        QCOMPARE(strings(file["Groups"].toArray()[1].toObject()["Members"]), expected);
        QCOMPARE(file["Contacts"].toArray()[1].toObject()["Email"].toString(), newEmail);
    }

    // Select all, Backspace, then type: the address passes through empty on its way to the new
    // one, and the groups must still name the person afterwards.
    void anAddressRetypedFromEmptyKeepsTheGroups() {
        AppConfig cfg;
        // Bea has no address and the group has an empty member. Both are there to catch a rename
        // that treats an empty address as one to look for.
        cfg.contacts = {Contact("Ann", "ann@x.org"), Contact("Bea", "")};
        cfg.groups = {ContactGroup{
            "Team", std::nullopt, std::nullopt, {"ANN@x.org", ""}, std::nullopt, std::nullopt}};
        f->edit(cfg);

        for (const QString typed : {"", "a", "ab", "ab@y.org"}) {
            Contact ann = f->settings.contact(0);
            ann.email = typed;
            f->settings.setContact(0, ann);
            if (typed.isEmpty()) // while empty, the groups keep the last address
                QCOMPARE(f->settings.cfg().groups[0].members, (QStringList{"ANN@x.org", ""}));
        }
        QCOMPARE(f->settings.cfg().groups[0].members, (QStringList{"ab@y.org", ""}));
        QCOMPARE(strings(written()["Groups"].toArray()[0].toObject()["Members"]),
                 (QStringList{"ab@y.org", ""}));

        // Another person getting a first address still leaves the empty member alone, and an
        // address emptied for good leaves the groups on the last one.
        Contact bea = f->settings.contact(1);
        bea.email = "bea@x.org";
        f->settings.setContact(1, bea);
        Contact ann = f->settings.contact(0);
        ann.email.clear();
        f->settings.setContact(0, ann);
        // One comparison covers both edits: Bea taking over the empty member would show in second
        // place, and Ann's cleared address would show in first place.
        QCOMPARE(f->settings.cfg().groups[0].members, (QStringList{"ab@y.org", ""}));
    }

    // A change the file does not take is reported with its reason and kept; the next change
    // tries again and clears the report once the file takes it.
    void aFailedSaveIsReportedUntilAChangeIsWritten() {
        // Created before the first save so that it sees the problem both appear and go away.
        QSignalSpy reports(&f->settings, &SettingsModel::saveProblemChanged);
        QVERIFY(QDir().mkpath(f->store.settingsPath())); // nothing can replace a folder
        f->settings.setMyName(QStringLiteral("Ann"));
        f->settings.flush();
        // The result of a write may reach the model only through the event loop, so it can still
        // be outstanding after flush(); QTRY_VERIFY keeps the loop running until it arrives.
        QTRY_VERIFY(!f->settings.saveProblem().isEmpty());
        QCOMPARE(f->settings.cfg().myName, QStringLiteral("Ann"));

        QVERIFY(QDir(f->store.settingsPath()).removeRecursively());
        // Removing the folder does not clear the report by itself here; a new change is what
        // starts another write.
        f->settings.setMyName(QStringLiteral("Ann Lee"));
        // No flush() comes first, so this also shows that a save happens on its own while the
        // event loop runs.
        QTRY_VERIFY(f->settings.saveProblem().isEmpty());
        QCOMPARE(written()["MyName"].toString(), QStringLiteral("Ann Lee"));
        // One signal when the problem is set and one when it is cleared; a signal for each write
        // attempt or edit could give more.
        QCOMPARE(reports.size(), 2);
    }

    // With two people and one group the valid indexes are 0 to 1 and 0. Each loop tries the value
    // just before the list and the one just past its end.
    void indexesOutsideTheListsReadEmptyAndWriteNothing() {
        AppConfig cfg = PagerFixture::people(2);
        cfg.groups = {ContactGroup{
            "Team", std::nullopt, std::nullopt, {"p1@example.org"}, std::nullopt, std::nullopt}};
        f->edit(cfg);
        f->settings.flush();
        // The flush above settles the set-up edit first; otherwise its late write could be
        // mistaken for one caused by a bad index.
        const QByteArray before = TestFiles::read(f->store.settingsPath());
        QSignalSpy changes(&f->settings, &SettingsModel::cfgChanged);

        for (qint64 i : {qint64(-1), qint64(2)}) {
            QCOMPARE(f->settings.contact(i), Contact());
            f->settings.setContact(i, Contact("X", "x@x.org"));
        }
        for (qint64 i : {qint64(-1), qint64(1)}) {
            const ContactGroup empty = f->settings.group(i);
            QCOMPARE(empty.name, QString());
            // The group returned for a bad index has the send mode "group" rather than no value,
            // while its note stays unset. Callers can read the mode without checking the index
            // first.
            QCOMPARE(empty.sendMode, std::optional<QString>("group"));
            QVERIFY(empty.members.isEmpty());
            QCOMPARE(empty.note, std::nullopt);
            f->settings.renameGroup(i, "Y");
            f->settings.setGroupSendMode(i, "individual");
            f->settings.setMember(i, "p2@example.org", true);
            QVERIFY(!f->settings.removeGroup(i));
        }
        QCOMPARE(changes.count(), 0);
        QCOMPARE(f->settings.cfg(), cfg);
        f->settings.flush();
        QCOMPARE(TestFiles::read(f->store.settingsPath()), before);

        // The same call with a valid index does reach the file, which shows that the silence above
        // came from the indexes and not from a writer that had stopped.
        f->settings.renameGroup(0, "Renamed");
        QCOMPARE(written()["Groups"].toArray()[0].toObject()["Name"].toString(), "Renamed");
    }

    // One place up or down, as the lists' Alt+Up and Alt+Down move a row; a move off either end
    // changes nothing and writes nothing.
    void movingOnePlace_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("by");
        QTest::addColumn<qint64>("to"); // -1: nothing moves
        // Three people give the indexes 0 to 2, and the nine default actions give 0 to 8. Index 3
        // for people and -1 for actions are outside the lists even before the step is added.
        QTest::newRow("person up") << "people" << qint64(1) << qint64(-1) << qint64(0);
        QTest::newRow("person down") << "people" << qint64(1) << qint64(1) << qint64(2);
        QTest::newRow("first person up") << "people" << qint64(0) << qint64(-1) << qint64(-1);
        QTest::newRow("last person down") << "people" << qint64(2) << qint64(1) << qint64(-1);
        QTest::newRow("no such person") << "people" << qint64(3) << qint64(-1) << qint64(-1);
        QTest::newRow("action up") << "actions" << qint64(8) << qint64(-1) << qint64(7);
        QTest::newRow("action down") << "actions" << qint64(0) << qint64(1) << qint64(1);
        QTest::newRow("last action down") << "actions" << qint64(8) << qint64(1) << qint64(-1);
        QTest::newRow("no such action") << "actions" << qint64(-1) << qint64(1) << qint64(-1);
    }
    void movingOnePlace() {
        QFETCH(QString, list);
        QFETCH(qint64, index);
        QFETCH(qint64, by);
        QFETCH(qint64, to);
        f->edit(PagerFixture::people(3));
        // Taken after the set-up edit, so it holds the order from which the expected result is
        // built.
        const AppConfig before = f->settings.cfg();
        QSignalSpy changes(&f->settings, &SettingsModel::cfgChanged);
        const bool people = list == u"people";
        // Both calls return the row's new index, or nothing when no move took place.
        const auto moved =
            people ? f->settings.movePerson(index, by) : f->settings.moveAction(index, by);
        if (to < 0) {
            QCOMPARE(moved, std::nullopt);
            QCOMPARE(changes.count(), 0);
            QCOMPARE(f->settings.cfg(), before);
            return;
        }
        QCOMPARE(moved, std::optional<qint64>(to));
        // A move is announced as one change, not as a removal followed by an insertion.
        QCOMPARE(changes.count(), 1);
        if (people) {
            QList<Contact> expected = before.contacts;
            // QList::move() takes the row out and puts it back at the target. For "person down",
            // index 1 to 2, the order p1, p2, p3 becomes p1, p3, p2.
            expected.move(index, to);
            QCOMPARE(f->settings.cfg().contacts, expected);
            QCOMPARE(written()["Contacts"].toArray()[to].toObject()["Email"].toString(),
                     before.contacts[index].email);
        } else {
            // The actions were not set up by the test; they are the defaults the configuration
            // starts with.
            QList<PagerAction> expected = before.defaultActions;
            expected.move(index, to);
            QCOMPARE(f->settings.cfg().defaultActions, expected);
            QCOMPARE(written()["DefaultActions"].toArray()[to].toObject()["Label"].toString(),
                     before.defaultActions[index].label);
        }
    }

    void removingAPersonOrAGroup() {
        AppConfig cfg = PagerFixture::people(2);
        // P1 is written in another letter case than the contact's address, so removing the person
        // must ignore case to find the member.
        cfg.groups = {ContactGroup{"Team", {}, {}, {"P1@example.org", "p2@example.org"}, {}, {}},
                      ContactGroup{"Ops", {}, {}, {}, {}, {}}};
        f->edit(cfg);
        QSignalSpy changes(&f->settings, &SettingsModel::cfgChanged);
        // Index 2 is the first one past two people; a refused removal returns false and announces
        // nothing.
        QVERIFY(!f->settings.removePerson(2));
        QVERIFY(!f->settings.removeGroup(-1));
        QCOMPARE(changes.count(), 0);

        QVERIFY(f->settings.removePerson(0)); // and from the groups, in any letter case
        QCOMPARE(f->settings.cfg().contacts.size(), 1);
        QCOMPARE(f->settings.cfg().groups[0].members, QStringList{"p2@example.org"});
        // Once Team is gone, Ops moves from index 1 to 0, which is where the file is checked
        // below.
        QVERIFY(f->settings.removeGroup(0));
        QCOMPARE(written()["Groups"].toArray().size(), 1);
        QCOMPARE(written()["Groups"].toArray()[0].toObject()["Name"].toString(), "Ops");
        // One signal per removal. Dropping p1 from the group belongs to the same change as
        // dropping the contact; a separate signal for it would make three.
        QCOMPARE(changes.count(), 2);
    }

    void aChosenShortcutIsStoredAndAnnouncedOnce() {
        QSignalSpy announced(&f->settings, &SettingsModel::hotkeyChanged);
        f->settings.chooseHotkey("Ctrl+Shift+Space");
        QCOMPARE(announced.count(), 1);
        // The signal's first argument is the shortcut text itself, so a receiver need not ask the
        // model for it.
        QCOMPARE(announced[0][0].toString(), QStringLiteral("Ctrl+Shift+Space"));
        QCOMPARE(written()["MacHotkey"].toString(), QStringLiteral("Ctrl+Shift+Space"));
    }

    void reloadShowsAHandEditAndWritesItBackNormalised() {
        f->edit(PagerFixture::people(1));
        // Any pending save must be finished before the file is edited by hand, or it could
        // overwrite that edit.
        f->settings.flush();
        TestFiles::write(f->store.settingsPath(),
                         R"({"MyName": "By hand", "MeetingMinutes": 2, "Keep": true})");
        QSignalSpy changes(&f->settings, &SettingsModel::cfgChanged);
        f->settings.reload();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(f->settings.cfg().myName, QStringLiteral("By hand"));
        // The hand-written file has no contacts, so the person held in memory goes: reload()
        // replaces the configuration instead of merging the file into it.
        QVERIFY(f->settings.cfg().contacts.isEmpty());
        // No setter is called after reload(), so the complete file read here comes from the reload
        // alone.
        const QJsonObject file = written();
        QCOMPARE(file.size(), 11);
        // The 2 from the file is not kept; it comes back as 30, in the file as well.
        QCOMPARE(file["MeetingMinutes"].toInt(), 30);
        QCOMPARE(file["Keep"].toBool(), true);
        // The hand-written file had no actions, and the missing list is filled with the nine
        // defaults.
        QCOMPARE(file["DefaultActions"].toArray().size(), 9);
    }

    // A later start shows the settings over a file as this program wrote it: there is nothing
    // to normalise, so nothing is written (a hundred thousand people take seconds to write);
    // the next change is written as usual.
    void showingAFileAsTheProgramWroteItWritesNothing() {
        f->edit(PagerFixture::people(3));
        f->settings.setMyName(QStringLiteral("Sam"));
        f->settings.flush();
        const QString path = f->store.settingsPath();
        const QByteArray before = TestFiles::read(path);
        const QDateTime modified = QFileInfo(path).lastModified();
        // Replacing the file by an identical copy would pass the byte comparison, and perhaps the
        // time comparison on a coarse file clock. A new inode number would still give it away.
        const auto inode = [&] {
            struct stat st {};
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
        };
        const auto inodeBefore = inode();

        // A separate store over the same folder has no memory of what the fixture's store wrote,
        // so it must recognise the file from what is on disk.
        const ConfigStore store(f->folder, f->clock); // the next start's guardian
        SettingsWriter writer(store);
        SettingsModel later(store, writer, f->desktop);
        later.reload();
        later.flush();
        // This store has written nothing yet, but it still knows of a last save, the one made
        // through the fixture's store.
        QVERIFY(store.lastSave());
        QCOMPARE(TestFiles::read(path), before);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        QCOMPARE(inode(), inodeBefore);
        QVERIFY(store.isAsLastWritten());

        later.setMyName(QStringLiteral("Sam B"));
        // written() flushes only the fixture's model, so this one needs its own flush first. The
        // fixture's model still holds "Sam" but has no change waiting, so its flush does not put
        // the old name back.
        later.flush();
        QCOMPARE(written()["MyName"].toString(), QStringLiteral("Sam B"));
    }

    void keyboardPermissionIsAskedOnlyWhenTold() {
        // Has to be set before the model is built, because the model takes its first answer from
        // the desktop at construction.
        f->desktop.trusted = false;
        SettingsModel model(f->store, f->writer, f->desktop);
        QSignalSpy changes(&model, &SettingsModel::keyboardAllowedChanged);
        QCOMPARE(model.keyboardAllowed(), false);
        f->desktop.trusted = true;
        QCOMPARE(model.keyboardAllowed(), false); // nothing polls
        model.requestKeyboard();
        QCOMPARE(f->desktop.trustRequests, 1);
        // The desktop has reported trust for a while, but the model takes the new answer over when
        // told to look again.
        model.refreshKeyboardAllowed();
        QCOMPARE(model.keyboardAllowed(), true);
        // One signal for the single step from false to true.
        QCOMPARE(changes.count(), 1);
        model.flush();
        QVERIFY(!QFile::exists(f->store.settingsPath())); // nothing of this is saved
    }

    // People merged in on a worker thread while the user goes on changing the settings: the
    // merge is made again from what the user made, so that neither is lost, and it is one step.
    void aMergeOffTheThreadKeepsWhatWasChangedMeanwhile() {
        f->edit(PagerFixture::people(2));
        // Minus one means the callback has not run yet, which a merge that added nobody, reporting
        // 0, could not be confused with.
        qint64 added = -1;
        f->settings.importPeopleInBackground(
            {Contact("Cy", "cy@x.org"), Contact("Person 1 again", "P1@example.org")}, &f->settings,
            [&added](qint64 count) { added = count; });
        // The event loop has not run since the import began, so the merge result meets a
        // configuration that has changed in the meantime.
        f->settings.setMyName(QStringLiteral("Typed meanwhile"));
        QTRY_COMPARE(added, 1);
        QCOMPARE(f->settings.cfg().myName, QStringLiteral("Typed meanwhile"));
        QCOMPARE(f->settings.cfg().contacts.size(), 3);
        QCOMPARE(f->settings.cfg().contacts.last().name, QStringLiteral("Cy"));
        QCOMPARE(written()["Contacts"].toArray().size(), 3);
        // The merge is the latest step even though the name was typed after the import began, so
        // one undo takes Cy out and leaves the name alone.
        QVERIFY(f->settings.undo());
        QCOMPARE(f->settings.cfg().contacts.size(), 2);
        QCOMPARE(f->settings.cfg().myName, QStringLiteral("Typed meanwhile"));
    }
};

// Provides an application object and so an event loop for the QTRY waits, without needing a
// display.
QTEST_GUILESS_MAIN(TestSettingsModel)
#include "tst_SettingsModel.moc"
