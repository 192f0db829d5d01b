/*
 * Checks the rules by which a contact turns its stored fields into shown text and lookup keys:
 * detail fields, subtitle, initials, first name, id and email test. Table-driven tests come in
 * pairs, where the method ending in _data fills rows and QtTest runs the slot of the same name
 * once per row. The details map and the note are optional, and much of the code turns on absent
 * differing from blank. The last test moves up to AppConfig, where contacts are found by address
 * and group members are resolved to contacts.
 */
#include "core/config/AppConfig.h"
#include "core/config/ConfigCodec.h"

#include <QTest>

// Leaves the details, the note and the flags unset, so a test starts from a contact without
// optional data and adds just what it studies.
static Contact person(const QString &name, const QString &email = QString()) {
    Contact c;
    c.name = name;
    c.email = email;
    return c;
}

class TestContact : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows fix the lookup order: the details map first, with the key matched in any case and
    // the value trimmed, then the note, but only for the exact key "title". If neither gives text,
    // the result is an empty string.
    void field_data() {
        QTest::addColumn<QVariant>("info"); // InfoMap, or invalid for absent
        QTest::addColumn<QVariant>("note"); // QString, or invalid for absent
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QVariant none;
        // Wraps the map in a QVariant so that one column can hold either a map or an invalid
        // variant; an empty map could not stand for an absent one.
        const auto info = [](std::initializer_list<std::pair<QString, QString>> l) {
            return QVariant::fromValue(InfoMap(l));
        };
        QTest::newRow("key in another case, trimmed")
            << info({{"Title", "  Boss\t"}}) << none << "title"
            << "Boss";
        QTest::newRow("asked in capitals") << info({{"department", "Ops"}}) << none << "DEPARTMENT"
                                           << "Ops";
        // Three spaces trim to nothing, so the title counts as missing. The note is then returned
        // with its own spaces, since only map values are trimmed.
        QTest::newRow("blank title falls back to note, untrimmed")
            << info({{"title", "   "}}) << QVariant(" Lead ") << "title"
            << " Lead ";
        QTest::newRow("no info, note as title") << none << QVariant("Lead") << "title"
                                                << "Lead";
        // Map keys are matched in any case, yet the fallback to the note compares the key exactly,
        // so "Title" gets nothing here while "title" gets "Lead" in the row above.
        QTest::newRow("only \"title\" falls back") << none << QVariant("Lead") << "Title"
                                                   << "";
        QTest::newRow("department never falls back") << none << QVariant("Lead") << "department"
                                                     << "";
        // The note is returned untrimmed only if it holds more than spaces and tabs; otherwise the
        // answer is empty, not the blanks themselves.
        QTest::newRow("blank note") << none << QVariant(" \t") << "title"
                                    << "";
        // Trimming takes spaces and tabs only. QString::trimmed() would also remove the newline
        // and fail this row.
        QTest::newRow("line breaks are not trimmed")
            << info({{"title", "\nBoss"}}) << none << "title"
            << "\nBoss";
        QTest::newRow("nothing") << none << none << "title"
                                 << "";
    }
    void field() {
        QFETCH(QVariant, info);
        QFETCH(QVariant, note);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        Contact c = person("A");
        // Assigned only when the row has a value, so the optional member stays empty in the
        // "absent" rows instead of holding an empty map.
        if (info.isValid())
            c.info = info.value<InfoMap>();
        if (note.isValid())
            c.note = note.toString();
        QCOMPARE(c.field(key), expected);
    }

    void setField() {
        Contact c = person("A");
        c.info = InfoMap{{"title", "Boss"}};
        // An empty value removes the entry, found here under another spelling of the key. As it
        // was the last one, the map itself becomes absent, and the JSON then has no "Info" key.
        c.setField("Title", "");
        QVERIFY(!c.info);
        QVERIFY(!ConfigCodec::toJson(c).contains("Info"));

        // The map can hold keys that differ only in case. Setting "Title" replaces both "TITLE"
        // and "title" with one entry in the caller's spelling, and the value keeps its spaces
        // because trimming happens on reading.
        c.info = InfoMap{{"TITLE", "x"}, {"title", "y"}, {"department", "Ops"}};
        c.setField("Title", " Chief ");
        QCOMPARE(*c.info, (InfoMap{{"Title", " Chief "}, {"department", "Ops"}}));
    }

    // People read alike share one details map: changing one person's, or a copy of it, leaves
    // the others' as they were.
    void sharedDetailsChangeApart() {
        Contact a = person("A");
        a.info = InfoMap{{"department", "Ops"}, {"title", "Lead"}};
        Contact b = a;
        b.setField("title", "Chief");
        QCOMPARE(a.field("title"), QStringLiteral("Lead"));
        QCOMPARE(b.field("title"), QStringLiteral("Chief"));

        // Changes the map directly, without going through setField(), to show that the map's own
        // insert, remove and erase also leave the other holder alone.
        InfoMap copy = *a.info;
        copy.insert("title", "X");
        // remove() returns how many entries went: 1 the first time, 0 once the key is gone.
        QCOMPARE(copy.remove("department"), 1);
        QCOMPARE(copy.remove("department"), 0);
        QCOMPARE(copy.keys(), QStringList{"title"});
        // Equality does not depend on the order in which the entries were written: this list names
        // title first, while the map was built with department first.
        QCOMPARE(*a.info, (InfoMap{{"title", "Lead"}, {"department", "Ops"}}));
        copy.erase(copy.cbegin());
        QVERIFY(copy.isEmpty() && copy == InfoMap());
    }

    // The address is trimmed of spaces and tabs first. What remains needs an at sign with text on
    // both sides and no space inside.
    void hasEmail_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no at sign") << "ann.example.org" << false;
        QTest::newRow("begins with at") << "@example.org" << false;
        QTest::newRow("ends with at") << "ann@" << false;
        QTest::newRow("space inside") << "ann lee@example.org" << false;
        // Shows why trimming must come first: untrimmed, the at sign has characters on both sides,
        // but trimmed it is all that is left.
        QTest::newRow("only spaces around at") << "  @  " << false;
        QTest::newRow("plain") << "ann@example.org" << true;
        QTest::newRow("spaces and tabs around") << " \tann@example.org  " << true;
        QTest::newRow("plus sign") << "ann+pager@example.org" << true;
    }
    void hasEmail() {
        QFETCH(QString, email);
        QFETCH(bool, expected);
        QCOMPARE(person("A", email).hasEmail(), expected);
    }

    // The title is preferred to the department, and "External" goes in front, joined by a middle
    // dot only when there is something to join.
    void subtitle_data() {
        QTest::addColumn<bool>("external");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("expected");
        QTest::newRow("external with title") << true << "Boss"
                                             << "Ops" << QString::fromUtf8("External · Boss");
        QTest::newRow("external alone") << true << ""
                                        << ""
                                        << "External";
        QTest::newRow("department alone") << false << ""
                                          << "Ops"
                                          << "Ops";
        QTest::newRow("title wins") << false << "Boss"
                                    << "Ops"
                                    << "Boss";
        QTest::newRow("nothing") << false << ""
                                 << ""
                                 << "";
    }
    void subtitle() {
        QFETCH(bool, external);
        QFETCH(QString, title);
        QFETCH(QString, department);
        QFETCH(QString, expected);
        Contact c(QStringLiteral("A"), QStringLiteral("a@x"), title, department);
        // The flag is set only in the external rows. In the others it stays absent, which must
        // read the same as not external.
        if (external)
            c.external = true;
        QCOMPARE(c.subtitle(), expected);
    }

    // Initials are the first character of the first word and of the last word, in capitals. A
    // single word gives one, and a name without words gives "?".
    void initials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one word") << "ann"
                                  << "A";
        QTest::newRow("two words") << "ann lee"
                                   << "AL";
        QTest::newRow("three words") << "Ann Marie Lee"
                                     << "AL";
        QTest::newRow("extra spaces") << "  ann   lee "
                                      << "AL";
        QTest::newRow("empty") << ""
                               << "?";
        QTest::newRow("all spaces") << "   "
                                    << "?";
        QTest::newRow("accented") << QString::fromUtf8("élodie ørsted") << QString::fromUtf8("ÉØ");
        // The letter is written as "e" plus a combining accent, two code points that show as one
        // character. Cutting after the first QChar would lose the accent, and the expected text
        // keeps the two-part form.
        QTest::newRow("decomposed accent")
            << QString::fromUtf8("e\u0301lan") << QString::fromUtf8("E\u0301");
        // This emoji takes two QChars in UTF-16, so taking one would leave half a surrogate pair.
        QTest::newRow("emoji") << QString::fromUtf8("😀 smile") << QString::fromUtf8("😀S");
        // A flag is two code points and the family below is several joined by zero-width joiners.
        // Both must come out whole, so the cut has to follow visible characters, not code points.
        QTest::newRow("flag emoji") << QString::fromUtf8("🇩🇪 team") << QString::fromUtf8("🇩🇪T");
        QTest::newRow("family emoji") << QString::fromUtf8("👨‍👩‍👧 home")
                                      << QString::fromUtf8("👨‍👩‍👧H");
        QTest::newRow("CJK") << QString::fromUtf8("山田 太郎") << QString::fromUtf8("山太");
    }
    void initials() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(person(name).initials(), expected);
    }

    // Leading spaces are skipped and the name is cut at the next space. Without a word to find,
    // the name comes back unchanged, as the all-spaces row shows.
    void firstName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two words") << "Ann Lee"
                                   << "Ann";
        QTest::newRow("leading spaces") << "  Ann Lee"
                                        << "Ann";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("all spaces kept as is") << "  "
                                               << "  ";
        QTest::newRow("tab is not a separator") << "Ann\tLee"
                                                << "Ann\tLee";
    }
    void firstName() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(person(name).firstName(), expected);
    }

    // The constructor takes title and department, and a null string or nullopt adds no entry. With
    // neither given, the details map must stay absent rather than become an empty map.
    void initialiser() {
        const Contact none(QStringLiteral("A"), QStringLiteral("a@x"), QString(), std::nullopt);
        QVERIFY(!none.info);
        QVERIFY(!none.note && !none.external && !none.hideDefaults && !none.extraActions);
        const Contact both(QStringLiteral("A"), QStringLiteral("a@x"), QStringLiteral("Boss"),
                           QStringLiteral("Ops"));
        QCOMPARE(*both.info, (InfoMap{{"title", "Boss"}, {"department", "Ops"}}));
    }

    // Ids are lower-cased but not trimmed, so the spaces around the address remain part of the id.
    // The "g:" prefix marks ids made from a group name.
    void identities() {
        QCOMPARE(person("A", " Ann@X.org ").id(), QStringLiteral(" ann@x.org "));
        ContactGroup g;
        g.name = QStringLiteral("Design Team");
        QCOMPARE(g.id(), QStringLiteral("g:design team"));
    }

    void lookups() {
        AppConfig config;
        // B and B2 have the same address apart from case; the lookup returns the earlier one.
        config.contacts = {person("A", "a@x.org"), person("B", "b@x.org"), person("B2", "B@X.ORG")};
        QCOMPARE(config.contact("B@x.Org")->name, QStringLiteral("B"));
        // Lookup ignores case but not spaces, so a leading space is enough to miss.
        QVERIFY(!config.contact(" b@x.org"));
        ContactGroup g;
        // The result follows the group's list, not the order of the contacts. The unknown address
        // is skipped and the repeated one is kept, so four entries give B, A, A.
        g.members = {"B@X.org", "nobody@x.org", "a@x.org", "a@x.org"};
        QStringList names;
        for (const Contact &c : config.members(g))
            names << c.name;
        QCOMPARE(names, QStringList({"B", "A", "A"}));
    }
};

QTEST_GUILESS_MAIN(TestContact)
#include "tst_Contact.moc"
