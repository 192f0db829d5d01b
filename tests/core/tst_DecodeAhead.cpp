#include "PagerFixture.h"
#include "TestFiles.h"
#include "core/config/ConfigCodec.h"
#include "core/config/FileWatcher.h"
#include "core/memory/IdleTrim.h"
#include "platform/fake/ManualScheduler.h"

#include <QSaveFile>
#include <QSignalSpy>
#include <QTest>

// Decoding a changed settings file while the pager is hidden: hearing the change once it has
// settled, leaving a half-written file alone, and keeping one copy of the people.
class TestDecodeAhead : public QObject {
    Q_OBJECT

    static void write(const QString &path, const QByteArray &bytes) {
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        QVERIFY(file.commit());
    }

    static QByteArray settings(const QString &name) {
        AppConfig cfg;
        cfg.contacts = {Contact(name, QStringLiteral("a@x")),
                        Contact(QStringLiteral("Bob"), QStringLiteral("b@x"))};
        return ConfigCodec::serialize(ConfigCodec::toJson(cfg));
    }

private Q_SLOTS:
    void changesAreHeardOnceSettled_data() {
        QTest::addColumn<bool>("atomic");
        QTest::newRow("written in place") << false;
        QTest::newRow("replaced by a rename") << true;
    }
    void changesAreHeardOnceSettled() {
        QFETCH(bool, atomic);
        PagerFixture p;
        const QString path = p.store.settingsPath();
        write(path, "{}");
        FileWatcher watcher(path, p.scheduler);
        int heard = 0;
        connect(&watcher, &FileWatcher::settled, this, [&heard] { ++heard; });
        // Twice, so that a replaced file is still watched after the first change.
        for (int round = 1; round <= 2; ++round) {
            const qsizetype before = p.scheduler.pending();
            for (const QByteArray &bytes :
                 {QByteArray("{\"MyName\": \"A\"}"), QByteArray("{\"MyName\": \"Bo\"}")}) {
                if (atomic) {
                    write(path, bytes);
                } else {
                    QFile file(path);
                    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    file.write(bytes);
                }
            }
            QTRY_VERIFY(p.scheduler.pending() > before);
            QCOMPARE(heard, round - 1); // not before it settles
            // However many notices the writes gave, one announcement after the last.
            p.scheduler.runAll();
            QCOMPARE(heard, round);
        }
    }

    // Another file of the folder saved (with its temporary file beside it) says nothing of
    // this one: the notes' watcher is not woken by every save of the settings.
    void changesOfOtherFilesInTheFolderAreNotHeard() {
        PagerFixture p;
        const QString path = p.store.settingsPath();
        write(path, "{}");
        FileWatcher watcher(path, p.scheduler);
        int heard = 0;
        connect(&watcher, &FileWatcher::settled, this, [&heard] { ++heard; });
        const qsizetype before = p.scheduler.pending();
        write(QFileInfo(path).absolutePath() + QStringLiteral("/notes.json"), "{}");
        QTRY_VERIFY(p.scheduler.pending() > before); // the folder's change was noticed
        p.scheduler.runAll();
        QCOMPARE(heard, 0);
        write(path, "{\"MyName\": \"A\"}");
        QTRY_VERIFY(p.scheduler.pending() > 0);
        p.scheduler.runAll();
        QCOMPARE(heard, 1);
    }

    void halfWrittenFileIsLeftForTheOpening() {
        PagerFixture p;
        write(p.store.settingsPath(), settings(QStringLiteral("Ann")));
        p.model.reset();
        QCOMPARE(p.model.cfg().contacts[0].name, QStringLiteral("Ann"));

        const QByteArray edited = settings(QStringLiteral("Anna"));
        write(p.store.settingsPath(), edited.left(edited.size() / 2));
        p.model.prepare();
        QCOMPARE(p.model.cfg().contacts.size(), 2); // still the last good file

        write(p.store.settingsPath(), edited);
        p.model.prepare();
        QCOMPARE(p.model.cfg().contacts[0].name, QStringLiteral("Anna"));
        p.model.setQuery(QStringLiteral("anna"));
        QCOMPARE(p.model.rowCount(), 1);
    }

    void equalRecordsShareOneCopy() {
        PagerFixture p;
        const QByteArray bytes = settings(QStringLiteral("Ann"));
        write(p.store.settingsPath(), bytes);
        p.model.reset();
        const AppConfig first = p.model.cfg();
        // Other bytes, the same records: the decode is dropped for the copy held already.
        write(p.store.settingsPath(), bytes + "\n");
        p.model.prepare();
        const AppConfig again = p.store.load();
        QCOMPARE(again.contacts.constData(), first.contacts.constData());
        QCOMPARE(p.model.cfg().contacts.constData(), first.contacts.constData());
        // Other records: a new copy, everywhere.
        write(p.store.settingsPath(), settings(QStringLiteral("Anna")));
        p.model.prepare();
        QVERIFY(p.model.cfg().contacts.constData() != first.contacts.constData());
        QCOMPARE(p.store.load().contacts.constData(), p.model.cfg().contacts.constData());
    }

    void trimWaitsForAPauseWhileIdle() {
        ManualScheduler scheduler;
        bool open = false;
        IdleTrim trim(
            scheduler, [&open] { return open; }, 1000);
        trim.poke();
        scheduler.advance(500);
        trim.poke(); // more work: the pause starts again
        scheduler.advance(900);
        QCOMPARE(trim.trims(), 0);
        open = true;
        scheduler.advance(200);
        QCOMPARE(trim.trims(), 0); // not while the pager is open
        open = false;
        scheduler.advance(1000);
        QCOMPARE(trim.trims(), 1);
        scheduler.runAll();
        QCOMPARE(trim.trims(), 1); // once
    }
};

QTEST_GUILESS_MAIN(TestDecodeAhead)
#include "tst_DecodeAhead.moc"
