#include "PostedEvents.h"
#include "PseudoProgram.h"
#include "app/CommandLine.h"
#include "core/settings/SettingsModel.h"
#include "core/sponsor/Sponsor.h"
#include "core/storage/UserDefaults.h"
#include "ui/settings/ContactsPicker.h"
#include "ui/settings/PeopleTab.h"
#include "ui/settings/SettingsView.h"
#include "ui/settings/SettingsWindowController.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// The states a user meets less often, under the same pseudo-translation as
// tst_UntranslatedTexts: what the contacts sheet says when a file cannot be read, what an import
// came to, the offer to undo a removal, the settings window's and the notes window's problems,
// the alerts, the command line's help and the sponsor strip. Reasons put into a text ("Not
// saved: %1") are looked at on their own.
class TestUntranslatedStates : public QObject {
    Q_OBJECT

    PseudoTranslator m_pseudo;
    PseudoProgram p;
    QString m_chosenFile; // what the next open dialog answers

    PeopleTab *peopleTab() {
        p.delegate->addPeople();
        PeopleTab *tab = p.delegate->settingsWindow().view()->people();
        tab->setFileChooser(
            [this](QWidget *, const PeopleTab::FileRequest &) { return m_chosenFile; });
        return tab;
    }

    QString file(const QString &name, const QByteArray &bytes) {
        const QString path = p.folder->filePath(name);
        TestFiles::write(path, bytes);
        return path;
    }

    // The sheet's line while it has no list: loading, or why there is none.
    static QString sheetStatus(ContactsPicker *picker) {
        const auto *status = picker->findChild<QLabel *>(QStringLiteral("pickerStatus"));
        return status && status->isVisibleTo(picker) ? status->text() : QString();
    }

