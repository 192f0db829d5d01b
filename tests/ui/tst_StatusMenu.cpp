#include "ui/pager/Avatar.h"
#include "ui/shell/StatusMenu.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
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

    // The version line is not a dead grey line: it opens the About box.
    void theVersionLineOpensTheAboutBox() {
        StatusMenu menu;
        menu.rebuild("Ctrl+Alt+Space", false);
        QAction *version = nullptr;
        for (QAction *action : menu.menu()->actions()) {
            if (action->text().startsWith(u"Hailstand for "))
                version = action;
        }
        QVERIFY(version);
        QVERIFY(version->isEnabled());
        QSignalSpy about(&menu, &StatusMenu::aboutRequested);
        version->trigger();
        QCOMPARE(about.count(), 1);
    }

    // The installed tray icon is the monochrome SVG the desktop recolours: Qt draws it only with
    // its SVG icon engine (Debian libqt6svg6), which the package therefore depends on.
    void theMonochromeIconCanBeDrawn() {
        const QIcon icon(QStringLiteral(HAILSTAND_SOURCE_DIR
                                        "/packaging/icons/app.hailstand.Hailstand-symbolic.svg"));
        const QImage image = icon.pixmap(22, 22).toImage();
        QVERIFY2(!image.isNull(), "no SVG icon engine: install libqt6svg6");
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixelColor(x, y).alpha() > 0;
        QVERIFY(drawn > 20);
    }

    // Not a dark glyph that vanishes on a dark panel: a white glyph on the accent disc.
    void trayIconReadsOnLightAndDarkPanels() {
        const QImage image = StatusMenu::trayIcon().pixmap(32, 32).toImage();
        QCOMPARE(image.pixelColor(3, 16).name(), accentColour().name()); // the disc's edge
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        int white = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                white += image.pixelColor(x, y) == QColor(Qt::white);
        QVERIFY(white > 10);
    }

    void sendingOneByOneShowsInTheTooltip() {
        StatusMenu menu;
        menu.showSending("Ops", 1, 3);
        QCOMPARE(menu.toolTip(),
                 QStringLiteral("Hailstand · sending to Ops, one at a time: 1 of 3"));
        menu.showSending("Ops", 2, 3);
        QVERIFY(menu.toolTip().endsWith(u"2 of 3"));
        menu.showSending("Ops", 3, 3);
        QCOMPARE(menu.toolTip(), QStringLiteral("Hailstand"));
    }
};

QTEST_MAIN(TestStatusMenu)
#include "tst_StatusMenu.moc"
