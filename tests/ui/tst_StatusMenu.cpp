#include "StatusMenu.h"

#include <QAction>
#include <QMenu>
#include <QTest>

class TestStatusMenu : public QObject {
    Q_OBJECT

    static QStringList titles(const StatusMenu &menu) {
        QStringList result;
        for (const QAction *action : menu.menu()->actions()) {
            if (!action->isSeparator())
                result << action->text();
        }
        return result;
    }

private Q_SLOTS:
    // Without a web page of the product, the menu offers no link to one.
    void theWebsiteItemOnlyWithAWebPage() {
        StatusMenu menu;
        menu.rebuild("Ctrl+Alt+Space", false);
        QVERIFY(!titles(menu).contains("Hailstand website"));
        QCOMPARE(titles(menu).first(), QStringLiteral("Open pager   Ctrl+Alt+Space"));
        QVERIFY(titles(menu).contains(QStringLiteral("Settings\u2026")));
        menu.rebuild("Ctrl+Alt+Space", true);
        QCOMPARE(titles(menu).indexOf("Hailstand website"), 2);
    }
};

QTEST_MAIN(TestStatusMenu)
#include "tst_StatusMenu.moc"
