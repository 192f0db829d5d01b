/*
 * Hands configurations to a SettingsWriter faster than they need to be written, then reads
 * settings.json to see what ended up there. save() may return before the file is written;
 * waitForIdle() or destroying the writer makes it finish, so each test does one of these before
 * reading. Each test builds its own store and then its writer, while the temporary folder is
 * shared.
 */
#include "TestFiles.h"
#include "core/config/ConfigStore.h"
#include "core/settings/SettingsWriter.h"
#include "platform/fake/FixedClock.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

class TestSettingsWriter : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 16), QTime(10, 15, 0))};

    ProgramFolder folder() const { return ProgramFolder(m_tmp.path() + "/Hailstand"); }
    QString path() const { return folder().file("settings.json"); }
    static AppConfig named(const QString &name, int people = 0) {
        AppConfig cfg;
        cfg.myName = name;
        for (int i = 0; i < people; ++i)
            cfg.contacts.append(Contact(QString("P%1").arg(i), QString("p%1@x.org").arg(i)));
        return cfg;
    }

private Q_SLOTS:
    // Removes just the settings file. A backup made by a test stays until the temporary folder
    // goes, so a second test that leaves one would upset the count of backups below.
    void cleanup() { QFile::remove(path()); }

    // However fast the changes come, the file ends with the newest, never an older one.
    void theNewestChangeWins() {
        // The store is declared before the writer, so it is destroyed after it and outlives any
        // write still running.
        const ConfigStore store(folder(), m_clock);
        SettingsWriter writer(store);
        // Makes 301 saves without a pause. Intermediate ones may be skipped, but "300" must be the
        // one left in the file.
        for (int i = 0; i <= 300; ++i)
            writer.save(named(QString::number(i), 300));
        writer.waitForIdle();
        QCOMPARE(TestFiles::readObject(path())["MyName"].toString(), QStringLiteral("300"));
        QVERIFY(writer.lastWriteSucceeded());
    }

    void quittingWaitsForTheLastChange() {
        {
            // The inner block ends the writer's life without waitForIdle(), so its destructor has
            // to write what is still queued.
            const ConfigStore store(folder(), m_clock);
            SettingsWriter writer(store);
            writer.save(named("first", 2000));
            writer.save(named("last", 2000));
        }
        const QJsonObject file = TestFiles::readObject(path());
        QCOMPARE(file["MyName"].toString(), QStringLiteral("last"));
        // The full count shows that the file is complete and was not cut short when the writer
        // went away.
        QCOMPARE(file["Contacts"].toArray().size(), 2000);
    }

    // The writer reads the file only when someone else changed it; what they added is kept and
    // what cannot be read is backed up first.
    void changesMadeByOthersAreMergedOrKept() {
        const ConfigStore store(folder(), m_clock);
        SettingsWriter writer(store);
        // The file is there before this store's first save, so that save must pick up the unknown
        // key while replacing MyName.
        TestFiles::write(path(), R"({"FromWindows": {"Key": "P"}, "MyName": "Old"})");
        writer.save(named("One"));
        writer.waitForIdle();
        QCOMPARE(TestFiles::readObject(path())["FromWindows"].toObject()["Key"].toString(), "P");

        // Nobody touched the file in between, and the unknown key has to survive this save as
        // well.
        writer.save(named("Two"));
        writer.waitForIdle();
        QCOMPARE(TestFiles::readObject(path())["FromWindows"].toObject()["Key"].toString(), "P");

        // Replaces the whole text: FromWindows is dropped and Added appears. The next save must
        // take its unknown keys from this text and not from those it met earlier.
        TestFiles::write(path(), R"({"Added": [1], "MyName": "By hand, longer than before"})");
        writer.save(named("Three"));
        writer.waitForIdle();
        QJsonObject file = TestFiles::readObject(path());
        QCOMPARE(file["Added"], QJsonValue(QJsonArray{1}));
        QVERIFY(!file.contains("FromWindows")); // gone from the file, so gone for good
        QCOMPARE(file["MyName"].toString(), QStringLiteral("Three"));

        // No keys can be recovered from this text, so Added is missing from the next file and the
        // unreadable text is set aside.
        TestFiles::write(path(), "{ not json");
        writer.save(named("Four"));
        writer.waitForIdle();
        file = TestFiles::readObject(path());
        QCOMPARE(file["MyName"].toString(), QStringLiteral("Four"));
        QVERIFY(!file.contains("Added"));
        QCOMPARE(TestFiles::named(folder().path(), "settings.json.unreadable").size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSettingsWriter)
#include "tst_SettingsWriter.moc"
