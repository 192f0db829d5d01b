/*
 * Checks how people and groups from a Windows settings file are added to an existing AppConfig.
 * The import changes the configuration in place and returns how many people and groups it added,
 * or nothing when it refuses the file. The tests therefore look at both sides: the counts, and the
 * configuration afterwards against a fresh one from configured(). importWindowsFile takes a path
 * and importWindowsBytes the content itself, which lets most of the later tests do without files.
 */
#include "TestFiles.h"
#include "core/config/WindowsImport.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Counts = WindowsImport::Counts;
using OptionalCounts = std::optional<Counts>;
// Lets the type be a column of a test table. It has to stand outside any namespace and before the
// first use. An empty OptionalCounts means that the file was refused, which is not the same as
// Counts{0, 0}: read, with nothing to add.
Q_DECLARE_METATYPE(OptionalCounts)

namespace {

// The configuration the user has before importing: two people and one group.
AppConfig configured() {
    // Every call builds an equal configuration, so tests can compare with a new one to prove that
    // nothing changed. Fields that are not set here keep their defaults.
    AppConfig config;
    config.myName = QStringLiteral("Me");
    config.contacts = {Contact(QStringLiteral("Ann Lee"), QStringLiteral("ann@corp.example")),
                       Contact(QStringLiteral("Bob Ray"), QStringLiteral("bob@corp.example"))};
    ContactGroup team;
    team.name = QStringLiteral("Team");
    team.members = {QStringLiteral("ann@corp.example")};
    config.groups = {team};
    return config;
}

// Gives the addresses as stored, with capitals and spaces untouched, so the tables can tell a kept
// spelling from a changed one.
QStringList emails(const AppConfig &config) {
    QStringList result;
    for (const Contact &c : config.contacts)
        result << c.email;
    return result;
}

QStringList groupNames(const AppConfig &config) {
    QStringList result;
    for (const ContactGroup &g : config.groups)
        result << g.name;
    return result;
}

// With withMark the result starts with a byte order mark; without it, nothing but the text is
// written, and the reader has to tell the encoding from the bytes.
QByteArray encoded(const QString &text, QStringConverter::Encoding encoding, bool withMark) {
    QStringEncoder encoder(encoding, withMark ? QStringConverter::Flag::WriteBom
                                              : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

} // namespace

class TestWindowsImport : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

private Q_SLOTS:
    // The two numbers in Counts are people and groups, in that order. The last two columns list
    // everything in the configuration afterwards, so they also show that existing entries stay,
    // and stay in front.
    void importsPeopleAndGroups_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<OptionalCounts>("result");
        QTest::addColumn<QStringList>("addresses"); // every person afterwards
        QTest::addColumn<QStringList>("groups");    // every group afterwards

        const QStringList before{"ann@corp.example", "bob@corp.example"};
        const QStringList team{"Team"};

        QTest::newRow("new people appended in file order, twice-listed once")
            << QByteArray(R"({"Contacts": [{"Name": "Cy", "Email": "cy@corp.example"},
                                         {"Name": "Di", "Email": "di@corp.example"},
                                         {"Name": "Cy again", "Email": "CY@corp.example"}]})")
            << OptionalCounts(Counts{2, 0})
            << (before + QStringList{"cy@corp.example", "di@corp.example"}) << team;
        QTest::newRow("address in other capitals skipped, leading space added")
            << QByteArray(R"({"Contacts": [{"Name": "A", "Email": "ANN@Corp.Example"},
                                         {"Name": "B", "Email": " bob@corp.example"}]})")
            << OptionalCounts(Counts{1, 0}) << (before + QStringList{" bob@corp.example"}) << team;
        // An address is left out when it is missing or has no characters. Two spaces are not
        // empty, so that entry is added just as it is and counts as 1.
        QTest::newRow("missing or empty address skipped, spaces-only kept")
            << QByteArray(R"({"Contacts": [{"Name": "No key"}, {"Name": "Empty", "Email": ""},
                                         {"Name": "Blank", "Email": "  "}]})")
            << OptionalCounts(Counts{1, 0}) << (before + QStringList{"  "}) << team;
        // "TEAM" is the existing "Team" and "night" repeats "Night", so of four groups two are
        // added. Night and Day have no Members key and are still accepted.
        QTest::newRow("group in other capitals skipped, new groups in file order")
            << QByteArray(R"({"Groups": [{"Name": "TEAM", "Members": ["x@corp.example"]},
                                       {"Name": "Night"}, {"Name": "night"}, {"Name": "Day"}]})")
            << OptionalCounts(Counts{0, 2}) << before << QStringList{"Team", "Night", "Day"};
        // The file is a valid object, so the result is present with zero counts. The name and
        // hotkey in it are ignored, which the checks on myName and hotkey confirm.
        QTest::newRow("object without people or groups")
            << QByteArray(R"({"WinHotkey": "Ctrl+Alt+P", "MyName": "Windows me"})")
            << OptionalCounts(Counts{0, 0}) << before << team;
        // One entry that is not an object, the 7, makes the whole list of people unusable, even
        // the valid Cy before it. Groups are judged on their own and still come in.
        QTest::newRow("non-object in people: no people, groups still come")
            << QByteArray(R"({"Contacts": [{"Name": "Cy", "Email": "cy@corp.example"}, 7],
                            "Groups": [{"Name": "Night"}]})")
            << OptionalCounts(Counts{0, 1}) << before << QStringList{"Team", "Night"};
        // The outermost value must be an object. An array is refused even when it contains an
        // object of the right form.
        QTest::newRow("array") << QByteArray(R"([{"Contacts": []}])") << OptionalCounts() << before
                               << team;
        QTest::newRow("not JSON") << QByteArray("Name;Email\nCy;cy@corp.example\n")
                                  << OptionalCounts() << before << team;
        QTest::newRow("empty file") << QByteArray() << OptionalCounts() << before << team;
        // The text breaks off inside a string. Nothing is taken from the part that could be read,
        // and the file is refused as a whole.
        QTest::newRow("truncated") << QByteArray("{\"Contacts\": [{\"Name\": \"Cy\", \"Em")
                                   << OptionalCounts() << before << team;
    }

    void importsPeopleAndGroups() {
        QFETCH(QByteArray, file);
        QFETCH(OptionalCounts, result);
        QFETCH(QStringList, addresses);
        QFETCH(QStringList, groups);

        // All rows use this one path in m_tmp, a folder that is removed with the test object.
        const QString path = m_tmp.filePath(QStringLiteral("settings.json"));
        TestFiles::write(path, file);
        AppConfig config = configured();
        QCOMPARE(WindowsImport::importWindowsFile(path, config), result);
        QCOMPARE(emails(config), addresses);
        QCOMPARE(groupNames(config), groups);
        // Nothing but people and groups is ever taken over.
        QCOMPARE(config.myName, QStringLiteral("Me"));
        QCOMPARE(config.hotkey, AppConfig::defaultHotkey);
        // For a refused file the whole configuration is compared, not just the parts listed in the
        // table.
        if (!result)
            QCOMPARE(config, configured());
    }

    void importedRecordsComeWhole() {
        AppConfig config = configured();
        const QByteArray file = R"({"Contacts": [{"Name": "Cy", "Email": "cy@corp.example",
              "Note": "Desk 4", "External": true, "HideDefaults": true,
              "Info": {"title": "Nurse"},
              "ExtraActions": [{"Label": "Ring", "Type": "voice"}]}],
            "Groups": [{"Name": "Night", "SendMode": "individual",
              "Members": ["nobody@corp.example", "CY@corp.example"]}],
            "DefaultActions": [{"Label": "Only", "Type": "call"}]})";
        // The name and address make Cy a new person and Night a new group. The checks that follow
        // are about the other fields of the two records.
        QCOMPARE(WindowsImport::importWindowsBytes(file, config), OptionalCounts(Counts{1, 1}));

        // Imported entries are appended, so the new person is the last one. This is a reference
        // into the list, so it is used only before the next import, which may change that list.
        const Contact &cy = config.contacts.last();
        QCOMPARE(cy.note, std::optional<QString>(QStringLiteral("Desk 4")));
        QCOMPARE(cy.external, std::optional<bool>(true));
        QCOMPARE(cy.hideDefaults, std::optional<bool>(true));
        QCOMPARE(cy.field(QStringLiteral("title")), QStringLiteral("Nurse"));
        QVERIFY(cy.extraActions);
        QCOMPARE(cy.extraActions->size(), 1);
        QCOMPARE(cy.extraActions->first().type, QStringLiteral("voice"));
        const ContactGroup &night = config.groups.last();
        // Members are kept as written. One is not among the contacts, and the other has capitals
        // that differ from Cy's own address.
        QCOMPARE(night.members,
                 QStringList({QStringLiteral("nobody@corp.example"), "CY@corp.example"}));
        QCOMPARE(night.sendMode, std::optional<QString>(QStringLiteral("individual")));
        // The DefaultActions in the file must not touch the user's own actions, whose number stays
        // that of the built-in set.
        QCOMPARE(config.defaultActions.size(), AppConfig::builtInActions().size());

        // The same file again adds nothing and changes nothing.
        const AppConfig once = config;
        // Cy and Night are now known, so the second import finds both already there and adds
        // nothing: the counts are 0 and 0.
        QCOMPARE(WindowsImport::importWindowsBytes(file, config), OptionalCounts(Counts{0, 0}));
        QCOMPARE(emails(config), emails(once));
        QCOMPARE(groupNames(config), groupNames(once));
    }

    void readsTextEncodingsOfWindows_data() {
        QTest::addColumn<QByteArray>("file");
        // Ł and 王 are not in Windows-1252, so a wrong guess at the encoding can't give the right
        // name by chance.
        const QString text = QStringLiteral(
            R"({"Contacts": [{"Name": "Zoë Łukasik 王", "Email": "zoe@corp.example"}]})");
        QTest::newRow("UTF-8") << text.toUtf8();
        QTest::newRow("UTF-8 with mark") << encoded(text, QStringConverter::Utf8, true);
        QTest::newRow("UTF-16LE with mark") << encoded(text, QStringConverter::Utf16LE, true);
        QTest::newRow("UTF-16BE with mark") << encoded(text, QStringConverter::Utf16BE, true);
        // Without a mark the bytes themselves are the one clue: "{" is stored as 7B 00, as each
        // ASCII character has a zero as its second byte.
        QTest::newRow("UTF-16LE without mark") << encoded(text, QStringConverter::Utf16LE, false);
    }

    void readsTextEncodingsOfWindows() {
        QFETCH(QByteArray, file);
        // Starts from a default configuration, so the imported person is the first contact.
        AppConfig config;
        QCOMPARE(WindowsImport::importWindowsBytes(file, config), OptionalCounts(Counts{1, 0}));
        QCOMPARE(config.contacts.first().name, QStringLiteral("Zoë Łukasik 王"));
    }

    // Every file of the public JSON parsing suite, as it stands and re-encoded as UTF-16: the
    // import either refuses it and leaves the configuration alone, or adds exactly what it says.
    void publicJsonSuite() {
        const QString dir = TestFiles::corporaDir();
        if (dir.isEmpty())
            QSKIP("shared test corpora not found beside the repository");
        const QDir suite(dir + QStringLiteral("/json-parsing/test_parsing"));
        const QStringList names = suite.entryList(QDir::Files);
        // The loop would pass without checking anything if the folder were empty or missing, so a
        // minimum number of files is required.
        QVERIFY(names.size() > 300);
        for (const QString &name : names) {
            const QByteArray bytes = TestFiles::read(suite.filePath(name));
            // fromUtf8 puts a replacement character in place of invalid bytes, so for such files
            // the UTF-16 form differs in content from the original. Each form is judged
            // separately, with a fresh configuration.
            const QByteArray utf16 =
                encoded(QString::fromUtf8(bytes), QStringConverter::Utf16LE, true);
            for (const QByteArray &file : {bytes, utf16}) {
                AppConfig config = configured();
                const OptionalCounts counts = WindowsImport::importWindowsBytes(file, config);
                // Refusal is acceptable for any file of the suite, even valid JSON, since many of
                // them hold something other than an object. What counts is that the configuration
                // is untouched.
                if (!counts) {
                    QVERIFY2(config == configured(), qPrintable(name));
                    continue;
                }
                // In this suite the prefix "n_" marks text that a parser must reject, so no such
                // file may get as far as being imported.
                QVERIFY2(!name.startsWith(u"n_"), qPrintable(name));
                // The lists must grow by exactly the returned counts, so nothing is added
                // uncounted and no existing entry is lost.
                QCOMPARE(config.contacts.size(), configured().contacts.size() + counts->people);
                QCOMPARE(config.groups.size(), configured().groups.size() + counts->groups);
            }
        }
    }

    void unreadableFileIsAbsent() {
        AppConfig config = configured();
        QCOMPARE(WindowsImport::importWindowsFile(m_tmp.filePath(QStringLiteral("missing.json")),
                                                  config),
                 OptionalCounts());
        // The path is the temporary folder itself, which exists but can't be read as a file.
        QCOMPARE(WindowsImport::importWindowsFile(m_tmp.path(), config), OptionalCounts());
        // A pipe with no writer is refused at once, never waited on.
        const QString pipe = m_tmp.filePath(QStringLiteral("pipe.json"));
        // Opening a pipe for reading would normally block until a writer comes, so without the
        // early refusal this test would hang instead of failing.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(WindowsImport::importWindowsFile(pipe, config), OptionalCounts());
        // One comparison covers all three refusals, as they were given the same configuration one
        // after another.
        QCOMPARE(config, configured());
    }
};

QTEST_GUILESS_MAIN(TestWindowsImport)
#include "tst_WindowsImport.moc"
