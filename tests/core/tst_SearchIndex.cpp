/*
 * Builds a small list of contacts, indexes it and compares the names a query brings back with
 * those expected. The tests go through one helper, search(), which makes a new notes store and a
 * new index for each query, so nothing indexed for one query reaches the next. Only
 * caseVariantsFoldAlike leaves the helper out and asks an index for folded text directly, with no
 * contacts at all. The notes store opens the same temporary folder each time, which is why the
 * helper takes back any note it wrote.
 */
#include "core/config/AppConfig.h"
#include "core/notes/NotesStore.h"
#include "core/pager/SearchIndex.h"
#include "platform/fake/FixedClock.h"

#include <QTemporaryDir>
#include <QTest>

// How the search compares texts: full case folding, canonical equivalence and the locale's
// letters, over the flat index.
class TestSearchIndex : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    FixedClock m_clock;

    // Returns the names in the order the index gives its targets. A note is filed under the first
    // person's address, so people must not be empty when one is passed.
    QStringList search(const QLocale &locale, const QList<Contact> &people, const QString &query,
                       const QString &note = {}) {
        AppConfig cfg;
        cfg.contacts = people;
        NotesStore notes(ProgramFolder(m_tmp.path() + QStringLiteral("/Hailstand")), m_clock);
        if (!note.isEmpty())
            notes.set(QStringLiteral("p:") + people.first().email, note);
        // The note has to be in the store before rebuild(), which is handed the store along with
        // the contacts.
        SearchIndex index(locale);
        index.rebuild(cfg, notes);
        QStringList names;
        for (const Target &t : index.filter(query))
            names.append(t.name());
        // The next call opens a store over the same folder, and tests reuse addresses such as a@x,
        // so a note left behind could turn up in another query's result.
        if (!note.isEmpty())
            notes.set(QStringLiteral("p:") + people.first().email, QString());
        return names;
    }

