#include "DesktopPalettes.h"
#include "TestFiles.h"
#include "ui/Contrast.h"
#include "ui/pager/Avatar.h"
#include "ui/shell/StatusMenu.h"
#include "ui/shell/SymbolicIcon.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>

class TestStatusMenu : public QObject {
    Q_OBJECT

    static QStringList titles(const StatusMenu &menu) {
        // Separators are left out, so an index into the result counts titled entries.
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
        // The same menu is rebuilt, so the old entries have to go: had they stayed, the website
        // item would come later than index 2.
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

    // The installed icon is one desktops recolour for their panels: KDE replaces the style sheet
    // named current-color-scheme, whose ColorScheme-Text class colours every shape; GNOME's
    // toolkit sets the fill of every path and circle, and leaves strokes as they are.
    void theMonochromeIconIsOneDesktopsRecolour() {
        QFile file(QStringLiteral(HAILSTAND_SOURCE_DIR
                                  "/packaging/icons/app.hailstand.Hailstand-symbolic.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&file);
        // The class and fill each open element has, or takes from the groups around it.
        QList<std::pair<QString, QString>> painted{{}};
        QString styleId;
        QString styleText;
        int shapes = 0;
        while (!svg.atEnd()) {
            const QXmlStreamReader::TokenType token = svg.readNext();
            if (token == QXmlStreamReader::EndElement) {
                painted.removeLast();
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = svg.attributes();
            auto [cls, fill] = painted.last();
            if (attributes.hasAttribute(QStringLiteral("class")))
                cls = attributes.value(QStringLiteral("class")).toString();
            if (attributes.hasAttribute(QStringLiteral("fill")))
                fill = attributes.value(QStringLiteral("fill")).toString();
            painted.append({cls, fill});
            const QString tag = svg.name().toString();
            if (tag == u"style") {
                styleId = attributes.value(QStringLiteral("id")).toString();
                styleText = svg.readElementText();
                painted.removeLast(); // readElementText ends the element
            } else if (QStringList{"path", "circle", "rect", "ellipse", "line", "polyline",
                                   "polygon"}
                           .contains(tag)) {
                ++shapes;
                QVERIFY2(!attributes.hasAttribute(QStringLiteral("stroke")), qPrintable(tag));
                QCOMPARE(cls, QStringLiteral("ColorScheme-Text"));
                QCOMPARE(fill, QStringLiteral("currentColor"));
            }
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QCOMPARE(styleId, QStringLiteral("current-color-scheme"));
        QVERIFY2(styleText.contains(u".ColorScheme-Text"), qPrintable(styleText));
        QVERIFY(shapes >= 5);
    }

    // Where Qt draws it, the icon is in the desktop's text colour: it shows at 3:1 at least on
    // the desktop's own window colour, light or dark, as the panel's is on such a desktop.
    void theMonochromeIconShowsOnDarkAndLightPanels_data() {
        QTest::addColumn<QPalette>("desktop");
        QTest::newRow("Qt's own") << QApplication::style()->standardPalette();
        QTest::newRow("KDE Breeze") << DesktopPalettes::breezeLight();
        QTest::newRow("KDE Breeze Dark") << DesktopPalettes::breezeDark();
        if (const std::unique_ptr<QStyle> adwaitaDark{
                QStyleFactory::create(QStringLiteral("Adwaita-Dark"))})
            QTest::newRow("GNOME Adwaita-Dark") << adwaitaDark->standardPalette();
    }
    void theMonochromeIconShowsOnDarkAndLightPanels() {
        QFETCH(QPalette, desktop);
        QApplication::setPalette(desktop);
        const QColor panel = desktop.color(QPalette::Window);
        for (const int size : {16, 22, 24, 32}) {
            const QImage glyph = SymbolicIcon::icon().pixmap(size, size).toImage();
            QVERIFY2(!glyph.isNull(), "no SVG image plugin: install libqt6svg6");
            QImage shown(glyph.size(), QImage::Format_RGB32);
            shown.fill(panel);
            QPainter(&shown).drawImage(0, 0, glyph);
            double best = 1;
            int drawn = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const double ratio = Contrast::ratio(shown.pixelColor(x, y), panel);
                    best = std::max(best, ratio);
                    drawn += ratio >= 3;
                }
            QVERIFY2(best >= 3, qPrintable(QStringLiteral("%1 px: %2:1 on %3")
                                               .arg(size)
                                               .arg(best, 0, 'f', 2)
                                               .arg(panel.name())));
            QVERIFY2(drawn >= size, qPrintable(QString::number(drawn))); // a glyph, not a dot
        }
    }

    // Where the icon theme has the installed icon, the tray names it, and the desktop draws it
    // itself in its panel's colours; where it has not (the program not installed), the tray
    // hands over only what Qt drew.
    void theTrayNamesTheInstalledIcon() {
        QTemporaryDir themes;
        const QString apps = themes.filePath(QStringLiteral("hicolor/symbolic/apps"));
        QVERIFY(QDir().mkpath(apps));
        TestFiles::write(themes.filePath(QStringLiteral("hicolor/index.theme")),
                         "[Icon Theme]\nName=Hicolor\nDirectories=symbolic/apps\n\n"
                         "[symbolic/apps]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n");
        const QStringList searched = QIcon::themeSearchPaths();
        const QString theme = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        QCOMPARE(SymbolicIcon::icon().name(), QString());
        QVERIFY(QFile::copy(QStringLiteral(HAILSTAND_SOURCE_DIR
                                           "/packaging/icons/app.hailstand.Hailstand-symbolic.svg"),
                            apps + QStringLiteral("/app.hailstand.Hailstand-symbolic.svg")));
        QIcon::setThemeSearchPaths({themes.path()}); // looked up afresh
        const QIcon icon = SymbolicIcon::icon();
        QIcon::setThemeSearchPaths(searched);
        QIcon::setThemeName(theme);
        QCOMPARE(icon.name(), QStringLiteral("app.hailstand.Hailstand-symbolic"));
        QVERIFY(icon.isMask());
    }

    // Not a dark glyph that vanishes on a dark panel: a white glyph on the accent disc.
    void trayIconReadsOnLightAndDarkPanels() {
        const QImage image = StatusMenu::trayIcon().pixmap(32, 32).toImage();
        QCOMPARE(image.pixelColor(3, 16).name(), accentColour().name()); // the disc's edge
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        int white = 0;
        // Blended pixels at the glyph's edges are not pure white and do not count.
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
        // Reaching the total ends the progress text.
        menu.showSending("Ops", 3, 3);
        QCOMPARE(menu.toolTip(), QStringLiteral("Hailstand"));
    }
};

QTEST_MAIN(TestStatusMenu)
#include "tst_StatusMenu.moc"
