/*
 * Checks how address book cards become contacts that can be offered for adding. A card first turns
 * into a contact, or into nothing if it has no filled address. The list built from many cards then
 * drops addresses that are already known or repeated, and sorts by name in a given locale. A
 * separate filter narrows such a list by search text. The rules meet in the details: addresses are
 * compared in any case but never trimmed, and equal names must keep their delivery order.
 */
#include "core/contacts/ContactCandidates.h"

#include <QTest>

namespace {

// Leaves the preferred index at its default, with which the first filled address is taken.
AddressCard card(const QString &given, const QString &family, const QStringList &emails,
                 const QString &title = {}, const QString &department = {}) {
    AddressCard c;
    c.givenName = given;
    c.familyName = family;
    c.emails = emails;
    c.title = title;
    c.department = department;
    return c;
}

// Puts name and address into one line per person, so a single comparison covers both as well as
// the order. The two-argument arg() fills both places in one pass, so a percent sign in a name is
// not expanded again.
QStringList describe(const QList<Contact> &people) {
    QStringList lines;
    for (const Contact &p : people)
        lines << QStringLiteral("%1 <%2>").arg(p.name, p.email);
    return lines;
}

} // namespace

// Registers the card as a metatype so that it can be a test table column. The macro has to stand
// outside the namespaces and before the first use.
Q_DECLARE_METATYPE(AddressCard)

class TestContactCandidates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cardBecomesPerson_data() {
        QTest::addColumn<AddressCard>("card");
        QTest::addColumn<QString>("name"); // empty: not offered
        QTest::addColumn<QString>("email");

