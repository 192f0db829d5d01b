#include "core/modules/ModuleAddressBookReader.h"

#include <QTemporaryDir>
#include <QTest>

// The address-book service is there, but the settings schemas its client libraries read are
// not where the program looks (XDG_DATA_DIRS without the system's folders): GLib would end the
// program on the first read. The picker hears "unavailable" instead.
class TestEdsWithoutSchemas : public QObject {
    Q_OBJECT

    QTemporaryDir m_empty;

private Q_SLOTS:
    void initTestCase() {
        // Before anything in this process reads a setting: GLib looks for schemas once.
        qputenv("XDG_DATA_DIRS", m_empty.path().toUtf8());
        qunsetenv("GSETTINGS_SCHEMA_DIR");
    }

    void theReaderRefusesInsteadOfEndingTheProgram() {
        const AddressBookResult result = ModuleAddressBookReader(HAILSTAND_EDS_MODULE).readAll();
        QCOMPARE(result.refusal, std::optional(AddressBookRefusal::Unavailable));
        QVERIFY(result.cards.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEdsWithoutSchemas)
#include "tst_EdsWithoutSchemas.moc"
