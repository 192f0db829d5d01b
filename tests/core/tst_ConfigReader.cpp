/*
 * Feeds the same bytes to ConfigCodec::decode and DocumentDecoder::decode and requires the same
 * outcome. The tests go through agree, which first compares whether each reader accepts the text
 * and then the records, with action ids blanked on copies. Some tests also hand the lean reader a
 * configuration decoded earlier, which may change where texts are stored but not what they say.
 * Tests of that sharing compare the data pointers of strings as well as their contents.
 */
#include "DocumentDecoder.h"
#include "SettingsGenerator.h"
#include "TestFiles.h"
#include "core/config/ConfigCodec.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

// The lean reader against the document-based one it replaced: on generated settings files, on
// the same files damaged at random, and on the JSON parsing corpus placed where settings go,
// both must agree on whether the text reads and on every record it gives (action ids aside:
// they are fresh on every read).
class TestConfigReader : public QObject {
    Q_OBJECT

    static AppConfig withoutIds(AppConfig c) {
        // The parameter is a copy, so blanking ids here leaves the caller's records alone. Actions
        // sit in three places, the defaults, the people and the groups, and an id left in one of
        // them would make equal records differ.
        const auto clear = [](QList<PagerAction> &actions) {
            for (PagerAction &a : actions)
                a.id = QUuid();
        };
        clear(c.defaultActions);
        for (Contact &p : c.contacts) {
            // An absent list is skipped and stays absent, so a reader that gives an empty list in
            // its place still shows up as different.
            if (p.extraActions)
                clear(*p.extraActions);
        }
        for (ContactGroup &g : c.groups) {
            if (g.extraActions)
                clear(*g.extraActions);
        }
        return c;
    }

    // Says where two unequal configurations first differ, looking at people, then groups, then
    // default actions. The final message assumes those are equal and lists texts and numbers only,
    // so a difference in autoSend alone prints equal pairs.
    static QByteArray difference(const AppConfig &a, const AppConfig &b) {
        if (a.contacts != b.contacts) {
            // Only positions that both lists have are compared, so lists of different lengths
            // cause no access past the end.
            for (qsizetype i = 0; i < std::min(a.contacts.size(), b.contacts.size()); ++i) {
                const Contact &x = a.contacts[i];
                const Contact &y = b.contacts[i];
                if (x == y)
                    continue;
                // The first field that differs is named; "flags" stands for whatever is left once
                // the five tested fields are equal.
                const char *field = x.name != y.name                   ? "name"
                                    : x.email != y.email               ? "email"
                                    : x.note != y.note                 ? "note"
                                    : x.info != y.info                 ? "info"
                                    : x.extraActions != y.extraActions ? "actions"
                                                                       : "flags";
                return "person " + QByteArray::number(i) + " " + field;
            }
            // Reached when the shorter list equals the start of the longer one, such as two people
            // against the same two and a third.
            return "people";
        }
        if (a.groups != b.groups)
            return "groups";
        if (a.defaultActions != b.defaultActions)
            return "default actions";
        return "settings " + a.hotkey.toUtf8() + " / " + b.hotkey.toUtf8() + ", " +
               a.myName.toUtf8() + " / " + b.myName.toUtf8() + ", " + a.linkScheme.toUtf8() +
               " / " + b.linkScheme.toUtf8() + ", " + QByteArray::number(a.pasteDelayMs) + " / " +
               QByteArray::number(b.pasteDelayMs) + ", " + QByteArray::number(a.meetingMinutes) +
               " / " + QByteArray::number(b.meetingMinutes);
    }