        QTest::newRow("given and family")
            << card("Ann", "Lee", {"ann@x.org", "ann@home.org"}) << "Ann Lee"
            << "ann@x.org";
        QTest::newRow("given only") << card("Ann", "", {"ann@x.org"}) << "Ann"
                                    << "ann@x.org";
        QTest::newRow("family only") << card("", "Lee", {"lee@x.org"}) << "Lee"
                                     << "lee@x.org";
        // The address stands in for the name, so an offered person always has something to show.
        QTest::newRow("no names: the address") << card("", "", {"desk@x.org"}) << "desk@x.org"
                                               << "desk@x.org";
        QTest::newRow("no address") << card("Ann", "Lee", {}) << ""
                                    << "";
        // Empty entries are passed over; the card is refused only when no filled address remains,
        // as in the next row.
        QTest::newRow("first address empty: the next filled one")
            << card("Ann", "Lee", {"", "ann@x.org"}) << "Ann Lee"
            << "ann@x.org";
        QTest::newRow("only empty addresses") << card("Ann", "Lee", {"", ""}) << ""
                                              << "";
        AddressCard preferred = card("Ann", "Lee", {"ann@home.org", "", "ann@x.org"});
        preferred.preferred = 2;
        QTest::newRow("the preferred address") << preferred << "Ann Lee"
                                               << "ann@x.org";
        // Index 1 is the empty string, so the choice falls back to the first filled address. Rows
        // store a copy of the card, so changing it here does not alter the row above.
        preferred.preferred = 1;
        QTest::newRow("preferred but empty: the first filled one") << preferred << "Ann Lee"
                                                                   << "ann@home.org";
        // The list has three entries, so 7 lies past its end. The index must be checked before
        // use, and the fallback is the same as for an empty entry.
        preferred.preferred = 7;
        QTest::newRow("preference out of range") << preferred << "Ann Lee"
                                                 << "ann@home.org";
    }

    void cardBecomesPerson() {
        QFETCH(AddressCard, card);
        QFETCH(QString, name);
        QFETCH(QString, email);
        const std::optional<Contact> person = card.toContact();
        // An empty expected name doubles as "no contact", which works because an offered contact
        // never has an empty name.
        QCOMPARE(bool(person), !name.isEmpty());
        // Rows without a contact end here, as reading through an empty optional is undefined.
        if (!person)
            return;
        QCOMPARE(person->name, name);
        QCOMPARE(person->email, email);
        QVERIFY(!person->info); // no title or department given: no details at all
        QVERIFY(!person->note && !person->external && !person->hideDefaults);
    }

    void titleAndDepartmentGoIntoDetails() {
        const Contact p = *card("Ann", "Lee", {"ann@x.org"}, "Nurse", "Ward 3").toContact();
        QCOMPARE(p.field("title"), QStringLiteral("Nurse"));
        QCOMPARE(p.field("department"), QStringLiteral("Ward 3"));
        // Compares the whole map, not just one field: an entry for the empty title would go
        // unnoticed through field() but makes this comparison fail.
        const Contact q = *card("Bo", "", {"bo@x.org"}, "", "Ward 3").toContact();
        QCOMPARE(q.info, std::optional<InfoMap>(InfoMap{{"department", "Ward 3"}}));
    }

    void dropsKnownAndRepeatedAddresses() {
        const QList<AddressCard> cards{
            card("Ann", "Lee", {"Ann@X.org"}),  // configured already, other capitals
            card("Cy", "First", {"cy@x.org"}),  // first of two cards with one address
            card("Cy", "Second", {"CY@x.ORG"}), // dropped: the first card won
            card("Di", "", {"", "di@x.org"}),   // first address empty: offered under the second
            card("Ed", "", {"ed@x.org"}),
            card("Ann", "Lee", {" ann@x.org"}), // a leading space makes another address
        };
        const QSet<QString> existing =
            ContactCandidates::addressesOf({Contact("Ann Lee", "ann@x.ORG")});
        // Of six cards, two are dropped: the configured one and the second Cy. The Ann with a
        // leading space was delivered last but comes first, since the result is sorted by name.
        QCOMPARE(describe(ContactCandidates::fromCards(cards, existing, QLocale::c())),
                 QStringList({"Ann Lee < ann@x.org>", "Cy First <cy@x.org>", "Di <di@x.org>",
                              "Ed <ed@x.org>"}));
    }

    // The locale decides where accented letters go. English treats Å as a kind of A, so "Åsa"
    // follows "adam". The C row needs its case folding: by plain code, "B" (66) would come before
    // "a" (97).
    void sortsByNameInTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("order");
        // Delivery order: zed, Östen, adam, Bert, Åsa, bert (a second Bert, delivered later).
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QStringList{"adam", "Åsa", "Bert", "bert", "Östen", "zed"};
        // Swedish places Å and Ö after Z as letters of their own, so both names follow "zed".
        QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden)
                                 << QStringList{"adam", "Bert", "bert", "zed", "Åsa", "Östen"};
        // By code point, but still ignoring case.
        QTest::newRow("C") << QLocale::c()
                           << QStringList{"adam", "Bert", "bert", "zed", "Åsa", "Östen"};
    }

    void sortsByNameInTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, order);
        // "Bert" and "bert" compare equal when case is ignored, so their order in the result comes
        // from the order of delivery alone.
        const QList<AddressCard> cards{card("zed", "", {"z@x"}),  card("Östen", "", {"o@x"}),
                                       card("adam", "", {"a@x"}), card("Bert", "", {"b1@x"}),
                                       card("Åsa", "", {"aa@x"}), card("bert", "", {"b2@x"})};
        const QList<Contact> sorted = ContactCandidates::fromCards(cards, {}, locale);
        QStringList names;
        for (const Contact &p : sorted)
            names << p.name;
        // A failed QCOMPARE leaves the slot, so the lookup of "Bert" below runs only when the name
        // is known to be in the list.
        QCOMPARE(names, order);
        // Equal names keep the order the address book delivered them in.
        QCOMPARE(sorted[names.indexOf("Bert")].email, QStringLiteral("b1@x"));
    }

    // An unstable sort can keep a short list in order by chance; fifty equal names make a swap
    // much more likely to show.
    void stableForManyEqualNames() {
        QList<AddressCard> cards;
        // Every card gets its own address, or the removal of repeated addresses would leave just
        // one Sam.
        for (int i = 0; i < 50; ++i)
            cards << card("Sam", "", {QStringLiteral("sam%1@x").arg(i)});
        const QList<Contact> sorted = ContactCandidates::fromCards(cards, {}, QLocale::c());
        for (int i = 0; i < 50; ++i)
            QCOMPARE(sorted[i].email, QStringLiteral("sam%1@x").arg(i));
    }

    // The search text may occur anywhere in the name or the address, in any case. An empty text
    // keeps everyone, and matches stay in the order of the list.
    void filtersOverNameAndAddress_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty") << "" << QStringList{"Ann Lee", "Bo Ek", "Cy Day"};
        QTest::newRow("middle of an address") << "HOSPITAL" << QStringList{"Ann Lee", "Cy Day"};
        QTest::newRow("name, any case") << "ek" << QStringList{"Bo Ek"};
        QTest::newRow("nothing") << "zz" << QStringList{};
    }

    void filtersOverNameAndAddress() {
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        const QList<Contact> all{Contact("Ann Lee", "ann@hospital.org"),
                                 Contact("Bo Ek", "bo@clinic.org"),
                                 Contact("Cy Day", "cy@Hospital.org")};
        QStringList names;
        for (const Contact &p : ContactCandidates::filtered(all, search))
            names << p.name;
        QCOMPARE(names, shown);
    }

    // Matching case only for ASCII letters would miss É and Ø. The search also runs across the
    // space between the two names, so it is matched as one piece of text, not word by word.
    void filterFindsAccentedNamesInAnyCase() {
        const QList<Contact> all{Contact("Élise Ørsted", "e@x.org"), Contact("Bo", "b@x.org")};
        QCOMPARE(ContactCandidates::filtered(all, "élise ø").size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestContactCandidates)
#include "tst_ContactCandidates.moc"
