/*
 * Runs the program's texts through each language and compares them with words written out here.
 * Each case installs a language with use(), builds what it checks only after that, and leaves
 * cleanup() to take the language away again. The translator and the default locale belong to the
 * whole process, so the order matters: text made before use() is in English. Most cases take their
 * rows from languages(); wantedLanguages() instead checks how the environment leads to a language.
 */
#include "PagerFixture.h"
#include "ShownTexts.h"
#include "app/Translations.h"
#include "core/config/CountText.h"
#include "core/contacts/CsvContactsFile.h"
#include "core/pager/TimeChoices.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/pager/PagerController.h"
#include "ui/pager/PagerView.h"
#include "ui/settings/SettingsView.h"
#include "ui/settings/SettingsWindowController.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimeZone>

// The pager and the settings window in German, French, Spanish and English: their words, a
// plural, dates in each language's order, and no text cut off at the windows' usual sizes.
class TestLanguages : public QObject {
    Q_OBJECT

    Translations m_translations;

    // Sets two things apart from each other: the translator gives the words, the default locale
    // gives the forms of numbers and dates. install() returns the language it took, which shows
    // that a translation was really found.
    void use(const QString &language, const QLocale &locale) {
        QCOMPARE(m_translations.install(locale), language);
        QLocale::setDefault(locale);
    }

    // The rows shared by the data functions below. The language code is also the key into each
    // case's table of expected texts.
    static void languages() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("de") << "de" << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("fr") << "fr" << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("es") << "es" << QLocale(QLocale::Spanish, QLocale::Spain);
        QTest::newRow("en") << "en" << QLocale(QLocale::English, QLocale::UnitedStates);
    }