    // True when both readers agree, also when the lean one is handed records held before to
    // share texts with; says where they differ otherwise.
    static bool agree(const QByteArray &json, QByteArray *why,
                      const std::optional<AppConfig> &held = std::nullopt) {
        // A null pointer tells the reader that there are no earlier records to share texts with.
        const std::optional<AppConfig> lean = ConfigCodec::decode(json, held ? &*held : nullptr);
        const std::optional<AppConfig> reference = DocumentDecoder::decode(json);
        if (lean.has_value() != reference.has_value()) {
            *why = "only " + QByteArray(lean ? "the lean" : "the document") + " reader reads: ";
        } else if (lean && withoutIds(*lean) != withoutIds(*reference)) {
            *why = "the records differ (" + difference(withoutIds(*lean), withoutIds(*reference)) +
                   (held ? ", with records held" : "") + "): ";
        } else {
            // Two refusals also end here, since neither reader then has records to compare. Tests
            // that need readable input must therefore check that themselves.
            return true;
        }
        *why += json.left(300).toPercentEncoding(" {}[]\":,");
        // The piece of input now in why is percent-encoded: a NUL byte shows as %00 instead of
        // ending the C string that QVERIFY2 prints.
        return false;
    }

private Q_SLOTS:
    void generatedFiles() {
        SettingsGenerator generator(20261216);
        // Counts the files that were read. Because agree is also content when both readers refuse,
        // the loop alone would pass if nothing could be read.
        int read = 0;
        std::optional<AppConfig> held; // the file before: other people, some alike
        for (int i = 0; i < 3000; ++i) {
            const QByteArray json = generator.settings();
            QByteArray why;
            QVERIFY2(agree(json, &why), why.constData());
            // In the first round held is still empty, so this repeats the plain check; from then
            // on it holds the latest readable file.
            QVERIFY2(agree(json, &why, held), why.constData());
            // A file that fails to read leaves held as it was, so the next round still has records
            // to share with.
            if (std::optional<AppConfig> config = ConfigCodec::decode(json)) {
                ++read;
                held = std::move(config);
            }
        }
        // Most are valid JSON; numbers beyond a double's range make the rest fail as a whole.
        QVERIFY(read > 2000);
    }

    void damagedFiles() {
        // Generated files cut short, with a byte changed, dropped or doubled.
        SettingsGenerator generator(7);
        // The constant seed gives the same sequence of random numbers on each run, so a failure
        // can be repeated.
        QRandomGenerator random(11);
        for (int i = 0; i < 3000; ++i) {
            QByteArray json = generator.settings();
            // Decoded from the intact text, these records resemble the damaged file closely, which
            // gives the reader many texts to share and some that only nearly match.
            const std::optional<AppConfig> held = ConfigCodec::decode(json); // before the edit
            // bounded gives 0 to size - 1, so the edits below always find a byte at this index.
            // Cutting at 0 leaves an empty text.
            const auto at = qsizetype(random.bounded(int(json.size())));
            // bounded(4) gives 0 to 3, so default stands for 3. Damage need not break the JSON:
            // doubling a digit can turn 12 into 112, which both readers must then read alike.
            switch (random.bounded(4)) {
            case 0:
                json.truncate(at);
                break;
            case 1:
                // All 256 values can come up, including quotes, control characters and bytes that
                // break a UTF-8 sequence.
                json[at] = char(random.bounded(256));
                break;
            case 2:
                json.remove(at, 1);
                break;
            default:
                json.insert(at, json[at]);
                break;
            }
            QByteArray why;
            QVERIFY2(agree(json, &why), why.constData());
            QVERIFY2(agree(json, &why, held), why.constData());
        }
    }

    void corpusInEveryPlace() {
        const QString dir = TestFiles::corporaDir();
        if (dir.isEmpty())
            QSKIP("shared test corpora not found beside the repository");
        // Each corpus text as the file itself and as the value of fields of every type.
        const QList<std::pair<QByteArray, QByteArray>> places{
            {"", ""},
            {"{\"MyName\": ", "}"},
            {"{\"PasteDelayMs\": ", "}"},
            {"{\"AutoSend\": ", "}"},
            {"{\"Contacts\": ", "}"},
            {"{\"Contacts\": [{\"Info\": ", "}]}"},
            {"{\"Groups\": [{\"Members\": ", "}]}"},
            {"{\"DefaultActions\": [{\"Label\": ", "}]}"},
        };
        int files = 0;
        for (const char *sub : {"/json-parsing/test_parsing", "/json-parsing/test_transform"}) {
            for (const QString &name : QDir(dir + sub).entryList(QDir::Files)) {
                const QByteArray text = TestFiles::read(dir + sub + u'/' + name);
                // The text is pasted in without checking it. With [1] the MyName place gives
                // {"MyName": [1]}, valid JSON with a value of the wrong type, which both readers
                // must treat alike.
                for (const auto &[before, after] : places) {
                    QByteArray why;
                    QVERIFY2(agree(before + text + after, &why),
                             qPrintable(name + u' ' + QString::fromUtf8(why)));
                }
                ++files;
            }
        }
        // Listing a folder that does not exist gives no names and no error, so without this count
        // the test could pass having compared nothing.
        QVERIFY(files > 300);
    }

