/*
 * Reads an address book through a loadable module, first with paths that give no usable module and
 * then with a working fake one. The reader is built with a path and the module is tried at the
 * first readAll(), whose outcome, good or bad, is kept for later calls.
 */
#include "core/modules/ModuleAddressBookReader.h"

#include "ModuleFolder.h"

#include <QRegularExpression>
#include <QTest>
#include <thread>
#include <vector>

// The address book's backend is a module loaded on the first reading. Without a usable module
// the book answers Unavailable, says why in the log, and never crashes.
class TestModuleAddressBookReader : public QObject {
    Q_OBJECT

    ModuleFolder m_dir{QStringLiteral(FAKE_ADDRESS_BOOK_MODULE)};

private Q_SLOTS:
    // A failure here makes QTest skip the other tests, which rely on the files in this folder.
    void initTestCase() { QVERIFY2(m_dir.isReady(), qPrintable(m_dir.failure())); }

    void unusableModuleAnswersUnavailable_data() {
        QTest::addColumn<QString>("path");
        QTest::addRow("missing") << m_dir.filePath("absent.so");
        QTest::addRow("relative path") << QStringLiteral("./module.so");
        QTest::addRow("not a library") << m_dir.filePath("text.so");
        QTest::addRow("no entry point") << QStringLiteral(MODULE_WITHOUT_ENTRY);
    }

    void unusableModuleAnswersUnavailable() {
        QFETCH(QString, path);
        ModuleAddressBookReader reader(path);
        // Has to be set before readAll(); the test also fails if the announced warning does not
        // come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Address book unavailable: .+"));
        AddressBookResult result = reader.readAll();
        QCOMPARE(result.refusal, std::optional(AddressBookRefusal::Unavailable));
        QVERIFY(result.cards.isEmpty());

        // Tried once: asking again answers the same without another attempt.
        QTest::failOnWarning(QRegularExpression(".*"));
        result = reader.readAll();
        QCOMPARE(result.refusal, std::optional(AddressBookRefusal::Unavailable));
    }

    void loadsOnceWhenAskedFromManyThreads() {
        ModuleAddressBookReader reader(QStringLiteral(FAKE_ADDRESS_BOOK_MODULE));
        // Sized before the threads start and not resized afterwards, so the reference each thread
        // writes through stays valid and no two threads share an element.
        std::vector<AddressBookResult> results(8);
        std::vector<std::thread> threads;
        for (AddressBookResult &result : results)
            threads.emplace_back([&reader, &result] { result = reader.readAll(); });
        // Joined before the first check, because a failing QVERIFY returns at once and destroying
        // a joinable std::thread ends the program.
        for (std::thread &thread : threads)
            thread.join();
        for (const AddressBookResult &result : results) {
            QVERIFY(!result.refusal);
            QCOMPARE(result.cards.size(), 1);
            QCOMPARE(result.cards.first().emails, QStringList{"mod@corp.example"});
            QCOMPARE(result.cards.first().title, QStringLiteral("1")); // one reader made
        }
    }
};

QTEST_GUILESS_MAIN(TestModuleAddressBookReader)
#include "tst_ModuleAddressBookReader.moc"
