/*
 * Exercises the notes store on real files in a temporary folder: looking up, setting and removing
 * notes, merging with edits made to the file by others, keeping copies of what cannot be read, and
 * delaying writes while someone types. A plain store writes within set(); after
 * saveWhenTypingPauses() the writes wait for a scheduler that the test moves by hand. Tests look
 * at both sides, the store's answers and the JSON on disk, since the two may differ while a change
 * is unsaved.
 */
#include "FaultyFiles.h"
#include "TestFiles.h"
#include "core/notes/NotesStore.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/ManualScheduler.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestNotesStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Fixes the time that shows up in backup names and in the stamp: 14:05:00 on 3 February 2025
    // gives the suffix 20250203-140500.
    FixedClock m_clock{QDateTime(QDate(2025, 2, 3), QTime(14, 5, 0))};

    QString folder() const { return m_tmp.path() + QStringLiteral("/Hailstand"); }
    QString file() const { return folder() + QStringLiteral("/notes.json"); }
    // Each call builds a fresh store over the same file, which is how a test stands in for the
    // next run of the program. The locale is given so that the stamp does not depend on the
    // machine's language.
    NotesStore store() const {
        return NotesStore(ProgramFolder(folder()), m_clock,
                          QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

private Q_SLOTS:
    // QTest calls this after each test function and each data row, so every one starts without a
    // folder and without a file.
    void cleanup() { QDir(folder()).removeRecursively(); }

    void noFileReadsEmptyAndFirstSetCreatesIt() {
        NotesStore notes = store();
        QCOMPARE(notes.get("p:a@x"), QString());
        QVERIFY(!QFile::exists(file()));
        notes.set("p:a@x", "hello");
        // Without a scheduler the write has happened by the time set() returns, so the file can be
        // read straight away. The test itself creates neither the folder nor the file.
        QCOMPARE(TestFiles::readObject(file()), QJsonObject({{"p:a@x", "hello"}}));
        QCOMPARE(TestFiles::unixMode(file()), 0600);
    }

    void blankNoteRemovesItsKey_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces and line breaks") << "  \n\t \r\n ";
    }
    void blankNoteRemovesItsKey() {
        QFETCH(QString, text);
        NotesStore notes = store();
        notes.set("p:a@x", "keep");
        notes.set("g:team", "gone soon");
        notes.set("g:team", text);
        QCOMPARE(TestFiles::readObject(file()), QJsonObject({{"p:a@x", "keep"}}));
        QCOMPARE(notes.get("g:team"), QString());
    }

    void noteIsStoredAsTyped() {
        NotesStore notes = store();
        const QString text = QStringLiteral("  first line\nsecond  \n\n");
        notes.set("p:a@x", text);
        QCOMPARE(notes.get("p:a@x"), text);
        QCOMPARE(store().get("p:a@x"), text); // as read back by the next run
    }

    // Values that are not texts are not notes: the texts are read, and the file as it was is
    // kept beside it before the first write drops the rest.
    void nonStringMembersAreKeptBeforeTheFirstWrite() {
        const QByteArray before = R"({"p:a@x": 3, "p:b@x": "text", "p:c@x": null, "p:d@x": ["x"]})";
        TestFiles::write(file(), before);
        NotesStore notes = store();
        QCOMPARE(notes.get("p:a@x"), QString());
        QCOMPARE(notes.get("p:b@x"), QStringLiteral("text"));
        notes.set("p:e@x", "new");
        // The number, the null and the array are gone from the new file, and the one text survives
        // beside the new note. The copy checked next is what still holds the dropped values.
        QCOMPARE(TestFiles::readObject(file()), QJsonObject({{"p:b@x", "text"}, {"p:e@x", "new"}}));
        const QStringList backups = TestFiles::named(folder(), "notes.json.unreadable-");
        QCOMPARE(backups.size(), 1);
        QCOMPARE(TestFiles::read(folder() + "/" + backups[0]), before);
        notes.set("p:e@x", "newer"); // over its own file: nothing more to keep
        QCOMPARE(TestFiles::named(folder(), "notes.json.unreadable-").size(), 1);
    }

    // Notes changed in the file while the program holds it are merged with the ones typed;
    // where both changed one note, the typed one is written and the file as it was is kept.
    void changesMadeInTheFileMeanwhileAreMerged() {
        TestFiles::write(file(), R"({"p:a@x": "before", "p:c@x": "same"})");
        NotesStore notes = store();
        QCOMPARE(notes.get("p:a@x"), QStringLiteral("before"));
        TestFiles::write(file(), R"({"p:a@x": "hand edit", "p:c@x": "same", "p:z@x": "hand"})");
        // Only the typed note was changed here, so the hand edit of p:a@x and the added p:z@x are
        // taken from the file. No note was changed on both sides, so no copy is kept.
        notes.set("p:b@x", "b");
        QCOMPARE(
            TestFiles::readObject(file()),
            QJsonObject(
                {{"p:a@x", "hand edit"}, {"p:b@x", "b"}, {"p:c@x", "same"}, {"p:z@x", "hand"}}));
        QCOMPARE(notes.get("p:z@x"), QStringLiteral("hand"));
        QCOMPARE(TestFiles::named(folder(), "notes.json.changed-").size(), 0);

        // Compared with the last write, this edit changes p:b@x from "b" and leaves out p:c@x and
        // p:z@x. The typed value wins for p:b@x, the two removals are accepted, and since p:b@x
        // changed on both sides the file is copied first.
        const QByteArray both = R"({"p:a@x": "hand edit", "p:b@x": "also by hand"})";
        TestFiles::write(file(), both);
        notes.set("p:b@x", "typed");
        QCOMPARE(TestFiles::readObject(file()),
                 QJsonObject({{"p:a@x", "hand edit"}, {"p:b@x", "typed"}}));
        const QStringList kept = TestFiles::named(folder(), "notes.json.changed-");
        QCOMPARE(kept.size(), 1);
        QCOMPARE(TestFiles::read(folder() + "/" + kept[0]), both);
    }

    void unreadableFileIsKeptBeforeTheFirstWrite() {
        TestFiles::write(file(), "{broken");
        NotesStore notes = store();
        QCOMPARE(notes.get("p:a@x"), QString());
        notes.set("p:a@x", "one");
        // The second write goes over the store's own file, so it must not make another copy.
        notes.set("p:a@x", "two");
        const QStringList backups = TestFiles::named(folder(), "notes.json.unreadable-");
        QCOMPARE(backups, QStringList({"notes.json.unreadable-20250203-140500"}));
        QCOMPARE(TestFiles::read(folder() + "/" + backups[0]), QByteArray("{broken"));
        QCOMPARE(TestFiles::readObject(file()), QJsonObject({{"p:a@x", "two"}}));
    }

    void fileBrokenByHandDuringTheRunIsKept() {
        NotesStore notes = store();
        notes.set("p:a@x", "one");
        // The file was good when the store last wrote it, so its state has to be checked again at
        // the next write and not just at the first reading.
        TestFiles::write(file(), "{\"p:a@x\": \"hand\""); // cut short
        notes.set("p:a@x", "two");
        const QStringList backups = TestFiles::named(folder(), "notes.json.unreadable-");
        QCOMPARE(backups.size(), 1);
        QCOMPARE(TestFiles::read(folder() + "/" + backups[0]), QByteArray("{\"p:a@x\": \"hand\""));
        notes.set("p:a@x", "three"); // over its own file again: nothing more to keep
        QCOMPARE(TestFiles::named(folder(), "notes.json.unreadable-").size(), 1);
        QCOMPARE(TestFiles::readObject(file()), QJsonObject({{"p:a@x", "three"}}));
    }

    void typingIsSavedWhenItPauses() {
        ManualScheduler scheduler(&m_clock);
        FaultyFiles files;
        NotesStore notes(ProgramFolder(folder(), files), m_clock);
        notes.saveWhenTypingPauses(scheduler);
        QSignalSpy finished(&notes, &NotesStore::saveFinished);

        // Keystrokes 100 ms apart: lookups see each at once, the file waits for a pause.
        notes.set("p:a@x", "h");
        scheduler.advance(100);
        // This change restarts the wait: the pause is counted from the last keystroke, not from
        // the first.
        notes.set("p:a@x", "hi");
        QCOMPARE(notes.get("p:a@x"), QStringLiteral("hi"));
        QCOMPARE(files.writes, 0);
        QVERIFY(notes.hasUnsavedChanges());
        scheduler.advance(NotesStore::pauseMs);
        QCOMPARE(files.writes, 1);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(TestFiles::readObject(file())["p:a@x"].toString(), QStringLiteral("hi"));
        QVERIFY(!notes.hasUnsavedChanges());

        // Typing without a pause is still written about once a second.
        QString text;
        // Changes come at 0, 0.1, up to 2.9 s, so the wait for a pause would never end by itself
        // and an upper limit must force a write. The second span begins with the keystroke at 1.1
        // s; a third would end at 3.2 s, after the loop.
        for (int i = 0; i < 30; ++i) {
            text += u'x';
            notes.set("p:a@x", text);
            scheduler.advance(100);
        }
        QCOMPARE(files.writes, 1 + 2); // after 1.0 and 2.1 s of the 3 s
        scheduler.runAll();
        QCOMPARE(TestFiles::readObject(file())["p:a@x"].toString(), text);

        // A change is written at once when asked (the window closes, the program ends).
        notes.set("p:b@x", "closing");
        QVERIFY(notes.saveNow());
        QCOMPARE(TestFiles::readObject(file())["p:b@x"].toString(), QStringLiteral("closing"));
        // The delayed save that was pending for this change must find nothing left to do, so
        // neither running the scheduler nor saving again may raise the count.
        const int written = files.writes;
        scheduler.runAll();
        QVERIFY(notes.saveNow()); // nothing left to write
        QCOMPARE(files.writes, written);
    }

    void failedSaveIsReportedAndTriedAgainByTheNextChange() {
        FaultyFiles files;
        NotesStore notes(ProgramFolder(folder(), files), m_clock);
        QSignalSpy finished(&notes, &NotesStore::saveFinished);
        notes.set("p:a@x", "saved");
        files.failWrites = true;
        notes.set("p:a@x", "not saved yet");
        // The signal reports successes and failures alike: one for the first save and one for the
        // failed second.
        QCOMPARE(finished.size(), 2);
        const SaveResult failed = finished.last().first().value<SaveResult>();
        QVERIFY(!failed);
        QCOMPARE(failed.reason,
                 QStringLiteral("notes.json cannot be saved: the disk is read-only"));
        QVERIFY(notes.hasUnsavedChanges());
        QCOMPARE(notes.get("p:a@x"), QStringLiteral("not saved yet"));
        // A failed write must leave the earlier file whole, while lookups already answer with the
        // newer text.
        QCOMPARE(TestFiles::readObject(file())["p:a@x"].toString(), QStringLiteral("saved"));

        files.failWrites = false;
        // No retry runs on its own here; this change carries the unsaved one with it, so both
        // notes reach the file in one write.
        notes.set("p:b@x", "next change");
        QVERIFY(notes.lastSave());
        QCOMPARE(TestFiles::readObject(file()),
                 QJsonObject({{"p:a@x", "not saved yet"}, {"p:b@x", "next change"}}));
    }

    // The stamp uses a twelve-hour clock even under the UK locale, so 14:05 becomes 2:05 PM.
    void stamp() { QCOMPARE(store().stamp(), QString::fromUtf8("— Mon 3 Feb 2025, 2:05 PM —")); }
};

QTEST_GUILESS_MAIN(TestNotesStore)
#include "tst_NotesStore.moc"
