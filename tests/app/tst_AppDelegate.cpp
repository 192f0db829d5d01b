#include "FaultyFiles.h"
#include "PostedEvents.h"
#include "TestFiles.h"
#include "app/AppDelegate.h"
#include "core/hotkey/DesktopShortcutOffer.h"
#include "core/pager/PagerModel.h"
#include "core/settings/SettingsModel.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/FakeHotkeyBackend.h"
#include "platform/fake/FakeHttpSession.h"
#include "platform/fake/RecordingDesktop.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/pager/PagerController.h"
#include "ui/pager/PagerView.h"
#include "ui/settings/SettingsWindowController.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const KeyCombination CtrlOptSpace{49, Shortcut::Control | Shortcut::Option};

// The alerts on screen, as "message | informative text".
QStringList alerts() {
    QStringList shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            shown << box->text() + QStringLiteral(" | ") + box->informativeText();
    }
    return shown;
}

// Closes the alert on screen; the next one, if any, shows after it.
void closeAlerts() {
    const auto closeAll = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                box->close();
        }
        return alerts().isEmpty();
    };
    QTRY_VERIFY(closeAll());
}
} // namespace

// The program's shell with fake desktop services, on a desktop without a tray (offscreen).
class TestAppDelegate : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    FakeHotkeyBackend *m_hotkey = nullptr;
    bool m_desktopEntry = false; // the shortcut is an entry of the desktop's, as on GNOME
    std::unique_ptr<AppDelegate> m_delegate;

    FaultyFiles m_files;

    void launch(bool firstRun, bool desktopDecidesKey = false,
                const QByteArray &settings = R"({"SetupComplete": true})") {
        m_folder = std::make_unique<QTemporaryDir>();
        if (!firstRun)
            TestFiles::write(m_folder->filePath("Hailstand/settings.json"), settings);
        auto hotkey = std::make_unique<FakeHotkeyBackend>();
        m_hotkey = hotkey.get();
        m_hotkey->setTaken({CtrlOptSpace});
        m_hotkey->setDesktopDecidesKey(desktopDecidesKey);
        m_hotkey->setWritesDesktopSettings(m_desktopEntry);
        m_delegate = std::make_unique<AppDelegate>(
            AppDelegate::Services{std::make_unique<RecordingDesktop>(), std::move(hotkey),
                                  std::make_unique<RecordingLoginItem>(),
                                  std::make_unique<FakeAddressBook>(),
                                  std::make_unique<FakeHttpSession>()},
            ProgramFolder(m_folder->filePath("Hailstand"), m_files));
        m_delegate->launch();
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanup() {
        closeAlerts();
        m_desktopEntry = false;
        UserDefaults().setBool(QString::fromLatin1(DesktopShortcutOffer::addedKey), false);
        m_delegate.reset();
        m_folder.reset();
        m_files = FaultyFiles();
    }

    // Without a tray, the welcome tells how else to open the pager.
    void welcomeWithoutATrayNamesTheToggleCommand() {
        launch(true);
        // The taken shortcut first, then — one alert at a time — the welcome.
        QTRY_COMPARE(alerts().size(), 1);
        QVERIFY(alerts().first().startsWith(u"That shortcut is not available"));
        closeAlerts();
        QTRY_COMPARE(alerts().filter("Welcome to Hailstand").size(), 1);
        QCOMPARE(alerts().size(), 1);
        const QString welcome = alerts().filter("Welcome to Hailstand").value(0);
        QVERIFY2(welcome.contains("Then press Ctrl+Alt+Space from any app to open the pager."),
                 qPrintable(welcome));
        QVERIFY2(welcome.contains("no tray icon"), qPrintable(welcome));
        QVERIFY2(welcome.contains("hailstand --toggle"), qPrintable(welcome));
    }

    // Where the shortcut would be one of GNOME's own, nothing is written at the start: the
    // welcome says where to add it, and the General tab's button does.
    void gnomesShortcutWaitsForTheOffer() {
        m_desktopEntry = true;
        UserDefaults().setBool(QString::fromLatin1(DesktopShortcutOffer::addedKey), false);
        launch(true);
        QVERIFY(m_hotkey->grabRequests().isEmpty());
        QTRY_COMPARE(alerts().filter("Welcome to Hailstand").size(), 1);
        QVERIFY2(alerts().first().contains(u"add it in the General tab"),
                 qPrintable(alerts().first()));
        closeAlerts();
        m_hotkey->setTaken({});
        auto *add = m_delegate->settingsWindow().view()->findChild<QPushButton *>(
            QStringLiteral("shortcutOfferButton"));
        QVERIFY(add && add->isVisible());
        add->click();
        QCOMPARE(m_hotkey->grabbed(), CtrlOptSpace);
        QCOMPARE(alerts(), QStringList());
    }

    // A settings file that cannot be read is not a first run and not "no people": the user is
    // told why, nothing is written over it, and the people come back once it can be read.
    void unreadableSettingsAreReportedAndLeftAlone() {
        const QByteArray settings =
            R"({"SetupComplete": true, "Contacts": [{"Name": "Ann Lee", "Email": "ann@x.org"}]})";
        m_files.failReads = true;
        launch(false, false, settings);
        const QString path = m_folder->filePath("Hailstand/settings.json");
        QTRY_COMPARE(alerts().size(), 1); // first the taken shortcut, one alert at a time
        closeAlerts();
        QTRY_VERIFY(!alerts().filter("Your settings could not be read").isEmpty());
        const QString alert = alerts().filter("Your settings could not be read").value(0);
        QVERIFY2(alert.contains("settings.json cannot be read: a disk error occurred"),
                 qPrintable(alert));
        closeAlerts();
        QVERIFY(alerts().filter("Welcome").isEmpty());

        m_delegate->openPager();
        auto *empty = m_delegate->pager().view()->findChild<QLabel *>("emptyText");
        QVERIFY(empty);
        QVERIFY2(empty->text().startsWith("Your people could not be loaded: settings.json cannot "
                                          "be read"),
                 qPrintable(empty->text()));
        m_delegate->pager().hide();
        m_delegate->openSettings(); // reloads and writes back, which must not reach the file
        m_delegate->settings().flush();
        QCOMPARE(TestFiles::read(path), settings);

        m_files.failReads = false;
        m_delegate->openPager();
        QCOMPARE(m_delegate->pager().view()->findChild<QLabel *>("emptyText")->isVisible(), false);
        // What the window showed was not the user's: it takes the people the pager read at once.
        QCOMPARE(m_delegate->settings().cfg().contacts.value(0).name, QStringLiteral("Ann Lee"));
        QVERIFY(m_delegate->settings().readProblem().isEmpty());
        m_delegate->openSettings();
        QCOMPARE(m_delegate->settings().cfg().contacts.value(0).name, QStringLiteral("Ann Lee"));
    }

    // The settings model and the pager hold one copy of the people: after the settings
    // window's edits, and after the file changed while the window was closed.
    void thePeopleAreHeldOnce() {
        launch(false, false,
               R"({"SetupComplete": true, "Contacts": [{"Name": "Ann", "Email": "ann@x.org"}]})");
        closeAlerts();
        const auto shared = [this] {
            return m_delegate->settings().cfg().contacts.constData() ==
                   m_delegate->pagerModel().cfg().contacts.constData();
        };
        m_delegate->openSettings();
        m_delegate->settings().setContact(0, Contact("Ann Lee", "ann@x.org"));
        m_delegate->openPager();
        QCOMPARE(m_delegate->pagerModel().cfg().contacts.value(0).name, QStringLiteral("Ann Lee"));
        QVERIFY(shared());
        m_delegate->pager().hide();
        m_delegate->settingsWindow().view()->close();

        TestFiles::write(
            m_folder->filePath("Hailstand/settings.json"),
            R"({"SetupComplete": true, "Contacts": [{"Name": "Bo", "Email": "b@x"}]})");
        m_delegate->openPager();
        QCOMPARE(m_delegate->pagerModel().cfg().contacts.value(0).name, QStringLiteral("Bo"));
        QVERIFY(shared());
    }

    // While the settings window saves at every key the pager is left alone; it takes the
    // people as typed once the window closes, before it is next opened, and shares them.
    void thePagerCatchesUpWhenTheSettingsClose() {
        launch(false, false,
               R"({"SetupComplete": true, "Contacts": [{"Name": "Ann", "Email": "ann@x.org"}]})");
        closeAlerts();
        m_delegate->openSettings();
        m_delegate->settings().setContact(0, Contact("Ann Lee", "ann@x.org"));
        m_delegate->settings().flush();
        m_delegate->settingsWindow().view()->close();
        QCOMPARE(m_delegate->pagerModel().cfg().contacts.value(0).name, QStringLiteral("Ann Lee"));
        QVERIFY(m_delegate->settings().cfg().contacts.constData() ==
                m_delegate->pagerModel().cfg().contacts.constData());
    }

    // A note another program changed in the notes file (a sync tool, an editor) is found by the
    // pager's search, without a restart and without opening that note first.
    void aNoteChangedInItsFileIsFound() {
        launch(false, false,
               R"({"SetupComplete": true, "Contacts": [{"Name": "Ann", "Email": "ann@x.org"}]})");
        closeAlerts();
        const auto found = [this](const QString &query) {
            m_delegate->openPager();
            m_delegate->pagerModel().setQuery(query);
            const qint64 rows = m_delegate->pagerModel().rowCount();
            m_delegate->pager().hide();
            return rows;
        };
        QCOMPARE(found("pelican"), 0); // the notes were read for this search
        TestFiles::write(m_folder->filePath("Hailstand/notes.json"),
                         R"({"p:ann@x.org": "Keeps a pelican on her desk"})");
        QTRY_COMPARE(found("pelican"), 1);
    }

    // A taken shortcut is tried again, without a word, when the settings are opened.
    void takenShortcutIsRetriedQuietlyWhenTheSettingsOpen() {
        launch(false);
        QTRY_COMPARE(alerts(), QStringList{"That shortcut is not available | Ctrl+Alt+Space is "
                                           "used by another application. Pick another one in "
                                           "Settings \u203A General."});
        closeAlerts();
        m_delegate->openSettings();    // still taken: nothing is said
        QVERIFY(handlePostedEvents()); // alerts are shown from the event loop
        QCOMPARE(alerts(), QStringList());
        QCOMPARE(m_hotkey->grabRequests().size(), 2);

        m_hotkey->setTaken({});
        m_delegate->openSettings();
        QCOMPARE(m_hotkey->grabbed(), CtrlOptSpace);
        QVERIFY(handlePostedEvents()); // alerts are shown from the event loop
        QCOMPARE(alerts(), QStringList());
    }

    // A shortcut the desktop takes back later (its portal refused it) is reported as such.
    void shortcutLostLaterIsReported() {
        launch(false);
        QTRY_COMPARE(alerts().size(), 1);
        closeAlerts();
        m_hotkey->setTaken({});
        m_delegate->openSettings();
        QCOMPARE(m_hotkey->grabbed(), CtrlOptSpace);
        m_hotkey->loseGrab(HotkeyFailure::PortalRefused);
        QTRY_COMPARE(alerts().size(), 1);
        QVERIFY2(alerts().first().startsWith("That shortcut is not available | The desktop did "
                                             "not allow Ctrl+Alt+Space"),
                 qPrintable(alerts().first()));
        QVERIFY(alerts().first().contains("hailstand --toggle"));
    }

    // Where the desktop decides the final key, the settings say so beside the shortcut.
    void settingsSayWhenTheDesktopDecidesTheKey_data() {
        QTest::addColumn<bool>("desktopDecides");
        QTest::newRow("portal") << true;
        QTest::newRow("X11 grab") << false;
    }
    void settingsSayWhenTheDesktopDecidesTheKey() {
        QFETCH(bool, desktopDecides);
        launch(false, desktopDecides);
        closeAlerts();
        m_delegate->openSettings();
        auto *note = m_delegate->settingsWindow().view()->findChild<QLabel *>("shortcutNote");
        QVERIFY(note);
        QCOMPARE(note->isVisible(), desktopDecides);
        if (desktopDecides)
            QVERIFY2(note->text().contains("desktop has the last word"), qPrintable(note->text()));
    }

    // The key the desktop finally bound, in its own words, is what the menu and the settings
    // show.
    void whatTheDesktopBoundIsShown() {
        launch(false, true);
        QTRY_COMPARE(alerts().size(), 1);
        closeAlerts();
        m_hotkey->setTaken({});
        m_delegate->openSettings(); // tried again, and held now
        QCOMPARE(m_hotkey->grabbed(), CtrlOptSpace);
        m_hotkey->bindAs("Meta+Space");

        auto *note = m_delegate->settingsWindow().view()->findChild<QLabel *>("shortcutNote");
        QVERIFY(note);
        QVERIFY2(note->text().contains("bound the shortcut to Meta+Space"),
                 qPrintable(note->text()));
        QMenu *menu = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == u"statusMenu")
                menu = qobject_cast<QMenu *>(widget);
        }
        QVERIFY(menu);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Open pager   Meta+Space"));
    }

    // Reasons other than "taken" do not come and go by themselves: no more retries.
    void otherFailuresAreNotRetried() {
        launch(false);
        QTRY_COMPARE(alerts().size(), 1);
        closeAlerts();
        m_hotkey->setRefusal(HotkeyFailure::NoSession);
        m_delegate->openSettings(); // retried once, as it was taken
        QCOMPARE(m_hotkey->grabRequests().size(), 2);
        m_delegate->openSettings(); // now there is no session to grab on: left alone
        QCOMPARE(m_hotkey->grabRequests().size(), 2);
        QVERIFY(handlePostedEvents()); // alerts are shown from the event loop
        QCOMPARE(alerts(), QStringList());
    }
};

QTEST_MAIN(TestAppDelegate)
#include "tst_AppDelegate.moc"