    void nestingLimit_data() {
        QTest::addColumn<int>("depth");
        // The depths lie on both sides of the limit, so a reader that counts one level too many or
        // too few disagrees with the other on one of them.
        for (int depth : {1022, 1023, 1024, 1025})
            QTest::addRow("%d levels", depth) << depth;
    }
    void nestingLimit() {
        // Counting the root object: the deepest nesting the document reader accepts, and one
        // more.
        QFETCH(int, depth);
        // The root object is one level and the arrays are the other depth - 1. The key after them
        // shows whether reading goes on properly once the deep value is closed.
        const QByteArray json = "{\"Contacts\":" + QByteArray(depth - 1, '[') +
                                QByteArray(depth - 1, ']') + ",\"MyName\":\"A\"}";
        QByteArray why;
        QVERIFY2(agree(json, &why), why.constData());
        // The same depth made of objects under another key: a depth of 3 gives
        // {"X":{"a":{"a":1}}}. replace does not look again at the braces it has just put in.
        QVERIFY(agree("{\"X\":" + QByteArray(depth - 1, '{').replace("{", "{\"a\":") + "1" +
                          QByteArray(depth - 1, '}') + "}",
                      &why));
    }

    void duplicateKeys_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("title");
        QTest::newRow("address twice")
            << QByteArray(R"({"Contacts": [{"Email": "old@x", "Email": "new@x"}]})") << "new@x"
            << "";
        QTest::newRow("same key spelled with an escape")
            << QByteArray(R"({"Contacts": [{"Email": "old@x", "\u0045mail": "new@x"}]})") << "new@x"
            << "";
        // The later list replaces the earlier one as a whole: the result is one person, b@x, not
        // two.
        QTest::newRow("people twice")
            << QByteArray(R"({"Contacts": [{"Email": "a@x"}], "Contacts": [{"Email": "b@x"}]})")
            << "b@x"
            << "";
        QTest::newRow("detail twice")
            << QByteArray(
                   R"({"Contacts": [{"Email": "a@x", "Info": {"title": "A", "title": "B"}}]})")
            << "a@x"
            << "B";
    }
    void duplicateKeys() {
        // The last of several equal keys counts, as with every reader this program has had:
        // an upgrade never gives a person another address.
        QFETCH(QByteArray, json);
        QFETCH(QString, email);
        QFETCH(QString, title);
        const std::optional<AppConfig> config = ConfigCodec::decode(json);
        // Must come before the lines below, which dereference the optional.
        QVERIFY(config);
        QCOMPARE(config->contacts.size(), 1);
        QCOMPARE(config->contacts[0].email, email);
        // Rows without a title expect an empty text; QString treats null and empty as equal, so
        // either answer passes.
        QCOMPARE(config->contacts[0].field(QStringLiteral("title")), title);
        QByteArray why;
        QVERIFY2(agree(json, &why), why.constData());
    }

    // Details that repeat from person to person are held once; spelled with escapes, or
    // differently, they are read as they are.
    void repeatedDetailsAreHeldOnce() {
        const std::optional<AppConfig> config = ConfigCodec::decode(R"({"Contacts": [
            {"Email": "a@x", "Info": {"department": "Ops", "title": "Lead"}},
            {"Email": "b@x", "Info": {"department": "Ops", "title": "Le\u0061d"}},
            {"Email": "c@x", "Info": {"depart\u006dent": "Ops ", "title": "Lead"}}]})");
        QVERIFY(config);
        // Entries are counted in the order of the map: 0 is the department, 1 the title.
        const auto detail = [&](int person, int entry) {
            auto it = config->contacts[person].info->cbegin();
            std::advance(it, entry);
            // The pair holds copies, but a copied QString shares its characters with the original.
            // Equal constData pointers therefore still show that two people hold one text.
            return std::make_pair(it.key(), it.value());
        };
        QCOMPARE(detail(1, 0), detail(0, 0));
        QVERIFY(detail(1, 0).second.constData() == detail(0, 0).second.constData());
        QVERIFY(detail(1, 0).first.constData() == detail(0, 0).first.constData());
        QCOMPARE(detail(1, 1).second, QStringLiteral("Lead")); // escaped: read on its own
        // The key is found in its unescaped form, and the trailing space keeps "Ops " from being
        // taken for "Ops".
        QCOMPARE(detail(2, 0),
                 std::make_pair(QStringLiteral("department"), QStringLiteral("Ops ")));
        // The third person's title is still shared with the first, although the department before
        // it was written differently.
        QVERIFY(detail(2, 1).second.constData() == detail(0, 1).second.constData());
        QByteArray why;
        QVERIFY2(agree(R"({"Contacts": [{"Info": {"a": "x"}}, {"Info": {"a": "x"}}]})", &why),
                 why.constData());
    }

    // After an edit, whatever of a person is unchanged is shared with the records held, wherever
    // the person now stands and however the text is written; what changed is read anew.
    void unchangedTextsAreSharedWithTheRecordsHeld_data() {
        QTest::addColumn<QByteArray>("people");
        const QByteArray a = R"({"Email": "a@x", "Info": {"title": "Lead"}, "Name": "Ann",
                                 "Note": "Calls only"})";
        const QByteArray b = R"({"Email": "b@x", "Info": {"title": "Lead"}, "Name": "Bo"})";
        const QByteArray c = R"({"Email": "c@x", "Info": {"title": "Chief"}, "Name": "Zoë"})";
        QTest::newRow("unchanged") << a + "," + b + "," + c;
        // b is const and replace edits in place, so the change is made on a copy.
        QTest::newRow("renamed") << a + "," + QByteArray(b).replace("Bo", "Bea") + "," + c;
        QTest::newRow("added in front")
            << R"({"Email": "d@x", "Name": "Di"},)" + a + "," + b + "," + c;
        QTest::newRow("removed") << b + "," + c;
        QTest::newRow("reordered") << c + "," + a + "," + b;
        // No held record has the address bb@x, so the test finds no counterpart for this person
        // and checks sharing on the other two.
        QTest::newRow("address changed")
            << a + "," + QByteArray(b).replace("b@x", "bb@x") + "," + c;
        // The name comes before the address here, so sharing must not depend on the order of the
        // keys.
        QTest::newRow("name first, escaped")
            << R"({"Name": "Ann", "Email": "a@x", "Note": "Calls only",
                   "Info": {"title": "Lead"}},)" +
                   b + "," + c;
    }

    void unchangedTextsAreSharedWithTheRecordsHeld() {
        QFETCH(QByteArray, people);
        const QByteArray before = R"({"Contacts": [
            {"Email": "a@x", "Info": {"title": "Lead"}, "Name": "Ann", "Note": "Calls only"},
            {"Email": "b@x", "Info": {"title": "Lead"}, "Name": "Bo"},
            {"Email": "c@x", "Info": {"title": "Chief"}, "Name": "Zoë"}]})";
        const std::optional<AppConfig> held = ConfigCodec::decode(before);
        QVERIFY(held);
        const QByteArray json = R"({"Contacts": [)" + people + "]}";
        const std::optional<AppConfig> config = ConfigCodec::decode(json, &*held);
        QVERIFY(config);
        QByteArray why;
        QVERIFY2(agree(json, &why, held), why.constData());

        // Equal pointers mean one shared storage; equal contents alone would not prove it.
        const auto same = [](const QString &x, const QString &y) {
            return x.constData() == y.constData();
        };
        int shared = 0;
        for (const Contact &p : config->contacts) {
            const auto q = std::find_if(held->contacts.cbegin(), held->contacts.cend(),
                                        [&](const Contact &h) { return h.email == p.email; });
            // A person who was added or whose address changed has nobody to be compared with.
            if (q == held->contacts.cend())
                continue;
            QVERIFY2(same(p.email, q->email), qPrintable(p.email));
            // Holds in both directions: an equal name must be shared, and a changed one must not
            // be.
            QCOMPARE(same(p.name, q->name), p.name == q->name);
            // The checks for a note come first, so an absent one is never dereferenced. For Bo,
            // who has none, both sides are false; for Ann both are true.
            QCOMPARE(p.note && q->note && same(*p.note, *q->note), p.note && p.note == q->note);
            // Two maps with equal contents would keep their keys at different addresses. Whoever
            // gets this far has one detail, so cbegin points at an entry.
            QVERIFY(&p.info->cbegin().key() == &q->info->cbegin().key()); // one map
            shared += p.name == q->name;
        }
        // Each row leaves at least two people with both address and name unchanged, so a smaller
        // count means that the loop found too few counterparts.
        QVERIFY(shared >= 2);
    }
};

QTEST_GUILESS_MAIN(TestConfigReader)
#include "tst_ConfigReader.moc"
