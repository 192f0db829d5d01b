#include "FaultyFiles.h"
#include "PseudoTranslator.h"
#include "ShownTexts.h"
#include "TestFiles.h"
#include "app/AppDelegate.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/FakeHotkeyBackend.h"
#include "platform/fake/FakeHttpSession.h"
#include "platform/fake/RecordingDesktop.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/pager/PagerController.h"
#include "ui/pager/PagerView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// Under a pseudo-translation every text that went through Qt's translation is wrapped in ⟦ ⟧.
// The whole program runs under it — its windows, alerts and menus in every state the test
// can reach — and any text a user sees or hears that is neither wrapped nor the user's own data
// was never marked for translation.
class TestUntranslatedTexts : public QObject {
    Q_OBJECT

    PseudoTranslator m_pseudo;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<AppDelegate> m_delegate;
    FaultyFiles m_files;
    QStringList m_found;  // "where: text" of every unwrapped text seen
    QSet<QString> m_seen; // every text seen, to show the walk reached each window

    // The fixture's own data: names, addresses, group names, and the folder's path.
    QSet<QString> m_dataWords;

    static QByteArray settings() {
        return R"({"SetupComplete": true, "MyName": "Quinn",
            "Contacts": [{"Name": "Ann Lee", "Email": "ann@x.org"},
                         {"Name": "Bo Chen", "Email": "bo@x.org", "External": true}],
            "Groups": [{"Name": "Blue Team", "Members": ["ann@x.org", "bo@x.org"]}]})";
    }

    void launch(bool firstRun) {
        m_folder = std::make_unique<QTemporaryDir>();
        if (!firstRun)
            TestFiles::write(m_folder->filePath("Hailstand/settings.json"), settings());
        auto hotkey = std::make_unique<FakeHotkeyBackend>();
        hotkey->setTaken({KeyCombination{49, Shortcut::Control | Shortcut::Option}});
        m_delegate = std::make_unique<AppDelegate>(
            AppDelegate::Services{std::make_unique<RecordingDesktop>(), std::move(hotkey),
                                  std::make_unique<RecordingLoginItem>(),
                                  std::make_unique<FakeAddressBook>(),
                                  std::make_unique<FakeHttpSession>()},
            ProgramFolder(m_folder->filePath("Hailstand"), m_files));
        m_dataWords.clear();
        for (const QString &data :
             {QStringLiteral("Ann Lee ann x org Bo Chen bo Blue Team Quinn Hailstand"),
              m_folder->path(), QStandardPaths::writableLocation(QStandardPaths::ConfigLocation),
              QStringLiteral("settings.json notes.json Hailstand.conf")})
            for (const QString &word : words(data))
                m_dataWords.insert(word);
        m_delegate->launch();
    }

    static QStringList words(const QString &text) {
        static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
        return text.split(nonLetters, Qt::SkipEmptyParts);
    }

    // A text is fine when what is left of it outside ⟦ ⟧ is the fixture's data or no words.
    bool translatedOrData(const QString &text) const {
        // A single letter is a key's name ("Ctrl+Alt+P").
        for (const QString &word : words(PseudoTranslator::withoutWrapped(text)))
            if (word.size() > 1 && !m_dataWords.contains(word))
                return false;
        return true;
    }

    void look(const QList<ShownTexts::Text> &texts) {
        for (const ShownTexts::Text &t : texts) {
            m_seen.insert(t.text);
            const QString entry = t.where + QStringLiteral(": ") + t.text;
            if (!translatedOrData(t.text) && !m_found.contains(entry))
                m_found << entry;
        }
    }

    // Every window of the program as it is now, shown or not.
    void lookEverywhere() {
        for (QWidget *window : QApplication::topLevelWidgets())
            look(ShownTexts::of(window));
    }

    void closeAlerts() {
        const auto closeAll = [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                    box->close();
            return !alertShown();
        };
        QTRY_VERIFY(closeAll());
    }

    static bool alertShown() {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.cbegin(), windows.cend(), [](QWidget *w) {
            return qobject_cast<QMessageBox *>(w) && w->isVisible();
        });
    }

    template <typename T> static T *find(const char *name) {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *found = window->findChild<T *>(QString::fromLatin1(name)))
                return found;
        return nullptr;
    }

    // A key of the pager, which reads keys only while its panel has the keyboard.
    void press(Qt::Key key) {
        QWidget *panel = m_delegate->pager().view()->window();
        if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != panel) {
            QApplication::setActiveWindow(panel);
            m_delegate->pager().view()->focusField();
        }
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == panel);
        QTest::keyClick(QApplication::focusWidget(), key);
        lookEverywhere();
    }

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    }

    void cleanup() {
        closeAlerts();
        m_delegate.reset();
        m_folder.reset();
    }

    void firstRun() {
        launch(true);
        // The taken shortcut's alert, then the welcome over the settings window.
        for (int alert = 0; alert < 2; ++alert) {
            QTRY_VERIFY(alertShown());
            lookEverywhere();
            closeAlerts();
        }
        m_delegate->openPager(); // nobody yet: "add people"
        lookEverywhere();
        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join(u'\n')));
        for (const char *reached :
             {"\u27E6Welcome to Hailstand\u27E7", "\u27E6That shortcut is not available\u27E7",
              "\u27E6No people yet.\u27E7"})
            QVERIFY2(m_seen.contains(QString::fromUtf8(reached)), reached);
    }

    void everyWindowWithPeople() {
        launch(false);
        lookEverywhere();
        closeAlerts();

        // The pager: people, a search that finds no one, then each page after a pick.
        m_delegate->openPager();
        QTRY_VERIFY(m_delegate->pager().isOpen());
        lookEverywhere();
        for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Z, Qt::Key_Backspace, Qt::Key_Backspace})
            press(key);   // a search that finds no one
        press(Qt::Key_3); // the group
        press(Qt::Key_Escape);
        press(Qt::Key_1);                                              // Ann: her actions
        for (const Qt::Key page : {Qt::Key_4, Qt::Key_5, Qt::Key_8}) { // type, meeting, task
            press(page);
            press(Qt::Key_Escape);
        }
        press(Qt::Key_0); // her notes
        lookEverywhere();
        m_delegate->pager().hide();

        // The settings window: every tab, with a person and a group chosen, and the picker of
        // the desktop's contacts.
        m_delegate->openSettings();
        auto *tabs = find<QTabWidget>("settingsTabs");
        QVERIFY(tabs);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            lookEverywhere();
            for (const char *list : {"peopleList", "groupList"}) {
                auto *view = find<QAbstractItemView>(list);
                QVERIFY2(view, list);
                if (view->isVisible()) {
                    view->setCurrentIndex(view->model()->index(0, 0));
                    lookEverywhere();
                }
            }
        }
        auto *import = find<QMenu>("importMenu");
        QVERIFY(import);
        QVERIFY(!import->actions().isEmpty());
        import->actions().constFirst()->trigger(); // from the desktop's address book
        lookEverywhere();

        // The tray menu and the About box it opens.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *menu = qobject_cast<QMenu *>(window);
                menu && menu->objectName() == u"statusMenu")
                for (QAction *action : menu->actions())
                    if (action->text().contains(QStringLiteral("Linux")))
                        action->trigger();
        lookEverywhere();
        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join(u'\n')));
        // The walk reached each page, window and dialog.
        for (const char *reached :
             {"\u27E6What to do for Ann Lee\u27E7", "\u27E6When to meet\u27E7",
              "\u27E6When it is due\u27E7", "\u27E6Message to Ann Lee\u27E7",
              "\u27E6New entry\u27E7", "\u27E6Members\u27E7", "\u27E6Job title\u27E7",
              "\u27E6Select all\u27E7", "\u27E6About Hailstand\u27E7",
              "\u27E6Quit Hailstand\u27E7"})
            QVERIFY2(m_seen.contains(QString::fromUtf8(reached)), reached);
    }
};

QTEST_MAIN(TestUntranslatedTexts)
#include "tst_UntranslatedTexts.moc"
