/*
 * Checks edits to the list of people that change a config in place and return whether anything
 * changed. Each case builds a small config from names, applies one edit, and compares both the
 * returned flag and the resulting config or order.
 */
#include "core/settings/PeopleEdits.h"

#include <QTest>

// The People tab's moves, on their own: where dragged people land.
class TestPeopleEdits : public QObject {
    Q_OBJECT

    static AppConfig named(const QStringList &names) {
        AppConfig cfg;
        for (const QString &name : names)
            cfg.contacts.append(Contact(name, name.toLower() + QStringLiteral("@x.org")));
        return cfg;
    }
    static QStringList names(const AppConfig &cfg) {
        QStringList result;
        for (const Contact &person : cfg.contacts)
            result << person.name;
        return result;
    }

private Q_SLOTS:
    void movesPeopleBeforeTheDropPlace_data() {
        QTest::addColumn<QList<qint64>>("rows");
        QTest::addColumn<qint64>("destination");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("changed");
        // The destination counts places in the list before anything is taken out, so 4 means after
        // the last of four people.
        QTest::newRow("down to the end")
            << QList<qint64>{0} << qint64(4) << QStringList{"B", "C", "D", "A"} << true;
        QTest::newRow("up to the top")
            << QList<qint64>{3} << qint64(0) << QStringList{"D", "A", "B", "C"} << true;
        QTest::newRow("onto itself")
            << QList<qint64>{1} << qint64(1) << QStringList{"A", "B", "C", "D"} << false;
        QTest::newRow("just below itself")
            << QList<qint64>{1} << qint64(2) << QStringList{"A", "B", "C", "D"} << false;
        // The rows arrive unsorted, but list order wins: with A and D lifted out, B stays before
        // place 2, then come A and D, then C.
        QTest::newRow("two, in their order")
            << QList<qint64>{3, 0} << qint64(2) << QStringList{"B", "A", "D", "C"} << true;
        QTest::newRow("out of range ignored")
            << QList<qint64>{7, -1, 2} << qint64(0) << QStringList{"C", "A", "B", "D"} << true;
        QTest::newRow("past the end clamps")
            << QList<qint64>{0} << qint64(99) << QStringList{"B", "C", "D", "A"} << true;
        QTest::newRow("nothing valid")
            << QList<qint64>{9} << qint64(0) << QStringList{"A", "B", "C", "D"} << false;
    }
    void movesPeopleBeforeTheDropPlace() {
        QFETCH(QList<qint64>, rows);
        QFETCH(qint64, destination);
        QFETCH(QStringList, order);
        QFETCH(bool, changed);
        AppConfig cfg = named({"A", "B", "C", "D"});
        // The flag must be false when the order ends up unchanged, even if a valid row was
        // dragged.
        QCOMPARE(PeopleEdits::movePeople(cfg, rows, destination), changed);
        QCOMPARE(names(cfg), order);
    }

    void removingAnOutOfRangePersonChangesNothing() {
        AppConfig cfg = named({"A"});
        // The person is also in a group, and the whole config is compared, so a refused removal
        // that still touched the group would show.
        cfg.groups.append(
            ContactGroup{"Ops", std::nullopt, "group", {"a@x.org"}, std::nullopt, std::nullopt});
        const AppConfig before = cfg;
        QVERIFY(!PeopleEdits::removePerson(cfg, 1));
        QVERIFY(!PeopleEdits::removePerson(cfg, -1));
        QCOMPARE(cfg, before);
    }
};

QTEST_GUILESS_MAIN(TestPeopleEdits)
#include "tst_PeopleEdits.moc"
