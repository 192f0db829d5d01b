/*
 * Puts the settings and notes files through failing disks, unreadable contents, odd file types,
 * wide permissions and killed writers, and checks what is left on disk. Each test makes its stores
 * or files over a folder inside one temporary directory, which init() creates and cleanup()
 * removes around every test and data row. Faults come from three places: a process-wide size
 * limit, the switchable m_files, and real objects such as links and pipes. Most checks read the
 * disk directly instead of asking the store, so a store cannot vouch for itself.
 */
#include "FaultyFiles.h"
#include "TestFiles.h"
#include "core/config/ConfigCodec.h"
#include "core/config/ConfigStore.h"
#include "core/notes/NotesStore.h"
#include "core/storage/PrivateFile.h"
#include "platform/fake/FixedClock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Lets files grow to `bytes` at most while it lives, as a full disk would: writes beyond fail
// with EFBIG instead of killing the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // By default SIGXFSZ ends the process, so it is ignored before the lower limit takes
        // effect.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in the reverse order: the limit goes first, so there is no moment with a low limit
    // and the old signal handling.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

QByteArray settingsWithPeople(int count) {
    QJsonArray people;
    for (int i = 0; i < count; ++i)
        people.append(QJsonObject{{"Name", QStringLiteral("Person %1").arg(i)},
                                  {"Email", QStringLiteral("p%1@example.org").arg(i)}});
    return ConfigCodec::serialize(QJsonObject{{"Contacts", people}, {"MyName", "Me"}});
}

// Each note is its text repeated twenty times, trailing space included; a test that reads one back
// has to build it the same way.
QByteArray notesFile(int count) {
    QJsonObject notes;
    for (int i = 0; i < count; ++i)
        notes.insert(QStringLiteral("p:p%1@example.org").arg(i),
                     QStringLiteral("note %1 ").arg(i).repeated(20));
    return ConfigCodec::serialize(notes);
}
} // namespace