    void checkFound() { QVERIFY2(p.found.isEmpty(), qPrintable(p.found.join(u'\n'))); }
    // The walk reached each state: some text seen holds each of these.
    void checkReached(std::initializer_list<const char *> parts) {
        for (const char *part : parts)
            QVERIFY2(std::any_of(p.seen.cbegin(), p.seen.cend(),
                                 [part](const QString &seen) {
                                     return seen.contains(QString::fromUtf8(part));
                                 }),
                     part);
    }

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    }

    void cleanup() {
        if (p.delegate)
            p.stop();
        UserDefaults().setString(Sponsor::feedHostKey, QString());
    }

    // Every way a contacts file can fail to read, the address book's refusals, and what each
    // import came to.
    void contactsSheetAndImports() {
        p.launch(false);
        p.closeAlerts();
        p.addData(QStringLiteral("empty columns binary quote gone people csv vcf windows broken "
                                 "json Cy cy Dee Di Eck Night"));
        PeopleTab *tab = peopleTab();
        const auto readAndLook = [&](void (PeopleTab::*import)(), const QString &path) {
            m_chosenFile = path;
            (tab->*import)();
            ContactsPicker *picker = tab->picker();
            QVERIFY(picker);
            p.lookEverywhere(); // loading, or read already
            QTRY_VERIFY(!sheetStatus(picker).contains(QStringLiteral("Loading")));
            p.lookEverywhere();
            picker->reject();
        };
        readAndLook(&PeopleTab::importCsvFile, file("empty.csv", ""));
        readAndLook(&PeopleTab::importCsvFile, file("columns.csv", "Name,Phone\nAnn,123\n"));
        readAndLook(&PeopleTab::importCsvFile, file("binary.csv", QByteArray("PK\x03\x04\0\0", 6)));
        readAndLook(&PeopleTab::importCsvFile, file("quote.csv", "Name,Email\n\"Ann,a@x\n"));
        readAndLook(&PeopleTab::importCsvFile, p.folder->filePath("gone.csv"));
        readAndLook(&PeopleTab::importVCardFile, p.folder->filePath("gone.vcf"));

        // A file read: its people added.
        m_chosenFile = file("people.csv", "Name,Email\nCy Dee,cy@x.org\n");
        tab->importCsvFile();
        QTRY_VERIFY(tab->picker() && tab->picker()->findChild<QAbstractButton *>("pickerAdd"));
        ContactsPicker *picker = tab->picker();
        QTRY_VERIFY(sheetStatus(picker).isEmpty());
        picker->findChild<QAbstractButton *>("pickerSelectAll")->click();
        p.lookEverywhere();
        picker->accept();
        QTRY_VERIFY(!tab->message().isEmpty());
        p.lookEverywhere();

        // The Windows edition's file, read and not.
        m_chosenFile = file("windows.json", R"({"Contacts": [{"Name": "Di Eck", "Email":
            "di@x.org"}], "Groups": [{"Name": "Night"}]})");
        tab->importWindows();
        QTRY_VERIFY(!tab->message().isEmpty());
        p.lookEverywhere();
        const QString imported = tab->message();
        m_chosenFile = file("broken.json", "{oops");
        tab->importWindows();
        QTRY_VERIFY(!tab->message().isEmpty() && tab->message() != imported);
        p.lookEverywhere();

        // The desktop's address book: while it answers, each way it refuses, and nobody new.
        p.addressBook->answerAtOnce = false;
        for (const std::optional<AddressBookRefusal> refusal :
             {std::optional(AddressBookRefusal::Unavailable),
              std::optional(AddressBookRefusal::NotAnswering),
              std::optional(AddressBookRefusal::Denied), std::optional<AddressBookRefusal>()}) {
            tab->importFromAddressBook();
            p.lookEverywhere();
            p.addressBook->result = AddressBookResult{refusal, {}};
            p.addressBook->finish();
            QTRY_VERIFY(!sheetStatus(tab->picker()).contains(QStringLiteral("Loading")));
            p.lookEverywhere();
            tab->picker()->reject();
        }
        checkFound();
        checkReached({"\u27E6The file is empty.\u27E7", "\u27E6None of this file",
                      "\u27E6This is not a text file.", "\u27E6A quote opened on line \u27E7",
                      "\u27E6That file is no longer there.\u27E7",
                      "\u27E6That file could not be read.\u27E7", "\u27E6Added \u27E7",
                      "\u27E6Imported \u27E7", "\u27E6Loading your contacts\u2026\u27E7",
                      "\u27E6No new contacts with an email address.\u27E7"});
    }

    // The offer to undo, after each kind of removal.
    void undoAfterRemovals() {
        p.launch(false);
        p.closeAlerts();
        p.delegate->openSettings();
        SettingsModel &settings = p.delegate->settings();
        const std::function<void()> removals[] = {
            [&] { settings.removePerson(0); },         [&] { settings.removeGroup(0); },
            [&] { settings.removeActions({0}); },      [&] { settings.removeActions({0, 1}); },
            [&] { settings.restoreDefaultActions(); },
        };
        for (const std::function<void()> &remove : removals) {
            remove();
            QVERIFY(p.find<QWidget>("undoBar")->isVisible());
            p.lookEverywhere();
        }
        checkFound();
        checkReached({"\u27E6Removed \u27E7Ann Lee\u27E6.\u27E7", "\u27E6Removed the group \u27E7",
                      "\u27E6 messages.\u27E7", "\u27E6Restored the default messages.\u27E7",
                      "\u27E6&Undo\u27E7"});
    }

    // A change the file did not take, a copy kept beside it, and a file that cannot be read.
    void settingsWindowProblems() {
        p.launch(false);
        p.closeAlerts();
        p.delegate->openSettings();
        SettingsModel &settings = p.delegate->settings();
        p.files.failWrites = true;
        settings.setMyName(QStringLiteral("Quinn"));
        settings.setMyName(QStringLiteral("Quinn Q"));
        settings.flush();
        QTRY_VERIFY(p.find<QLabel>("saveProblem")->isVisible());
        p.lookEverywhere();
        p.files.failWrites = false;

        TestFiles::write(p.folder->filePath("Hailstand/settings.json"),
                         R"({"SetupComplete": true, "MyName": "Elsewhere"})");
        settings.setMyName(QStringLiteral("Quinn R"));
        settings.flush();
        QTRY_VERIFY(p.find<QLabel>("keptCopy")->isVisible());
        p.addData(
            p.find<QLabel>("keptCopy")->text().section(u'\u201C', 1).section(u'\u201D', 0, 0));
        p.lookEverywhere();

        p.files.failReads = true;
        settings.reload();
        QTRY_VERIFY(p.find<QLabel>("readProblem")->isVisible());
        p.lookEverywhere();
        p.files.failReads = false;
        checkFound();
        checkReached({"\u27E6Not saved: \u27E7settings.json\u27E6 cannot be saved: \u27E7",
                      "\u27E6The settings file as it was before this change is kept",
                      "\u27E6Your settings could not be read: \u27E7", "\u27E6Try Again\u27E7"});
    }

    // The notes window of a file that cannot be read, and of one that cannot be written.
    void notesWindowProblems() {
        p.launch(false);
        p.closeAlerts();
        TestFiles::write(p.folder->filePath("Hailstand/notes.json"), R"({"p:ann@x.org": "Desk"})");
        const auto openAnnsNotes = [this](bool unreadable) {
            p.delegate->openPager();
            p.press(Qt::Key_1);
            // Once the settings are read: the notes are read as their window opens.
            p.files.failReads = unreadable;
            p.press(Qt::Key_0);
        };
        openAnnsNotes(true);
        auto *editor = p.findShown<QPlainTextEdit>("notesEditor");
        QTRY_VERIFY(editor && editor->isVisible());
        p.lookEverywhere();
        const QPointer<QWidget> unread = editor->window();
        unread->close();
        QTRY_VERIFY(unread.isNull()); // gone, before the same notes open again
        p.files.failReads = false;

        openAnnsNotes(false);
        QTRY_VERIFY((editor = p.findShown<QPlainTextEdit>("notesEditor")));
        QVERIFY(handlePostedEvents()); // the window takes typing once it is up
        p.files.failWrites = true;
        editor->setPlainText(QStringLiteral("Call back"));
        p.addData(QStringLiteral("Call back"));
        auto *status = editor->window()->findChild<QLabel *>(QStringLiteral("notesStatus"));
        QTRY_VERIFY(status->text().contains(QStringLiteral("cannot be saved")));
        p.lookEverywhere();
        p.files.failWrites = false;
        editor->window()->close();
        checkFound();
        checkReached({"\u27E6Your notes could not be read.",
                      "\u27E6Not saved: \u27E7notes.json\u27E6 cannot be read: \u27E7",
                      "\u27E6Not saved: \u27E7notes.json\u27E6 cannot be saved: \u27E7"});
    }

    // Alerts: settings that cannot be read, no Teams and no browser, and targets with no one to
    // reach.
    void alerts() {
        p.files.failReads = true;
        p.launch(false, R"({"SetupComplete": true,
            "Contacts": [{"Name": "Ann Lee", "Email": "ann@x.org"}, {"Name": "Di Nomail"}],
            "Groups": [{"Name": "Empty Crew"}]})");
        p.addData(QStringLiteral("Di Nomail Empty Crew"));
        for (int alert = 0; alert < 2; ++alert) { // the taken shortcut, then the settings
            QTRY_VERIFY(p.alertShown());
            p.lookEverywhere();
            p.closeAlerts();
        }
        p.files.failReads = false;

        p.desktop->refusedSchemes = {QStringLiteral("msteams"), QStringLiteral("https")};
        for (const Qt::Key target : {Qt::Key_1, Qt::Key_2, Qt::Key_3}) { // Ann, Di, the crew
            p.delegate->openPager();
            p.press(target);
            p.press(Qt::Key_1); // call now
            QTRY_VERIFY(p.alertShown());
            p.lookEverywhere();
            p.closeAlerts();
        }
        checkFound();
        checkReached({"\u27E6Your settings could not be read\u27E7",
                      "\u27E6Teams could not be opened\u27E7", "\u27E6 has no work email\u27E7",
                      "has no one to contact\u27E7"});
    }

    // What the command line prints: its help, and why it was not understood. Options are the
    // command's own words, typed as they are.
    void commandLine() {
        p.begin();
        p.addData(QStringLiteral("hailstand frobnicate stray"));
        p.addData(QCoreApplication::arguments().constFirst()); // Qt's "Usage:" names the program
        static const QRegularExpression option(QStringLiteral("--?[a-z][a-z-]*"));
        for (const QStringList &arguments :
             {QStringList{"--help"}, QStringList{"--frobnicate"}, QStringList{"stray"},
              QStringList{"--toggle", "--quit"}})
            p.look(arguments.join(u' '),
                   CommandLine::parse(QStringList{"hailstand"} + arguments).message.remove(option));
        checkFound();
        checkReached({"\u27E6Show this help and exit.\u27E7", "\u27E6Unexpected argument \u201C",
                      " cannot be combined.\u27E7"});
    }

    // The strip the sponsor's message shows in, and the question before its link opens.
    void sponsorStrip() {
        UserDefaults().setString(Sponsor::feedHostKey, QStringLiteral("feed.example"));
        p.launch(false);
        p.closeAlerts();
        p.addData(QStringLiteral("Fresh coffee shop example"));
        QCOMPARE(p.network->requested.size(), 1); // the feed, fetched at launch
        p.network->answers.insert(
            p.network->requested.first(),
            FakeHttpSession::ok("{\"display\": {\"confirm\": true}, \"ads\": [{\"text\": "
                                "\"Fresh coffee\", \"link\": "
                                "\"https://shop.example/\"}]}"));
        QSignalSpy fetched(&p.delegate->sponsor(), &Sponsor::fetchFinished);
        p.network->answerAll();
        QTRY_COMPARE(fetched.size(), 1); // decoded away from the window
        p.delegate->openPager();
        auto *strip = p.find<QAbstractButton>("sponsorStrip");
        QTRY_VERIFY(strip && strip->isVisible());
        p.lookEverywhere();
        strip->click();
        QTRY_VERIFY(p.alertShown());
        p.lookEverywhere();
        checkFound();
        checkReached({"Fresh coffee\u27E6, Sponsored\u27E7",
                      "\u27E6This is a sponsored message. Open it in your browser?\u27E7",
                      "\u27E6It opens: \u27E7shop.example"});
    }
};

QTEST_MAIN(TestUntranslatedStates)
#include "tst_UntranslatedStates.moc"