private Q_SLOTS:
    void folding_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("found");
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
        // Sharp s folds to two letters, so the name is compared as "hauptstrasse 5", which holds
        // "strasse".
        QTest::newRow("sharp s by SS") << german << "Hauptstraße 5"
                                       << "STRASSE" << true;
        QTest::newRow("SS by sharp s") << german << "HAUPTSTRASSE"
                                       << "straße" << true;
        QTest::newRow("sharp s by ss in English too") << english << "Straße"
                                                      << "strasse" << true;
        // One character of the name folds to the two letters f and i, so the query matches
        // "finance" although the name itself has no separate f.
        QTest::newRow("ligature") << english << "\uFB01nance"
                                  << "FIN" << true;
        QTest::newRow("precomposed finds decomposed") << english << "Rene\u0301 Roux"
                                                      << "Ren\u00E9" << true;
        QTest::newRow("decomposed finds precomposed") << english << "Ren\u00E9 Roux"
                                                      << "RENE\u0301" << true;
        QTest::newRow("accents still count") << english << "Ren\u00E9 Roux"
                                             << "rene" << false;
        // The name's code points start with R, e, n, e and the accent follows, so a plain
        // comparison of characters would match here. The accent must be joined to its letter
        // before texts are compared.
        QTest::newRow("plain e does not find a decomposed accent") << english << "Rene\u0301"
                                                                   << "rene" << false;
        QTest::newRow("Turkish: dotless I and dotless i") << turkish << "DIYARBAKIR"
                                                          << "d\u0131yarbak\u0131r" << true;
        QTest::newRow("Turkish: I is not i") << turkish << "DIYARBAKIR"
                                             << "diyarbakir" << false;
        QTest::newRow("Turkish: dotted capital I and i") << turkish << "\u0130zmir ofisi"
                                                         << "izmir" << true;
        QTest::newRow("Turkish: i is not dotless") << turkish << "\u0130zmir"
                                                   << "\u0131zmir" << false;
        QTest::newRow("elsewhere I is i") << english << "DIYARBAKIR"
                                          << "diyarbakir" << true;
        QTest::newRow("Greek capitals") << english << "\u039F\u0394\u03A5\u03A3\u03A3\u0395\u0391"
                                        << "\u03BF\u03B4\u03C5\u03C3\u03C3" << true;
        // This character takes two UTF-16 units in a QString, and the query runs on past it into
        // the next word.
        QTest::newRow("beyond the first plane") << english << "\U0001F600 Smile"
                                                << "\U0001F600 s" << true;
    }
    void folding() {
        QFETCH(QLocale, locale);
        QFETCH(QString, name);
        QFETCH(QString, query);
        QFETCH(bool, found);
        const QStringList names = search(locale, {Contact(name, QStringLiteral("a@x"))}, query);
        // There is one contact, so the result can only hold one name or none.
        QCOMPARE(names.size(), found ? 1 : 0);
    }

    void caseVariantsFoldAlike() {
        // Every letter up to the end of the Latin blocks, and a few beyond, folds as its capital
        // and its small form do, in either locale, however the three are written; the dotted
        // and dotless i are the locale's business (above).
        for (const QLocale &locale : {QLocale(QLocale::English), QLocale(QLocale::Turkish)}) {
            // Folding depends on the locale given here, so the index needs no rebuild() for this
            // test.
            const SearchIndex index(locale);
            QList<char32_t> codes;
            // The range also takes in signs without case, such as the brackets after Z; they must
            // come through unchanged by case as well.
            for (char32_t c = 0x41; c < 0x250; ++c) {
                if (c != u'I' && c != u'i' && c != 0x130 && c != 0x131)
                    codes.append(c);
            }
            // Capital and final sigma, capital sharp s, the fi ligature and a capital beyond the
            // first plane: letters whose case forms differ in length, number or plane.
            codes << 0x3a3 << 0x3c2 << 0x1e9e << 0xfb01 << 0x10400;
            for (const char32_t c : codes) {
                const QString letter = QString::fromUcs4(&c, 1);
                const QByteArray folded = index.folded(letter);
                // The capital form may be longer than the letter: sharp s becomes "SS", and both
                // must fold to the same bytes.
                QCOMPARE(index.folded(locale.toUpper(letter)), folded);
                QCOMPARE(index.folded(locale.toLower(letter)), folded);
                QCOMPARE(index.folded(letter.normalized(QString::NormalizationForm_D)), folded);
            }
        }
    }

    void everyTextOnItsOwn() {
        // A query never runs from the end of one text into the next, however the texts end.
        const QLocale english(QLocale::English);
        // The texts are picked so that their joins would spell a query: the first name ends in an
        // accented E before the address b@x, and an address ending in x comes before the name Bob.
        const QList<Contact> people{Contact(QStringLiteral("Ann \u00C9"), QStringLiteral("b@x")),
                                    Contact(QStringLiteral("Bob"), QStringLiteral("c@x"))};
        QCOMPARE(search(english, people, QStringLiteral("\u00E9b")), QStringList());
        QCOMPARE(search(english, people, QStringLiteral("xbob")), QStringList());
        // A query equal to one whole text is still found, so the two misses above come from the
        // border between texts.
        QCOMPARE(search(english, people, QStringLiteral("b@x")), QStringList({"Ann \u00C9"}));
    }

    // People who share one details map are all found by its title and department, in their
    // order; a title taken from the note stays that person's own.
    void sharedDetails() {
        const QLocale english(QLocale::English);
        const InfoMap lead{{"department", "Ops"}, {"title", "Lead"}};
        const InfoMap opsOnly{{"department", "Ops"}};
        QList<Contact> people;
        const auto add = [&](const char *name, const InfoMap &info, const char *note = nullptr) {
            Contact c(QString::fromUtf8(name), QString::fromUtf8(name) + QStringLiteral("@x"));
            c.info = info;
            if (note)
                c.note = QString::fromUtf8(note);
            people.append(c);
        };
        // The two maps alternate, Ann and Bob on one, Cy and Di on the other, so results listed
        // map by map would come out in the wrong order.
        add("Ann", lead);
        add("Cy", opsOnly, "Night owl");
        add("Bob", lead, "Chief");
        add("Di", opsOnly);
        // Without this the test could pass on separate copies of the map and say nothing about
        // sharing.
        QVERIFY(people[0].info->identity() == people[2].info->identity());
        QCOMPARE(search(english, people, QStringLiteral("LEAD")), QStringList({"Ann", "Bob"}));
        QCOMPARE(search(english, people, QStringLiteral("ops")),
                 QStringList({"Ann", "Cy", "Bob", "Di"}));
        // Cy's map has no title, so the note stands in for it. Di has the same map and must not be
        // found by Cy's note.
        QCOMPARE(search(english, people, QStringLiteral("owl")), QStringList({"Cy"}));
        // Bob's map already has the title Lead, so his note is not taken as one.
        QCOMPARE(search(english, people, QStringLiteral("chief")), QStringList());
        QCOMPARE(search(english, people, QStringLiteral("di")), QStringList({"Di"}));
    }

    void longNote() {
        // A note of a megabyte is searched whole, its end as its start.
        QString note(1 << 20, u'x');
        note.replace(0, 5, QStringLiteral("Start"));
        // Both replacements keep the length, so "END" fills the last three places of the note and
        // nothing follows it.
        note.replace(note.size() - 3, 3, QStringLiteral("END"));
        const QLocale english(QLocale::English);
        const QList<Contact> people{Contact(QStringLiteral("Ann"), QStringLiteral("a@x")),
                                    Contact(QStringLiteral("Bob"), QStringLiteral("b@x"))};
        QCOMPARE(search(english, people, QStringLiteral("end"), note), QStringList({"Ann"}));
        QCOMPARE(search(english, people, QStringLiteral("START"), note), QStringList({"Ann"}));
        QCOMPARE(search(english, people, QStringLiteral("xy"), note), QStringList());
        // The note has no b in it, so Ann stays out and the long text does not hide the person
        // after her.
        QCOMPARE(search(english, people, QStringLiteral("b"), note), QStringList({"Bob"}));
    }
};

QTEST_GUILESS_MAIN(TestSearchIndex)
#include "tst_SearchIndex.moc"
