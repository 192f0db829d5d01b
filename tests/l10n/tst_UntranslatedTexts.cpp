#include "PseudoProgram.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

// Under a pseudo-translation every text that went through Qt's translation is wrapped in ⟦ ⟧.
// The whole program runs under it — its windows, alerts and menus as a user goes through them —
// and any text a user sees or hears that is neither wrapped nor the user's own data was never
// marked for translation. The states a user meets less often are walked in
// tst_UntranslatedStates.
class TestUntranslatedTexts : public QObject {
    Q_OBJECT

    PseudoTranslator m_pseudo;
    PseudoProgram p;

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    }

    void cleanup() { p.stop(); }

    void firstRun() {
        p.launch(true);
        // The taken shortcut's alert, then the welcome over the settings window.
        for (int alert = 0; alert < 2; ++alert) {
            QTRY_VERIFY(p.alertShown());
            p.lookEverywhere();
            p.closeAlerts();
        }
        p.delegate->openPager(); // nobody yet: "add people"
        p.lookEverywhere();
        QVERIFY2(p.found.isEmpty(), qPrintable(p.found.join(u'\n')));
        for (const char *reached :
             {"\u27E6Welcome to Hailstand\u27E7", "\u27E6That shortcut is not available\u27E7",
              "\u27E6No people yet.\u27E7"})
            QVERIFY2(p.seen.contains(QString::fromUtf8(reached)), reached);
    }

    void everyWindowWithPeople() {
        p.launch(false);
        p.addData(QStringLiteral("zz")); // typed into the search
        p.lookEverywhere();
        p.closeAlerts();

        // The pager: people, a search that finds no one, then each page after a pick.
        p.delegate->openPager();
        QTRY_VERIFY(p.delegate->pager().isOpen());
        p.lookEverywhere();
        for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Z, Qt::Key_Backspace, Qt::Key_Backspace})
            p.press(key);   // a search that finds no one
        p.press(Qt::Key_3); // the group
        p.press(Qt::Key_Escape);
        p.press(Qt::Key_1);                                            // Ann: her actions
        for (const Qt::Key page : {Qt::Key_4, Qt::Key_5, Qt::Key_8}) { // type, meeting, task
            p.press(page);
            p.press(Qt::Key_Escape);
        }
        p.press(Qt::Key_0); // her notes
        p.lookEverywhere();
        p.delegate->pager().hide();

        // The settings window: every tab, with a person and a group chosen, and the picker of
        // the desktop's contacts.
        p.delegate->openSettings();
        auto *tabs = p.find<QTabWidget>("settingsTabs");
        QVERIFY(tabs);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            p.lookEverywhere();
            for (const char *list : {"peopleList", "groupList"}) {
                auto *view = p.find<QAbstractItemView>(list);
                QVERIFY2(view, list);
                if (view->isVisible()) {
                    view->setCurrentIndex(view->model()->index(0, 0));
                    p.lookEverywhere();
                }
            }
        }
        auto *import = p.find<QMenu>("importMenu");
        QVERIFY(import);
        QVERIFY(!import->actions().isEmpty());
        import->actions().constFirst()->trigger(); // from the desktop's address book
        p.lookEverywhere();

        // The tray menu and the About box it opens.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *menu = qobject_cast<QMenu *>(window);
                menu && menu->objectName() == u"statusMenu")
                for (QAction *action : menu->actions())
                    if (action->text().contains(QStringLiteral("Linux")))
                        action->trigger();
        p.lookEverywhere();
        QVERIFY2(p.found.isEmpty(), qPrintable(p.found.join(u'\n')));
        // The walk reached each page, window and dialog.
        for (const char *reached :
             {"\u27E6What to do for \u27E7Ann Lee", "\u27E6When to meet\u27E7",
              "\u27E6When it is due\u27E7", "\u27E6Message to \u27E7Ann Lee",
              "\u27E6New entry\u27E7", "\u27E6Members\u27E7", "\u27E6Job title\u27E7",
              "\u27E6Select all\u27E7", "\u27E6About Hailstand\u27E7",
              "\u27E6Quit Hailstand\u27E7"})
            QVERIFY2(p.seen.contains(QString::fromUtf8(reached)), reached);
    }
};

QTEST_MAIN(TestUntranslatedTexts)
#include "tst_UntranslatedTexts.moc"