private Q_SLOTS:
    // Runs after every row, a failed one too, so that no row starts in the language of the one
    // before.
    void cleanup() {
        m_translations.uninstall();
        QLocale::setDefault(QLocale::c());
    }

    // As gettext does: LANGUAGE is a list of preferences, unless the messages locale is C.
    void wantedLanguages_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("taken");
        QTest::newRow("C wins over LANGUAGE")
            << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=de:fr"} << QStringList{"en"} << "en";
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"de"} << "de";
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8"} << QStringList{"es"}
            << "es";
        // Territory and encoding are dropped, so pt_BR becomes pt. All three languages are wanted,
        // but pt has no translation here and the next one, fr, is taken.
        QTest::newRow("LANGUAGE list") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=pt_BR:fr:de"}
                                       << QStringList{"pt", "fr", "de"} << "fr";
        // English ends the search like a translated language does; otherwise fr would be taken
        // here.
        QTest::newRow("English first") << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=en_GB:fr"}
                                       << QStringList{"en", "fr"} << "en";
        QTest::newRow("POSIX") << QStringList{"LANG=POSIX", "LANGUAGE=fr"} << QStringList{"en"}
                               << "en";
    }
    void wantedLanguages() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, wanted);
        QFETCH(QString, taken);
        QProcessEnvironment env;
        // Splits at the first equals sign only, so a value may contain more of them.
        for (const QString &pair : environment)
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        // The environment holds only the row's own pairs, and the locale passed along is C, so the
        // language of the machine running the test does not enter.
        const QStringList languages = Translations::wantedLanguages(env, QLocale::c());
        QCOMPARE(languages, wanted);
        QCOMPARE(m_translations.install(languages), taken);
    }

    void pagerAndSettings_data() { languages(); }
    void pagerAndSettings() {
        QFETCH(QString, language);
        QFETCH(QLocale, locale);
        use(language, locale);
        // The checks below go by position: one person, two people, the first settings tab, the
        // first built-in message, and the search field's placeholder.
        static const QHash<QString, QStringList> expected{
            {"de",
             {"1 Person", "2 Personen", "Allgemein", "Jetzt anrufen",
              "Tippen, um Personen, Titel oder Notizen zu suchen"}},
            {"fr",
             {"1 personne", "2 personnes", "Général", "Appeler maintenant",
              "Tapez pour chercher des personnes, des fonctions ou des notes"}},
            {"es",
             {"1 persona", "2 personas", "General", "Llamar ahora",
              "Escriba para buscar personas, cargos o notas"}},
            {"en",
             {"1 person", "2 people", "General", "Call now",
              "Type to search people, titles or notes"}},
        };
        const QStringList want = expected.value(language);
        QCOMPARE(CountText::people(1), want[0]);
        QCOMPARE(CountText::people(2), want[1]);
        QCOMPARE(AppConfig::builtInActions().constFirst().label, want[3]);

        PagerFixture f;
        AppConfig cfg = PagerFixture::people(3);
        ContactGroup team;
        team.name = QStringLiteral("Team");
        team.members = {QStringLiteral("p1@example.org"), QStringLiteral("p2@example.org")};
        cfg.groups.append(team);
        f.use(cfg);
        PagerController pager(f.model, f.desktop);
        pager.show();
        // Text can be measured against its widget only once the window is on screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(pager.view()));
        QCOMPARE(pager.view()->findChild<QLineEdit *>()->placeholderText(), want[4]);
        QStringList cut = ShownTexts::cutOff(pager.view());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        pager.hide();

        // Declared before the window, and so destroyed after it.
        RecordingLoginItem login;
        FakeAddressBook addressBook;
        SettingsWindowController window(f.settings, login, f.desktop, addressBook, QString());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(window.view()));
        auto *tabs = window.view()->findChild<QTabWidget *>("settingsTabs");
        QVERIFY(tabs);
        QCOMPARE(tabs->tabText(0), want[2]);
        // A tab widget shows one page at a time, so each page is brought to the front before it is
        // measured.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            cut = ShownTexts::cutOff(window.view());
            QVERIFY2(cut.isEmpty(), qPrintable(tabs->tabText(tab) + u'\n' + cut.join(u'\n')));
        }
        // Each item of the import menu keeps a key of its own.
        auto *import = window.view()->findChild<QMenu *>("importMenu");
        QVERIFY(import);
        QSet<QKeySequence> keys;
        for (const QAction *action : import->actions()) {
            // The key is the letter after the ampersand: "&I" gives Alt+I. A text without one
            // gives an empty sequence and fails, as would a separator, so a translation has to
            // keep an ampersand in each item and choose different letters.
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            QVERIFY2(!key.isEmpty() && !keys.contains(key), qPrintable(action->text()));
            keys.insert(key);
        }
    }

    // The built-in messages a new user starts with come in the user's language, on the first
    // run and again by "Restore defaults"; once stored they are the user's own, and a list
    // stored by a run in English stays English when the program later runs in another language.
    void builtInMessagesInTheUsersLanguage_data() { languages(); }
    void builtInMessagesInTheUsersLanguage() {
        QFETCH(QString, language);
        QFETCH(QLocale, locale);
        static const QHash<QString, QStringList> expected{
            {"de",
             {"Jetzt anrufen",
              "Hallo {firstName}, bitte komm in mein B\u00FCro, wenn du einen Moment Zeit hast."}},
            {"fr",
             {"Appeler maintenant", "Bonjour {firstName}, peux-tu passer \u00E0 mon bureau quand "
                                    "tu as un moment\u202F?"}},
            {"es",
             {"Llamar ahora",
              "Hola, {firstName}: \u00BFpuedes venir a mi despacho cuando tengas un momento?"}},
            {"en",
             {"Call now", "Hi {firstName}, please come to my office when you have a moment."}},
        };
        // The label of the first message and the text of the second stand for the whole list. A
        // missing message yields empty strings, so a list that is too short fails the comparison
        // instead of reading past its end.
        const auto firstTwo = [](const AppConfig &cfg) {
            return QStringList{cfg.defaultActions.value(0).label,
                               cfg.defaultActions.value(1).text.value_or(QString())};
        };

        // A list stored by a run in English.
        PagerFixture stored;
        // Has to happen before use(), while no translation is installed, so that the file on disk
        // holds the English texts.
        stored.settings.completeSetup();
        stored.settings.flush();

        use(language, locale);
        PagerFixture first; // no settings file yet
        QCOMPARE(firstTwo(first.settings.cfg()), expected.value(language));
        first.settings.completeSetup();
        first.settings.flush();
        // A new store on the same folder reads the file again, which shows that the translated
        // texts were written and are not only in memory.
        QCOMPARE(firstTwo(ConfigStore(first.folder, first.clock).load()), expected.value(language));
        // Takes away the two messages that firstTwo() looks at, so that restoring has something to
        // bring back.
        QVERIFY(first.settings.removeActions({0, 1}));
        first.settings.restoreDefaultActions();
        QCOMPARE(firstTwo(first.settings.cfg()), expected.value(language));
        // The messages that were not removed must not be added a second time.
        QCOMPARE(first.settings.cfg().defaultActions.size(), AppConfig::builtInActions().size());

        // The other language is installed by now, so English can only come from the stored file.
        stored.settings.reload();
        QCOMPARE(firstTwo(stored.settings.cfg()), expected.value("en"));
        stored.model.reset();
        QCOMPARE(firstTwo(stored.model.cfg()), expected.value("en"));
    }

    // Names the program quotes (here the column headings a contacts file lacks) take the
    // language's own quotation marks.
    void quotationMarks_data() { languages(); }
    void quotationMarks() {
        QFETCH(QString, language);
        QFETCH(QLocale, locale);
        use(language, locale);
        // German opens low and closes high, French sets narrow no-break spaces inside its marks
        // and before the semicolon, and Spanish and English share the curly pair.
        static const QHash<QString, QString> expected{
            {"de", "\u201EE-mail Address\u201C (Outlook; \u201EE-Mail-Adresse\u201C"},
            {"fr", "\u00AB\u202F"
                   "E-mail Address\u202F\u00BB (Outlook\u202F; \u00AB\u202F"
                   "E-Mail-Adresse\u202F\u00BB"},
            {"es", "\u201CE-mail Address\u201D (Outlook; \u201CE-Mail-Adresse\u201D"},
            {"en", "\u201CE-mail Address\u201D (Outlook; \u201CE-Mail-Adresse\u201D"},
        };
        // The heading row has a name and a phone but no e-mail column, so reading fails with a
        // message that quotes the headings it looked for.
        const CardFile read = CsvContactsFile::read("Name,Phone\nAnn,123\n");
        QVERIFY2(read.failure.contains(expected.value(language)), qPrintable(read.failure));
        // A straight mark would mean that some name was quoted without the language's own marks.
        QVERIFY(!read.failure.contains(u'"'));
    }

    // The meeting's and the task's dates read as each language writes them.
    void dates_data() {
        languages();
        QTest::addColumn<QString>("meeting");
        QTest::addColumn<QString>("task");
    }
    void dates() {
        QFETCH(QString, language);
        QFETCH(QLocale, locale);
        use(language, locale);
        static const QHash<QString, QStringList> expected{
            {"de", {"Dienstag, 4. März, 09:00 \u00B7 30 Minuten", "Mittwoch, 5. März"}},
            {"fr", {"mardi 4 mars, 09:00 \u00B7 30 minutes", "mercredi 5 mars"}},
            {"es", {"martes, 4 mar, 9:00 \u00B7 30 minutos", "miércoles, 5 mar"}},
            {"en", {"Tuesday 4 Mar, 9:00 AM \u00B7 30 minutes", "Wednesday 5 Mar"}},
        };
        // A fixed Tuesday at nine, in UTC so that the machine's time zone cannot move it. The
        // first meeting offered is that very moment, and the first task date is the day after,
        // Wednesday the 5th.
        const QDateTime now(QDate(2025, 3, 4), QTime(9, 0), QTimeZone::utc());
        // The locale decides between 09:00, 9:00 and 9:00 AM, while words such as "Minuten" come
        // from the installed translation; a row passes only if both fit.
        QCOMPARE(TimeChoices::meeting(now, 30, locale).constFirst().detail,
                 expected.value(language)[0]);
        QCOMPARE(TimeChoices::task(now, locale).constFirst().detail, expected.value(language)[1]);
    }
};

// Real windows are shown and measured, so this test needs a full QApplication.
QTEST_MAIN(TestLanguages)
#include "tst_Languages.moc"
