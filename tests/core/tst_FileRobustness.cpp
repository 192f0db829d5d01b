/*
 * Writes the same bytes as settings.json and notes.json and loads both through their stores, which
 * must return whatever the bytes are. The bytes come from a shared JSON corpus and from a table of
 * odd inputs. Where acceptance or refusal itself matters, the codec is asked directly, since a
 * load yields a configuration either way.
 */
#include "TestFiles.h"
#include "core/config/ConfigCodec.h"
#include "core/config/ConfigStore.h"
#include "core/notes/NotesStore.h"
#include "platform/fake/FixedClock.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// Whatever bytes the files hold, reading them ends in a configuration (or the defaults) and
// no crash.
class TestFileRobustness : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    FixedClock m_clock;

    // A failed QVERIFY returns from this helper only, so a calling loop goes on to its next file.
    void loadBoth(const QByteArray &bytes) {
        const QString folder = m_tmp.path() + QStringLiteral("/Hailstand");
        TestFiles::write(folder + "/settings.json", bytes);
        TestFiles::write(folder + "/notes.json", bytes);
        const AppConfig config = ConfigStore(ProgramFolder(folder), m_clock).load();
        QVERIFY(!config.defaultActions.isEmpty());
        QVERIFY(config.pasteDelayMs >= 500);
        NotesStore notes(ProgramFolder(folder), m_clock);
        // The result is not checked: the call only has to come back.
        notes.get(QStringLiteral("p:a@x"));
    }

private Q_SLOTS:
    void corpus() {
        const QString dir = TestFiles::corporaDir();
        if (dir.isEmpty())
            QSKIP("shared test corpora not found beside the repository");
        QStringList files;
        for (const char *sub : {"/json-parsing/test_parsing", "/json-parsing/test_transform"}) {
            for (const QString &name : QDir(dir + sub).entryList(QDir::Files))
                files << dir + sub + u'/' + name;
        }
        // Without this floor an empty corpus folder would pass with nothing tested.
        QVERIFY(files.size() > 300);
        for (const QString &path : files) {
            const QByteArray bytes = TestFiles::read(path);
            loadBoth(bytes);
            // Files that must be rejected never decode.
            if (QFileInfo(path).fileName().startsWith(u"n_"))
                QVERIFY2(!ConfigCodec::decode(bytes), qPrintable(path));
        }
    }

    void strangeBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // A parser that recursed for each bracket without a limit could run out of stack here.
        QTest::newRow("deeply nested arrays") << QByteArray(100000, '[') + QByteArray(100000, ']');
        QTest::newRow("deeply nested objects in a field")
            << QByteArray("{\"Contacts\":") + QByteArray(5000, '[') + QByteArray(5000, ']') + "}";
        QByteArray random(64 * 1024, Qt::Uninitialized);
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator gen(42);
        for (char &c : random)
            c = char(gen.bounded(256));
        QTest::newRow("random binary") << random;
        // The length is given because QByteArray would otherwise stop at the NUL, after 13 of the
        // 17 bytes.
        QTest::newRow("nul inside") << QByteArray("{\"MyName\": \"a\0b\"}", 17);
        QTest::newRow("lone surrogate escape") << QByteArray(R"({"MyName": "\ud800"})");
    }
    void strangeBytes() {
        QFETCH(QByteArray, bytes);
        loadBoth(bytes);
    }

    void fiftyMegabytes() {
        // A valid file of 50 MB: one person with a huge note and many people.
        QByteArray big = "{\"Contacts\": [";
        const QByteArray person = R"({"Name": "Some Body", "Email": "some.body@example.org"},)";
        while (big.size() < 50 * 1024 * 1024)
            big += person;
        // JSON allows no comma after the last element.
        big.chop(1);
        big += "]}";
        const std::optional<AppConfig> config = ConfigCodec::decode(big);
        QVERIFY(config);
        // At 56 bytes a record, 50 MB holds about 936,000 of them.
        QVERIFY(config->contacts.size() > 500000);
        // The same bytes cut short are refused as a whole.
        QVERIFY(!ConfigCodec::decode(big.left(big.size() - 3)));
    }
};

QTEST_GUILESS_MAIN(TestFileRobustness)
#include "tst_FileRobustness.moc"
