#include "TestFiles.h"
#include "core/contacts/CsvContactsFile.h"
#include "core/contacts/CsvReader.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// "Name <address> | title | department" for every row that offers a person, in file order.
QStringList people(const CardFile &file) {
    QStringList lines;
    for (const AddressCard &card : file.cards) {
        if (const std::optional<Contact> p = card.toContact())
            lines << QStringLiteral("%1 <%2> | %3 | %4")
                         .arg(p->name, p->email, p->field("title"), p->field("department"));
    }
    return lines;
}

QByteArray crlf(QByteArray text) {
    return text.replace("\n", "\r\n");
}

QByteArray utf8Bom(const QByteArray &text) {
    return "\xEF\xBB\xBF" + text;
}

QByteArray utf16LeBom(const QString &text) {
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

} // namespace

// Contacts exports as the programs that make them write them. Every fixture is written here by
// hand from the programs' documented columns; the columns no import needs are cut short.
class TestCsvContactsFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheExportsOfEachProgram_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");

        // Classic Outlook: every field quoted, CRLF, Windows-1252 without a mark. "Title" is
        // the honorific there; the job title has its own column. An empty first address gives
        // way to the second.
        QTest::newRow("Outlook desktop, Windows-1252")
            << crlf("\"Title\",\"First Name\",\"Middle Name\",\"Last Name\",\"Suffix\","
                    "\"Company\",\"Department\",\"Job Title\",\"Business Street\","
                    "\"E-mail Address\",\"E-mail Type\",\"E-mail Display Name\","
                    "\"E-mail 2 Address\",\"E-mail 2 Type\",\"Notes\"\n"
                    "\"Dr.\",\"J\xFCrgen\",\"\",\"M\xFCller\",\"\",\"Klinikum\",\"Kardiologie\","
                    "\"Oberarzt \x96 Station 3\",\"\",\"j.mueller@klinikum.example\",\"SMTP\","
                    "\"J\xFCrgen M\xFCller (j.mueller@klinikum.example)\",\"\",\"\",\"\"\n"
                    "\"\",\"Ana\",\"\",\"Ruiz\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                    "\"ana@ruiz.example\",\"SMTP\",\"\"\n")
            << QStringList{"Jürgen Müller <j.mueller@klinikum.example> | Oberarzt – Station 3 | "
                           "Kardiologie",
                           "Ana Ruiz <ana@ruiz.example> |  | "};

        // Outlook on the web and the new Outlook: UTF-8 with a mark, LF, quotes only where
        // needed; a quoted note holds a comma, a doubled quote and a line break.
        QTest::newRow("Outlook on the web, UTF-8 with a mark")
            << utf8Bom("First Name,Middle Name,Last Name,Title,Suffix,Nickname,Given Yomi,"
                       "Surname Yomi,E-mail Address,E-mail 2 Address,E-mail 3 Address,Company,"
                       "Department,Job Title,Notes\n"
                       "Zoë,,Park,,,,,,zoe.park@corp.example,zoe@home.example,,Corp,Design,"
                       "Lead Designer,\"Ask about \"\"Atlas\"\", the app,\nnot the maps\"\n"
                       "Łucja,,Nowak,,,,,,,,lucja@corp.example,Corp,,,\n")
            << QStringList{"Zoë Park <zoe.park@corp.example> | Lead Designer | Design",
                           "Łucja Nowak <lucja@corp.example> |  | "};

        // German Outlook: semicolons, and a comma inside a field.
        QTest::newRow("Outlook in German, semicolons, Windows-1252")
            << crlf("\"Anrede\";\"Vorname\";\"Weitere Vornamen\";\"Nachname\";\"Suffix\";"
                    "\"Firma\";\"Abteilung\";\"Position\";\"E-Mail-Adresse\";\"E-Mail-Typ\";"
                    "\"E-Mail: Angezeigter Name\";\"E-Mail 2: Adresse\"\n"
                    "\"Frau\";\"Gr\xE9ta\";\"\";\"Wei\xDF\";\"\";\"Stadtwerke\";\"Netze, Strom\";"
                    "\"Leiterin\";\"greta.weiss@stadtwerke.example\";\"SMTP\";\"\";\"\"\n")
            << QStringList{"Gréta Weiß <greta.weiss@stadtwerke.example> | Leiterin | Netze, Strom"};

        QTest::newRow("Outlook in French, semicolons, UTF-16LE with a mark")
            << utf16LeBom(QStringLiteral(
                   "\"Titre\";\"Prénom\";\"Deuxième prénom\";\"Nom\";\"Suffixe\";\"Société\";"
                   "\"Service\";\"Fonction\";\"Adresse de messagerie\";\"Type de messagerie\";"
                   "\"Nom complet de l'adresse de messagerie\";\"Adresse de messagerie 2\"\r\n"
                   "\"M.\";\"Étienne\";\"\";\"Lefèvre\";\"\";\"Hôpital\";\"Urgences\";"
                   "\"Infirmier\";\"e.lefevre@hopital.example\";\"SMTP\";\"\";\"\"\r\n"))
            << QStringList{"Étienne Lefèvre <e.lefevre@hopital.example> | Infirmier | Urgences"};

        QTest::newRow("Outlook in Spanish, commas, UTF-8")
            << crlf("\"Tratamiento\",\"Nombre\",\"Segundo nombre\",\"Apellidos\",\"Sufijo\","
                    "\"Organización\",\"Departamento\",\"Puesto\","
                    "\"Dirección de correo electrónico\",\"Tipo de correo electrónico\","
                    "\"Mostrar nombre de correo electrónico\","
                    "\"Dirección de correo electrónico 2\"\n"
                    "\"Sra.\",\"María José\",\"\",\"García Núñez\",\"\",\"Ayuntamiento\","
                    "\"Informática\",\"Técnica\",\"\",\"\",\"\",\"mjgarcia@ayto.example\"\n")
            << QStringList{
                   "María José García Núñez <mjgarcia@ayto.example> | Técnica | Informática"};

        // Google Contacts today: several addresses of one label share a field with " ::: ".
        QTest::newRow("Google")
            << QByteArray("First Name,Middle Name,Last Name,Phonetic First Name,Nickname,"
                          "File As,Birthday,Notes,Labels,E-mail 1 - Label,E-mail 1 - Value,"
                          "E-mail 2 - Label,E-mail 2 - Value,Phone 1 - Label,Phone 1 - Value,"
                          "Organization Name,Organization Title,Organization Department\n"
                          "Priya,,Natarajan,,,,,,* myContacts,* Work,"
                          "priya@hospital.example ::: p.n@hospital.example,Home,"
                          "priya@mail.example,Mobile,+44 7700 900000,St Mary's,Registrar,"
                          "Paediatrics\n"
                          ",,,,,,,,* myContacts,,,Work,front.desk@hospital.example,,,,,\n")
            << QStringList{"Priya Natarajan <priya@hospital.example> | Registrar | Paediatrics",
                           "front.desk@hospital.example <front.desk@hospital.example> |  | "};

        // The older Google export numbers its organisations, and has a "Name" of its own.
        QTest::newRow("Google, older export")
            << crlf("Name,Given Name,Additional Name,Family Name,Yomi Name,Nickname,"
                    "Group Membership,E-mail 1 - Type,E-mail 1 - Value,E-mail 2 - Type,"
                    "E-mail 2 - Value,Organization 1 - Type,Organization 1 - Name,"
                    "Organization 1 - Yomi Name,Organization 1 - Title,"
                    "Organization 1 - Department\n"
                    "Tom Baker,Tom,,Baker,,,* My Contacts,* Work,tom@studio.example,,,,Studio,,"
                    "Producer,Drama\n"
                    "Reception,,,,,,* My Contacts,* Other,reception@studio.example,,,,,,,\n")
            << QStringList{"Tom Baker <tom@studio.example> | Producer | Drama",
                           "Reception <reception@studio.example> |  | "};

        // Thunderbird: a display name stands in for missing names; the last line is empty;
        // the second row stops short of the header.
        QTest::newRow("Thunderbird, short rows and a trailing empty line")
            << QByteArray("First Name,Last Name,Display Name,Nickname,Primary Email,"
                          "Secondary Email,Screen Name,Work Phone,Job Title,Department,"
                          "Organization\n"
                          "Ines,Ferreira,Ines Ferreira,,ines@lab.example,,,,Chemist,QA,Lab\n"
                          ",,Night Porter,,,porter@lab.example\n"
                          "\n")
            << QStringList{"Ines Ferreira <ines@lab.example> | Chemist | QA",
                           "Night Porter <porter@lab.example> |  | "};

        // The Entra admin centre's user list: the sign-in name is the address Teams needs. A
        // guest's sign-in name is no address, so their mail is taken; a guest without mail
        // offers nothing.
        QTest::newRow("Entra user list")
            << utf8Bom("userPrincipalName,displayName,surname,mail,givenName,id,userType,"
                       "jobTitle,department,accountEnabled\n"
                       "sam.lee@contoso.example,Sam Lee,Lee,sam.l@contoso-mail.example,Sam,"
                       "8f1c2a4e-0000-4000-8000-000000000001,Member,Engineer,Platform,True\n"
                       "kim_partner.example#EXT#@contoso.onmicrosoft.example,Kim Dale,Dale,"
                       "kim@partner.example,Kim,8f1c2a4e-0000-4000-8000-000000000002,Guest,,,"
                       "True\n"
                       "Ray_elsewhere.example#ext#@contoso.onmicrosoft.example,Ray Guest,,,,"
                       "8f1c2a4e-0000-4000-8000-000000000003,Guest,,,True\n"
                       ",Shared Mailbox,,shared@contoso.example,,"
                       "8f1c2a4e-0000-4000-8000-000000000004,Member,,,False\n"
                       "ops.bot@contoso.example,Ops Bot,,,,"
                       "8f1c2a4e-0000-4000-8000-000000000005,Member,,,True\n")
            << QStringList{"Sam Lee <sam.lee@contoso.example> | Engineer | Platform",
                           "Kim Dale <kim@partner.example> |  | ",
                           "Shared Mailbox <shared@contoso.example> |  | ",
                           "Ops Bot <ops.bot@contoso.example> |  | "};

        // The Microsoft 365 admin centre's export names its columns in words; "Title" is the
        // job title there, as no "Job Title" column says otherwise.
        QTest::newRow("Microsoft 365 admin centre user list")
            << QByteArray("Block credential,City,Country/Region,Department,DirSyncEnabled,"
                          "Display name,First name,Last name,Office,Title,"
                          "User principal name\n"
                          "False,Leeds,United Kingdom,Finance,False,Ada Obi,Ada,Obi,,Controller,"
                          "ada.obi@contoso.example\n")
            << QStringList{"Ada Obi <ada.obi@contoso.example> | Controller | Finance"};

        // Rows longer than the header lose their extra fields; a row of separators only and
        // blank lines in between offer nothing; a quoted empty field is a field.
        QTest::newRow("ragged rows, blank lines, LF and CRLF mixed")
            << QByteArray("\r\nEmail,Name\r\n"
                          "a@x.example,Ann,extra,\"more, still\"\n"
                          "\n"
                          ",\r\n"
                          "\"\"\n"
                          "b@x.example\n")
            << QStringList{"Ann <a@x.example> |  | ", "b@x.example <b@x.example> |  | "};
    }

    void readsTheExportsOfEachProgram() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        const CardFile read = CsvContactsFile::read(file);
        QVERIFY2(read.isRead(), qPrintable(read.failure));
        QCOMPARE(people(read), expected);
    }

    // The table itself: rows cut to the header's width, short rows left short, and the fields
    // of unwanted columns left empty.
    void tableKeepsWhatIsWanted() {
        const QByteArray file = "a,b,c\r\n1,2,3,4\r\n5\r\n\"6\",\"7\"\"\",\"8\r\n9\"";
        const CsvResult all = CsvReader::read(file);
        QVERIFY(all.table);
        QCOMPARE(all.table->header, QStringList({"a", "b", "c"}));
        QCOMPARE(all.table->rows,
                 QList<QStringList>({{"1", "2", "3"}, {"5"}, {"6", "7\"", "8\r\n9"}}));
        const CsvResult some = CsvReader::read(file, [](const QStringList &header) {
            return QList<bool>{header.value(0) == u"a", false, true};
        });
        QVERIFY(some.table);
        QCOMPARE(some.table->header, QStringList({"a", "b", "c"}));
        QCOMPARE(some.table->rows,
                 QList<QStringList>({{"1", "", "3"}, {"5"}, {"6", "", "8\r\n9"}}));
    }

    void separatorIsToldByTheHeader_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("commas") << "First Name,Last Name,E-mail Address" << QChar(u',');
        QTest::newRow("semicolons") << "Vorname;Nachname;E-Mail-Adresse" << QChar(u';');
        QTest::newRow("semicolons quoted away") << "\"a;b;c\",\"d\"" << QChar(u',');
        QTest::newRow("commas quoted away") << "\"Name, full\";\"Mail, work\";x" << QChar(u';');
        QTest::newRow("one column") << "Email" << QChar(u',');
    }

    void separatorIsToldByTheHeader() {
        QFETCH(QString, header);
        QFETCH(QChar, separator);
        QCOMPARE(CsvReader::separatorOf(header), separator);
    }

    // Broken and hostile files end in a reason the user can read, after one pass.
    void brokenFilesSayWhy_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no known columns")
            << QByteArray("Name,Phone\nAnn,123\n")
            << "None of this file\u2019s columns holds e-mail addresses. Looked for: \u201CE-mail "
               "Address\u201D";
        QTest::newRow("a quote never closed")
            << QByteArray("Name,Email\nAnn,a@x\n\"Bo,b@x\nCy,c@x\n")
            << "A quote opened on line 3 is never closed.";
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0", 17)
                                << "This is not a text file.";
        QTest::newRow("empty") << QByteArray() << "The file is empty.";
        QTest::newRow("only blank lines") << QByteArray("\r\n\n\r\n") << "The file is empty.";
        QTest::newRow("a header of 5,000 columns") << QByteArray(5000, ',') + "\n"
                                                   << "The first line has more than 1000 columns";
        QTest::newRow("a field of 10 MB")
            << "Name,Email\nAnn,\"" + QByteArray(10 * 1024 * 1024, 'x') + "\"\n"
            << "A quoted field that starts on line 2 runs past 1 MB";
        QTest::newRow("a bare field of 10 MB")
            << "Name,Email\n\n" + QByteArray(10 * 1024 * 1024, 'x') + "\n"
            << "Line 3 holds a field longer than a contacts export ever writes (over 1 MB).";
    }

    void brokenFilesSayWhy() {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        const CardFile read = CsvContactsFile::read(file);
        QVERIFY(!read.isRead());
        QVERIFY(read.cards.isEmpty());
        QVERIFY2(read.failure.startsWith(reason), qPrintable(read.failure));
    }

    // An organisation's whole list, as large as real ones come: every row is read, and every
    // row's extra fields are dropped rather than kept.
    void readsAHundredThousandRows() {
        QByteArray file = "userPrincipalName,displayName,givenName,surname,jobTitle,department\n";
        file.reserve(100000 * 80);
        for (int i = 0; i < 100000; ++i)
            file += "user" + QByteArray::number(i) + "@contoso.example,User " +
                    QByteArray::number(i) + ",User," + QByteArray::number(i) +
                    ",Engineer,Platform,extra,extra\n";
        const CardFile read = CsvContactsFile::read(file);
        QVERIFY2(read.isRead(), qPrintable(read.failure));
        QCOMPARE(read.cards.size(), 100000);
        QCOMPARE(read.cards.last().emails, QStringList{"user99999@contoso.example"});
        QCOMPARE(read.cards.last().familyName, QStringLiteral("99999"));
    }

    void filesThatCannotBeRead() {
        QTemporaryDir dir;
        // Measured before it is read: a 100 MB file costs nothing (it is sparse here).
        const QString big = dir.filePath(QStringLiteral("everyone.csv"));
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(100LL * 1024 * 1024));
        file.close();
        QCOMPARE(CsvContactsFile::readFile(big).failure,
                 QStringLiteral("everyone.csv cannot be read: it is larger than 64 MB."));

        QCOMPARE(CsvContactsFile::readFile(dir.filePath(QStringLiteral("gone.csv"))).failure,
                 QStringLiteral("That file is no longer there."));
        const QString pipe = dir.filePath(QStringLiteral("contacts.csv"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(CsvContactsFile::readFile(pipe).failure, // refused at once, never waited on
                 QStringLiteral("contacts.csv cannot be read: it is not a regular file."));

        const QString good = dir.filePath(QStringLiteral("good.csv"));
        TestFiles::write(good, "Email\nann@x.example\n");
        QCOMPARE(CsvContactsFile::readFile(good).cards.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCsvContactsFile)
#include "tst_CsvContactsFile.moc"
