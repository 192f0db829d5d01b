/*
 * Feeds vCard files as raw bytes to VCardReader and compares the cards that come out. Expected
 * cards are written as one line of text each, which describe() builds from the parsed fields.
 * Later tests follow the cards further, through toContact() with its choice of address and through
 * ContactCandidates, which joins cards of the same person. The last ones read from disk: paths
 * that must be refused, and sample cards that may be installed on the machine.
 */
#include "TestFiles.h"
#include "core/contacts/ContactCandidates.h"
#include "core/contacts/VCardReader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// given | family | emails | title | department
QString describe(const AddressCard &c) {
    return QStringList{c.givenName, c.familyName, c.emails.join(QLatin1Char(',')), c.title,
                       c.department}
        .join(QStringLiteral(" | "));
}

// Keeps the order of the cards, so comparing the lists also checks how many there are and where
// each one stands.
QStringList describe(const QList<AddressCard> &cards) {
    QStringList lines;
    for (const AddressCard &c : cards)
        lines << describe(c);
    return lines;
}

// Works on its own copy of the text. The input must have plain \n line ends, since an existing
// \r\n would turn into \r\r\n.
QByteArray crlf(QByteArray text) {
    return text.replace("\n", "\r\n");
}

// Where a Debian package keeps a set of public sample cards.
const char *const kSampleCardFolders[] = {
    "/usr/libexec/evolution-data-server/installed-tests/vcards",
};

} // namespace

class TestVCardReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsRealWorldCards_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("cards");

        // Byte FC is ü in Windows-1252, and 96 is an en dash there but a control character in
        // ISO-8859-1. The d of "Süd" is written as \x64 because a hex escape takes in every hex
        // digit that follows, and \xFCd would be read as one number. N holds the family name
        // first, and the department is the second part of ORG.
        QTest::newRow("Outlook 2.1, raw Windows-1252 with CHARSET")
            << crlf("BEGIN:VCARD\nVERSION:2.1\n"
                    "N;LANGUAGE=de-de;CHARSET=Windows-1252:M\xFCller;J\xFCrgen\n"
                    "FN;CHARSET=Windows-1252:J\xFCrgen M\xFCller\n"
                    "ORG;CHARSET=Windows-1252:Klinikum S\xFC\x64;Kardiologie\n"
                    "TITLE;CHARSET=Windows-1252:Oberarzt \x96 Station 3\n"
                    "EMAIL;PREF;INTERNET:j.mueller@klinikum.example\n"
                    "X-MS-OL-DEFAULT-POSTAL-ADDRESS:0\nEND:VCARD\n")
            << QStringList{"Jürgen | Müller | j.mueller@klinikum.example | Oberarzt – Station 3 | "
                           "Kardiologie"};
        // A "=" at the end of a line is a soft break: it goes, together with the line end, and
        // "akutmottagning" and "en" become one word. Each =C3=85 is two bytes of UTF-8 for one
        // letter, so the bytes have to be put together before they are decoded.
        QTest::newRow("Android 2.1, quoted-printable UTF-8 with a soft break")
            << crlf("BEGIN:VCARD\nVERSION:2.1\n"
                    "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C3=85str=C3=B6m;Bj=C3=B6rn;;;\n"
                    "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Bj=C3=B6rn =C3=85str=C3=B6m\n"
                    "TITLE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Chef f=C3=B6r akutmottagning=\n"
                    "en vid sjukhuset\n"
                    "EMAIL;WORK:bjorn@sjukhus.example\nEND:VCARD\n")
            << QStringList{"Björn | Åström | bjorn@sjukhus.example | "
                           "Chef för akutmottagningen vid sjukhuset | "};
        // Version 2.1 allows the encoding as a bare word without "ENCODING=". The =E7 is then a
        // single ISO-8859-1 byte, ç, and not the start of a UTF-8 sequence.
        QTest::newRow("2.1, bare QUOTED-PRINTABLE and CHARSET=ISO-8859-1")
            << QByteArray("BEGIN:VCARD\nVERSION:2.1\n"
                          "N;QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Gar=E7on;Fran=E7ois\n"
                          "EMAIL;INTERNET:f@ecole.example\nEND:VCARD\n")
            << QStringList{"François | Garçon | f@ecole.example |  | "};
        // Each card names its own character set, so one file can mix them. In Shift_JIS the second
        // byte of a character may be an ASCII letter, as 63 ("c") is in 93 63, so the text can't
        // be decoded byte by byte.
        QTest::newRow("other named sets: Windows-1250, Shift_JIS")
            << QByteArray("BEGIN:VCARD\nVERSION:2.1\nN;CHARSET=windows-1250:\xA3ukasik;Pawe\xB3\n"
                          "EMAIL:pawel@x.example\nEND:VCARD\n"
                          "BEGIN:VCARD\nVERSION:2.1\nN;CHARSET=SHIFT_JIS:\x93\x63\x92\x86;"
                          "\x91\xBE\x98\x59\n"
                          "EMAIL:taro@x.example\nEND:VCARD\n")
            << QStringList{"Paweł | Łukasik | pawel@x.example |  | ",
                           "太郎 | 田中 | taro@x.example |  | "};
        // The group prefix "item1." is not part of the property name, and both addresses are kept
        // in file order. The X-ABLabel lines that share the prefix leave no trace in the card.
        QTest::newRow("Google 3.0, grouped e-mails, ORG department")
            << crlf("BEGIN:VCARD\nVERSION:3.0\nFN:Priya Natarajan\nN:Natarajan;Priya;;;\n"
                    "item1.EMAIL;TYPE=INTERNET:priya@hospital.example\nitem1.X-ABLabel:Work\n"
                    "item2.EMAIL;TYPE=INTERNET:priya.n@mail.example\nitem2.X-ABLabel:Home\n"
                    "ORG:St Mary's Hospital;Paediatrics\nTITLE:Registrar\n"
                    "CATEGORIES:myContacts\nEND:VCARD\n")
            << QStringList{"Priya | Natarajan | priya@hospital.example,priya.n@mail.example | "
                           "Registrar | Paediatrics"};
        // ORG has to be split before its escapes are undone: "\;" belongs to the company name, and
        // just the plain ";" starts the department. "\n" becomes a real line break in the title.
        // The photo goes over several lines, each continued by a leading space, and must not
        // disturb the fields around it.
        QTest::newRow("Apple 3.0, escapes and a folded photo")
            << QByteArray("BEGIN:VCARD\nVERSION:3.0\nN:O'Brien;Seán;;Dr.;\n"
                          "FN:Dr. Seán O'Brien\nORG:Smith\\, Jones & Co\\;Ltd;Radiology\\, "
                          "Nuclear\n"
                          "TITLE:Head\\, Imaging\\nNight shifts\n"
                          "EMAIL;type=INTERNET;type=WORK;type=pref:sean@sjc.example\n"
                          "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcG\n"
                          " BQgHBwcJCQgKDBQNDAsLDBkSEw8UHRofHh0aHBwgJC4nICIsIxwcKDcpLDAxNDQ0Hyc5\n"
                          " PTgyPC4zNDL/2wBDAQkJCQwLDBgNDRgyIRwhMjIyMjIy==\n"
                          "END:VCARD\n")
            << QStringList{"Seán | O'Brien | sean@sjc.example | Head, Imaging\nNight shifts | "
                           "Radiology, Nuclear"};
        // A line that starts with a space or a tab continues the one before, and that one
        // character is dropped: "Ja" and " ne" give "Jane". This can cut through the middle of a
        // name or an address.
        QTest::newRow("4.0, folded lines, PREF")
            << crlf("BEGIN:VCARD\nVERSION:4.0\nFN:Jane Doe\nN:Doe;Ja\n ne;;;\n"
                    "EMAIL;TYPE=work;PREF=1:jane.doe@very-long-domain-name-of-a-hos\n"
                    "\tpital.example\nEND:VCARD\n")
            << QStringList{
                   "Jane | Doe | jane.doe@very-long-domain-name-of-a-hospital.example |  | "};
        // A new BEGIN closes a card that has no END, and so does the end of the file. Property
        // names work in lower case, and the last card has no VERSION. With FN alone the whole name
        // goes into the given name and the family name stays empty.
        QTest::newRow("FN-only, lower case, LF, missing END between and at the end")
            << QByteArray("begin:vcard\nversion:3.0\nfn:Front Desk\nemail:desk@ward.example\n"
                          "BEGIN:VCARD\nVERSION:3.0\nFN:Night Nurse\nEMAIL:night@ward.example\n"
                          "end:vcard\n"
                          "BEGIN:VCARD\nFN:Porter\nEMAIL;TYPE=work:porter@ward.example\n")
            << QStringList{"Front Desk |  | desk@ward.example |  | ",
                           "Night Nurse |  | night@ward.example |  | ",
                           "Porter |  | porter@ward.example |  | "};
        // The reader reports what the card says: the empty address stays in the list, and a card
        // without an address is still returned. Passing over empty addresses is left to
        // toContact(), as preferredAddress shows.
        QTest::newRow("empty first e-mail and no e-mail kept as read")
            << QByteArray("BEGIN:VCARD\nN:Ek;Bo\nEMAIL:\nEMAIL:bo@x.example\nEND:VCARD\n"
                          "BEGIN:VCARD\nN:Fo;Al\nTEL:123\nEND:VCARD\n")
            << QStringList{"Bo | Ek | ,bo@x.example |  | ", "Al | Fo |  |  | "};
        // C3 AB is valid UTF-8 for ë. A lone EB followed by ";" is not, so it is read as
        // Windows-1252, where EB is ë as well. Both cards stand in one file, so the choice can't
        // be made once for the whole file.
        QTest::newRow("raw 8-bit without CHARSET: UTF-8, else Windows-1252")
            << QByteArray("BEGIN:VCARD\nN:Zo\xC3\xAB;Ana\nEMAIL:a@x\nEND:VCARD\n"
                          "BEGIN:VCARD\nN:Zo\xEB;Ben\nEMAIL:b@x\nEND:VCARD\n")
            << QStringList{"Ana | Zoë | a@x |  | ", "Ben | Zoë | b@x |  | "};
        // The byte order mark and the words after it come before the first BEGIN, and "trailing"
        // after the last END. Neither may end up in a card or hide the first one.
        QTest::newRow("UTF-8 mark, text around the cards")
            << QByteArray("\xEF\xBB\xBFThunderbird export\nBEGIN:VCARD\nVERSION:4.0\n"
                          "N:Kowalska;Łucja;;;\nEMAIL:lucja@x.example\nEND:VCARD\ntrailing\n")
            << QStringList{"Łucja | Kowalska | lucja@x.example |  | "};
        // Bytes without a card give an empty list. That differs from readFile(), which returns no
        // list at all for a file it can't read.
        QTest::newRow("nothing") << QByteArray("not a card at all\n") << QStringList{};
    }

    void readsRealWorldCards() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, cards);
        QCOMPARE(describe(VCardReader::read(file)), cards);
    }

    void readsUtf16Files_data() {
        QTest::addColumn<int>("encoding");
        QTest::newRow("UTF-16LE") << int(QStringConverter::Utf16LE);
        QTest::newRow("UTF-16BE") << int(QStringConverter::Utf16BE);
    }

    void readsUtf16Files() {
        QFETCH(int, encoding);
        // WriteBom puts the byte order mark in front, FF FE for little endian and FE FF for big
        // endian. read() is given nothing but the bytes, so it has to find the encoding in them.
        QStringEncoder encoder(QStringConverter::Encoding(encoding),
                               QStringConverter::Flag::WriteBom);
        // The type is spelled out because encode() returns a helper object that does its work when
        // converted to a QByteArray.
        const QByteArray file = encoder.encode(
            QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Øyen;Åse\r\nEMAIL:ase@x.no\r\n"
                           "END:VCARD\r\n"));
        QCOMPARE(describe(VCardReader::read(file)), QStringList{"Åse | Øyen | ase@x.no |  | "});
    }

    // The address a card is offered under: the one it marks as preferred, in the way of its
    // version, else the first filled one.
    void preferredAddress_data() {
        QTest::addColumn<QByteArray>("emails");
        QTest::addColumn<QString>("address");
        QTest::newRow("2.1 bare PREF")
            << QByteArray("EMAIL;INTERNET:a@x\nEMAIL;PREF;INTERNET:b@x\n") << "b@x";
        QTest::newRow("3.0 TYPE=pref in a list")
            << QByteArray("EMAIL;TYPE=INTERNET,HOME:a@x\nEMAIL;TYPE=INTERNET,WORK,pref:b@x\n")
            << "b@x";
        QTest::newRow("3.0 TYPE=PREF on its own")
            << QByteArray("EMAIL;TYPE=HOME:a@x\nEMAIL;TYPE=WORK;TYPE=PREF:b@x\n") << "b@x";
        // In 4.0 PREF is a rank and 1 is the highest, so b@x with 1 beats c@x with 2 and a@x with
        // 3, wherever they stand in the card.
        QTest::newRow("4.0 the lowest PREF wins")
            << QByteArray("EMAIL;PREF=3:a@x\nEMAIL;PREF=1:b@x\nEMAIL;PREF=2:c@x\n") << "b@x";
        // An address with any rank goes before one without, so a@x loses although it comes first.
        // Between two equal ranks the order in the file decides.
        QTest::newRow("4.0 equal PREF: the first")
            << QByteArray("EMAIL:a@x\nEMAIL;PREF=2:b@x\nEMAIL;PREF=2:c@x\n") << "b@x";
        // The empty address has the best rank but can't be used, and the next one is empty too.
        // That leaves c@x with its rank of 5.
        QTest::newRow("an empty preferred address is passed over")
            << QByteArray("EMAIL;PREF=1:\nEMAIL:\nEMAIL;PREF=5:c@x\n") << "c@x";
        QTest::newRow("none preferred, first empty: the second")
            << QByteArray("EMAIL:\nEMAIL:b@x\n") << "b@x";
        // "high" can't be read as a rank, so the address counts as unmarked and the first filled
        // one, a@x, is taken.
        QTest::newRow("a PREF that is no number is no preference")
            << QByteArray("EMAIL:a@x\nEMAIL;PREF=high:b@x\n") << "a@x";
    }

    // Each row supplies just the EMAIL lines and must end in a line break, or END would run into
    // the last address. The card has no VERSION line, so all three ways of marking a preference
    // must work without one.
    void preferredAddress() {
        QFETCH(QByteArray, emails);
        QFETCH(QString, address);
        const QList<AddressCard> cards =
            VCardReader::read("BEGIN:VCARD\nFN:Ann\n" + emails + "END:VCARD\n");
        QCOMPARE(cards.size(), 1);
        // toContact() returns an optional, so the check has to come before the address is read.
        const std::optional<Contact> person = cards.first().toContact();
        QVERIFY(person);
        QCOMPARE(person->email, address);
    }

    // The last two cards have the same address in different capitals and become one person, so
    // three cards give two people. "Bo Ek" comes before "Desk" although Desk is first in the file,
    // and the merged person has the department, which just one of the two cards names.
    void cardsBecomeCandidates() {
        const QByteArray file = "BEGIN:VCARD\nFN:Desk\nEMAIL:desk@x\nEND:VCARD\n"
                                "BEGIN:VCARD\nN:Ek;Bo\nORG:Acme;Ward 3\nEMAIL:bo@x\nEND:VCARD\n"
                                "BEGIN:VCARD\nN:Ek;Bo\nEMAIL:BO@X\nEND:VCARD\n";
        const QList<Contact> people =
            ContactCandidates::fromCards(VCardReader::read(file), {}, QLocale::c());
        QCOMPARE(people.size(), 2);
        QCOMPARE(people[0].name, QStringLiteral("Bo Ek"));
        QCOMPARE(people[0].field("department"), QStringLiteral("Ward 3"));
        QCOMPARE(people[1].name, QStringLiteral("Desk"));
    }

    void unreadableFileIsAbsent() {
        QVERIFY(!VCardReader::readFile(QStringLiteral("/nonexistent/contacts.vcf")));
        // A folder exists but is not a file with cards, so it has to give no list, as the missing
        // path does.
        QVERIFY(!VCardReader::readFile(QDir::tempPath()));
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("contacts.vcf"));
        // Opening a named pipe for reading normally blocks until something opens it for writing.
        // Nothing does here, so a reader that simply opened the path would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(!VCardReader::readFile(pipe)); // refused at once, never waited on
    }

    // Public sample cards from a Debian package: every card reads, and no name comes out with
    // left-over escapes, encodings or undecodable bytes.
    void publicSampleCards() {
        QStringList files;
        for (const char *folder : kSampleCardFolders) {
            const QDir dir(QString::fromUtf8(folder));
            // Sorting by name gives the same order on each run. A folder that doesn't exist gives
            // an empty list, which leads to the skip below.
            for (const QString &name : dir.entryList({"*.vcf"}, QDir::Files, QDir::Name))
                files << dir.filePath(name);
        }
        if (files.isEmpty())
            QSKIP("No public sample cards installed (Debian package evolution-data-server-tests)");

        // Finds the replacement character that a failed decoding leaves, control characters up to
        // 08, a left-over backslash, and "=" with two hex digits as in quoted-printable. Tab and
        // line break are above 08 and allowed, since a title may hold a line break.
        static const QRegularExpression garbled(
            QStringLiteral("[\\x{FFFD}\\x00-\\x08\\\\]|=[0-9A-F]{2}"));
        QByteArray all;
        int begins = 0;
        for (const QString &path : files) {
            const QByteArray bytes = TestFiles::read(path);
            // The added line break keeps a file without one at its end from running into the BEGIN
            // of the next file.
            all += bytes + '\n';
            // Counts in upper case because "begin:vcard" starts a card as well. The sum is the
            // number of cards that the joined text must give.
            begins += int(bytes.toUpper().count("BEGIN:VCARD"));
            const std::optional<QList<AddressCard>> cards = VCardReader::readFile(path);
            QVERIFY2(cards, qPrintable(path));
            for (const AddressCard &card : *cards) {
                for (const QString &text : {card.givenName, card.familyName, card.title})
                    QVERIFY2(!garbled.match(text).hasMatch(), qPrintable(path + ": " + text));
                // A card need not become a contact, but if it does, the contact must have a name
                // that is more than spaces.
                if (std::optional<Contact> person = card.toContact())
                    QVERIFY2(!person->name.trimmed().isEmpty(), qPrintable(path));
            }
        }
        // All the files one after another read as one file with every card.
        QCOMPARE(VCardReader::read(all).size(), begins);
        // Makes sure that the files really held cards, as the checks above would also pass with
        // none.
        QVERIFY(begins >= 10);
    }
};

QTEST_GUILESS_MAIN(TestVCardReader)
#include "tst_VCardReader.moc"