// The private files keep what they hold whatever goes wrong around them: a full disk, a read
// error, a link or a device where a file should be, a kill in the middle of a write.
class TestPrivateFiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 16), QTime(10, 15, 0))};
    // Shared with the stores through folder(). A change of failReads is expected to reach stores
    // that already exist, so this must outlive them.
    FaultyFiles m_files;

    QString folderPath() const { return m_tmp.path() + QStringLiteral("/Hailstand"); }
    ProgramFolder folder() const { return ProgramFolder(folderPath(), m_files); }
    QString settings() const { return folderPath() + QStringLiteral("/settings.json"); }
    QString notes() const { return folderPath() + QStringLiteral("/notes.json"); }
    // System brings in pipes and dangling links, and Hidden brings in dot files, which a plain
    // listing would leave out and so hide a leftover.
    QStringList leftovers() const {
        return QDir(folderPath()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }

private Q_SLOTS:
    // Runs before every data row too, so a fault switched on by one test does not reach the next.
    void init() {
        m_files = FaultyFiles();
        QVERIFY(QDir().mkpath(folderPath()));
    }
    void cleanup() { QDir(folderPath()).removeRecursively(); }

    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("settings") << "settings";
        QTest::newRow("notes") << "notes";
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(QString, which);
        const bool isSettings = which == u"settings";
        const QByteArray before = isSettings ? settingsWithPeople(21) : notesFile(21);
        TestFiles::write(isSettings ? settings() : notes(), before);
        QVERIFY(before.size() < 16 * 1024);

        // Declared outside the block so that the verdict can be checked after the size limit is
        // lifted.
        SaveResult result;
        {
            // Room for a little, not for the whole new file.
            const FileSizeLimit full(1024);
            if (isSettings) {
                const ConfigStore store(folder(), m_clock);
                AppConfig config = store.load();
                QCOMPARE(config.contacts.size(), 21);
                config.myName = QStringLiteral("Changed");
                result = store.save(config);
                // The result is also kept by the store, so a caller that did not see the return
                // value learns the same reason.
                QCOMPARE(store.lastSave(), result);
            } else {
                NotesStore store(folder(), m_clock);
                QSignalSpy finished(&store, &NotesStore::saveFinished);
                store.set("p:new@example.org", "one keystroke");
                // No event loop has run, so the save was tried, and its failure reported, inside
                // set() itself.
                QCOMPARE(finished.size(), 1);
                result = store.lastSave();
                // The change still counts as unsaved after the failure and is not silently
                // forgotten.
                QVERIFY(store.hasUnsavedChanges());
            }
        }
        QVERIFY(!result);
        QVERIFY2(result.reason.contains(u"cannot be saved"), qPrintable(result.reason));
        QCOMPARE(TestFiles::read(isSettings ? settings() : notes()), before);
        // The half-written new content must be gone as well: the original is the only file in the
        // folder.
        QCOMPARE(leftovers(), QStringList{QFileInfo(isSettings ? settings() : notes()).fileName()});
    }

    void fileThatCannotBeReadIsNeverWrittenOver() {
        const QByteArray people = settingsWithPeople(51);
        const QByteArray notesBefore = notesFile(51);
        TestFiles::write(settings(), people);
        TestFiles::write(notes(), notesBefore);
        // Switched on before the stores exist, so already their first read fails.
        m_files.failReads = true;

        const ConfigStore config(folder(), m_clock);
        QCOMPARE(config.load().contacts.size(), 0); // the pager shows defaults meanwhile
        // An empty config would replace 51 people if it were written. The save has to notice for
        // itself that the present file is unreadable, since load() only returned defaults.
        const SaveResult saved = config.save(AppConfig());
        QVERIFY(!saved);
        QVERIFY2(saved.reason.contains(u"cannot be read"), qPrintable(saved.reason));

        NotesStore store(folder(), m_clock);
        QCOMPARE(store.get("p:p1@example.org"), QString());
        store.set("p:new@example.org", "typed while unreadable");
        QVERIFY(!store.lastSave());
        // Not taken: it would stand for a note the file may hold.
        QCOMPARE(store.get("p:new@example.org"), QString());

        QCOMPARE(TestFiles::read(settings()), people);
        QCOMPARE(TestFiles::read(notes()), notesBefore);
        QCOMPARE(leftovers().size(), 2); // no backups, no temporaries

        // Once the file can be read again, it is read before the next change is laid over it.
        m_files.failReads = false;
        // The same store object is used on purpose: it must recover without being made anew.
        store.set("p:new@example.org", "typed while unreadable, then more");
        QVERIFY(store.lastSave());
        const QJsonObject written = TestFiles::readObject(notes());
        // The 51 notes from the file and the new one. A count of 1 would mean that the change was
        // written without reading the file first.
        QCOMPARE(written.size(), 52);
        QCOMPARE(written["p:new@example.org"].toString(),
                 QStringLiteral("typed while unreadable, then more"));
        QCOMPARE(store.get("p:p1@example.org"), QStringLiteral("note 1 ").repeated(20));
    }

    void strangeThingsAtTheFilesPlace_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("writable");
        QTest::newRow("link to own data") << "own data" << true;
        QTest::newRow("link to another program's file") << "foreign text" << false;
        QTest::newRow("link to another user's file") << "other user" << false;
        QTest::newRow("dangling link") << "dangling" << false;
        QTest::newRow("link to a device") << "device" << false;
        QTest::newRow("pipe") << "pipe" << false;
        QTest::newRow("folder") << "folder" << false;
    }
    void strangeThingsAtTheFilesPlace() {
        QFETCH(QString, kind);
        QFETCH(bool, writable);
        const QString target = m_tmp.path() + QStringLiteral("/elsewhere/target");
        QDir().mkpath(QFileInfo(target).absolutePath());
        const QByteArray own = R"({"MyName": "Linked"})";
        const QByteArray ownNotes = R"({"p:linked@x": "Linked"})";
        const QByteArray foreign = "export PATH=$HOME/bin:$PATH\n";
        // Each file links to a target of its own kind: a notes file holds only notes.
        const QString notesTarget = target + QStringLiteral(".notes");
        if (kind == u"own data" || kind == u"foreign text" || kind == u"other user") {
            TestFiles::write(target, kind == u"foreign text" ? foreign : own);
            TestFiles::write(notesTarget, kind == u"foreign text" ? foreign : ownNotes);
            // Mode 0644 is set explicitly, whatever the umask, because a refused save is checked
            // below for leaving the target's mode alone.
            for (const QString &path : {target, notesTarget})
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther);
            if (kind == u"other user") {
                if (::geteuid() != 0)
                    QSKIP("only root can give a file to another user");
                // Root can read and write the file whoever owns it, so a refusal in this case has
                // to come from a check of the owner and not from a failed open.
                QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
                QCOMPARE(::chown(QFile::encodeName(notesTarget).constData(), 65534, 65534), 0);
            }
        }
        for (const QString &name : {settings(), notes()}) {
            const QByteArray native = QFile::encodeName(name);
            if (kind == u"device")
                QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
            else if (kind == u"pipe")
                QCOMPARE(::mkfifo(native.constData(), 0600), 0);
            else if (kind == u"folder")
                QVERIFY(QDir().mkpath(name));
            else
                QVERIFY(QFile::link(name == notes() ? notesTarget : target, name));
        }
        const QByteArray targetBefore = TestFiles::read(target);

        // /dev/zero never ends, and opening a pipe that has no writer normally blocks, so the time
        // covers the load and both saves.
        QElapsedTimer time;
        time.start();
        const ConfigStore config(folder(), m_clock);
        const AppConfig loaded = config.load();
        AppConfig changed = loaded;
        changed.myName = QStringLiteral("Saved");
        // Saving comes after loading, as in normal use, so a refused load must not leave the way
        // open for the save.
        const SaveResult savedSettings = config.save(changed);
        NotesStore store(folder(), m_clock);
        store.set("p:a@x", "note");
        QVERIFY2(time.elapsed() < 5000, "a pipe or device was waited on");

        QCOMPARE(bool(savedSettings), writable);
        QCOMPARE(bool(store.lastSave()), writable);
        if (writable) {
            QCOMPARE(loaded.myName, QStringLiteral("Linked"));
            // Replacing the file by a rename at this path would turn the link into a plain file
            // and leave the target stale.
            QVERIFY(QFileInfo(settings()).isSymLink()); // written through, the link kept
            QCOMPARE(TestFiles::readObject(notesTarget)["p:a@x"].toString(),
                     QStringLiteral("note"));
        } else {
            QVERIFY2(!savedSettings.reason.isEmpty(), "a refusal says why");
            QCOMPARE(TestFiles::read(target), targetBefore);
            if (QFileInfo::exists(target)) {
                QCOMPARE(TestFiles::unixMode(target), 0644);
            }
        }
        // Nothing was kept as a backup of something that is not the program's.
        QCOMPARE(TestFiles::named(folderPath(), "settings.json.").size(), 0);
        QCOMPARE(TestFiles::named(folderPath(), "notes.json.").size(), 0);
    }

    void readsStopAtACeiling() {
        QFile huge(settings());
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // One byte over the ceiling, the smallest size that must be refused.
        QVERIFY(huge.resize(PrivateFile::readCeiling + 1)); // sparse: costs no disk
        huge.close();
        const ReadResult read = PrivateFile(settings()).read();
        QVERIFY(read.isFailed());
        QVERIFY2(read.reason.contains(u"larger than 256 MB"), qPrintable(read.reason));
        // The new content is small, so this refusal is due to the file already there, which cannot
        // be read and so must not be replaced.
        QVERIFY(!ConfigStore(folder(), m_clock).save(AppConfig()));
        QCOMPARE(QFileInfo(settings()).size(), PrivateFile::readCeiling + 1);
    }

    // What the next start could not read is not written: the file stays as it was.
    void writesStopAtTheReadCeiling() {
        const PrivateFile file(settings());
        QVERIFY(file.write("{}"));
        const SaveResult refused = file.write(QByteArray(PrivateFile::readCeiling + 1, ' '));
        QVERIFY(!refused);
        QVERIFY2(refused.reason.contains(u"larger than 256 MB"), qPrintable(refused.reason));
        QCOMPARE(TestFiles::read(settings()), QByteArray("{}"));
        // A refusal does not stick: the same object accepts the next write of a fitting size.
        QVERIFY(file.write(QByteArray(1024, ' ')));
    }

    void startTightensModesAndRemovesStaleTemporaries() {
        // Qt's permission flags take one hex digit each for owner, user, group and others, so
        // 0x7755 is Unix mode 0755 and 0x6644 below is 0644.
        QFile::setPermissions(folderPath(), QFileDevice::Permissions(0x7755));
        // The last two are kept copies of the program's files. They are made private like the
        // files themselves, but never removed.
        const QStringList own = {"settings.json", "notes.json",
                                 "notes.json.unreadable-20261216-101500",
                                 "settings.json.changed-20261216-101500-2"};
        // Only a name with the full "hailstand-saving-" part and six characters after it counts as
        // stale. The list below has near misses that must stay: one without "hailstand-" and one
        // with a longer ending.
        const QStringList stale = {"settings.json.hailstand-saving-Ab12Cd",
                                   "notes.json.hailstand-saving-x9Y8z7"};
        // The user's own copies, whatever their suffix, and the names of an older writer that
        // a person could have typed.
        const QStringList others = {
            "notes.json.bak",       "readme.txt",
            "settings.json.backup", "notes.json.before",
            "settings.json.2024v1", "settings.json.saving-Ab12Cd",
            "notes.json.x9Y8z7",    "settings.json.hailstand-saving-longer1234"};
        for (const QString &name : own + stale + others) {
            TestFiles::write(folderPath() + u'/' + name, "{}");
            QFile::setPermissions(folderPath() + u'/' + name, QFileDevice::Permissions(0x6644));
        }
        // A link with a temporary's name is not the program's: it stays.
        QVERIFY(QFile::link(QStringLiteral("/etc/hostname"),
                            folderPath() + QStringLiteral("/notes.json.hailstand-saving-Zz99Zz")));
        QCOMPARE(TestFiles::unixMode(folderPath()), 0755);

        // One pass does both jobs, and the lists it returns are checked against the disk and not
        // just believed.
        const ProgramFolder::Tidying done = folder().tidy();
        QCOMPARE(done.problems, QStringList());
        QCOMPARE(TestFiles::unixMode(folderPath()), 0700);
        for (const QString &name : own)
            QCOMPARE(TestFiles::unixMode(folderPath() + u'/' + name), 0600);
        for (const QString &name : others)
            QCOMPARE(TestFiles::unixMode(folderPath() + u'/' + name), 0644);
        QStringList removed = done.removed;
        // Sorted on both sides, since the order of removal is not promised.
        removed.sort();
        QStringList expected = stale;
        expected.sort();
        QCOMPARE(removed, expected);
        QVERIFY(QFileInfo(folderPath() + QStringLiteral("/notes.json.hailstand-saving-Zz99Zz"))
                    .isSymLink());
        // The folder and the four files in `own` make five. The removed temporaries are not
        // counted as tightened.
        QCOMPARE(done.tightened.size(), 1 + own.size());
        QCOMPARE(folder().tidy().tightened, QStringList()); // once is enough
    }

    // Rights are only taken away: a file or folder the user made unreadable stays so, and the
    // rights of others go all the same.
    void startNeverGivesBackARightTheUserTookAway_data() {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("folderAfter");
        QTest::addColumn<int>("fileAfter");
        // The result is the old mode with the disallowed bits masked out: 0700 for the folder,
        // 0600 for the file. So 0044 & 0600 gives 0000, and 0444 & 0600 gives 0400; no bit is ever
        // added.
        QTest::newRow("unreadable file") << 0700 << 0000 << 0700 << 0000;
        QTest::newRow("write-only file") << 0700 << 0200 << 0700 << 0200;
        QTest::newRow("shared unreadable file") << 0755 << 0044 << 0700 << 0000;
        QTest::newRow("read-only file") << 0700 << 0444 << 0700 << 0400;
        QTest::newRow("folder without search") << 0600 << 0600 << 0600 << 0600;
    }
    void startNeverGivesBackARightTheUserTookAway() {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        QFETCH(int, folderAfter);
        QFETCH(int, fileAfter);
        TestFiles::write(settings(), "{}");
        // The file's mode is set before the folder's, because without search permission on the
        // folder the file could no longer be reached by its path.
        QVERIFY(::chmod(QFile::encodeName(settings()).constData(), mode_t(fileMode)) == 0);
        QVERIFY(::chmod(QFile::encodeName(folderPath()).constData(), mode_t(folderMode)) == 0);
        folder().tidy();
        QCOMPARE(TestFiles::unixMode(folderPath()), folderAfter);
        // Search permission is given back before the file's mode is read, and cleanup() needs it
        // as well to empty the folder.
        QVERIFY(::chmod(QFile::encodeName(folderPath()).constData(), 0700) == 0);
        QCOMPARE(TestFiles::unixMode(settings()), fileAfter);
    }

    void killsDuringWritesLeaveAValidFileAndOnlyOurTemporaries() {
        // Each round a child writes the file over and over and is killed at a random moment.
        const PrivateFile file(settings());
        // A child may die before it finishes a single write, so a valid file has to be there
        // before the first round.
        QVERIFY(file.write(settingsWithPeople(10)));
        // A fixed seed repeats the same delays in every run, though where in a write the kill
        // lands still depends on the machine.
        QRandomGenerator random(8);
        const QByteArray big = settingsWithPeople(20000);
        for (int round = 0; round < 40; ++round) {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // The loop has no end, so the child never returns into the test framework and runs
                // the remaining tests a second time. Small and large contents alternate, so a
                // mixture of the two would show.
                for (int i = 0;; ++i)
                    (void)file.write(i % 2 ? big : settingsWithPeople(10));
            }
            ::usleep(useconds_t(random.bounded(2000, 40000)));
            ::kill(child, SIGKILL);
            // Waiting makes sure that the child is gone before the file is read; otherwise it
            // might still be replacing it.
            int status = 0;
            ::waitpid(child, &status, 0);
            const ConfigStore store(folder(), m_clock);
            const std::optional<AppConfig> decoded =
                ConfigCodec::decode(TestFiles::read(settings()));
            QVERIFY2(decoded, "a kill left a broken file");
            // One of the two whole versions, nothing in between.
            QVERIFY(decoded->contacts.size() == 10 || decoded->contacts.size() == 20000);
        }
        // SIGKILL gives the child no chance to clean up, so temporaries may have piled up over the
        // rounds. This pass must recognise every one of them by its name, or the listing below
        // shows more than the settings file.
        folder().tidy();
        QCOMPARE(leftovers(), QStringList{"settings.json"});
    }
};

QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_PrivateFiles.moc"
