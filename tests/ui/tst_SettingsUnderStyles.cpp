#include "PagerFixture.h"
#include "TestFiles.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/Contrast.h"
#include "ui/settings/SettingsView.h"
#include "ui/settings/SettingsWindowController.h"
#include "ui/settings/TwoLineRowDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

// The settings window under each style the desktops bring: Qt's own Fusion and Windows, and
// GNOME's Adwaita and Adwaita-Dark (Debian adwaita-qt6), light and dark. Styles differ in where
// they say an item's text goes, and a row drawn by hand must still show; coloured text must
// still read on the style's own background.
class TestSettingsUnderStyles : public QObject {
    Q_OBJECT

    // Makes the style the application's, or says why the test cannot.
    static bool use(const QString &style) {
        QStyle *chosen = QStyleFactory::create(style);
        if (!chosen)
            return false;
        QApplication::setStyle(chosen);
        return true;
    }
    static QString notInstalled(const QString &style) {
        return style + QStringLiteral(" is not installed here (Debian adwaita-qt6 brings Adwaita "
                                      "and Adwaita-Dark)");
    }
    static void addStyles() {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }

    // A row's own background: its commonest colour.
    static QRgb commonestColour(const QImage &image) {
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        QRgb background = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        }
        return background;
    }

    // Whether the row shows text: enough pixels that stand out from the row's own background
    // (its commonest colour), beside the tick box if it has one.
    static bool rowShowsText(QAbstractItemView *view, const QModelIndex &index) {
        QRect rect = view->visualRect(index);
        if (index.flags() & Qt::ItemIsUserCheckable)
            rect.setLeft(rect.left() + 2 * view->style()->pixelMetric(QStyle::PM_IndicatorWidth));
        const QImage image =
            view->viewport()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = commonestColour(image);
        int standingOut = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 80)
                    ++standingOut;
        return standingOut >= 20;
    }

    // How many bands of text the row shows from top to bottom: runs of pixel rows where some
    // pixels stand out from that pixel row's own commonest colour (a selected row's background
    // may be a gradient), with clear rows between them. Two lines drawn over each other make
    // one band. A focus frame runs along the row's edges: its three outer pixels are left out.
    static int textBands(QAbstractItemView *view, const QModelIndex &index) {
        const QImage image = view->viewport()
                                 ->grab(view->visualRect(index))
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        int bands = 0;
        bool inBand = false;
        for (int y = 3; y < image.height() - 3; ++y) {
            const QImage line = image.copy(3, y, image.width() - 6, 1);
            const QRgb background = commonestColour(line);
            int standingOut = 0;
            for (int x = 0; x < line.width(); ++x)
                if (std::abs(qGray(line.pixel(x, 0)) - qGray(background)) > 60)
                    ++standingOut;
            const bool text = standingOut >= 2;
            if (text && !inBand)
                ++bands;
            inBand = text;
        }
        return bands;
    }

private Q_SLOTS:
    void everyRowShowsItsText_data() { addStyles(); }
    void everyRowShowsItsText() {
        QFETCH(QString, style);
        if (!use(style))
            QSKIP(qPrintable(notInstalled(style)));

        PagerFixture f;
        RecordingLoginItem login;
        FakeAddressBook book;
        TestFiles::write(f.store.settingsPath(), R"({"Contacts": [
            {"Name": "Ann Lee", "Email": "ann.lee@example.org", "Info": {"title": "Head of Design"}},
            {"Name": "Bo Park", "Email": ""}],
            "Groups": [{"Name": "Support", "Members": ["ann.lee@example.org"]},
                       {"Name": "Nobody yet", "Members": []}]})");
        SettingsWindowController window(f.settings, login, f.desktop, book, QString());
        const QList<QPair<SettingsView::Tab, const char *>> lists{
            {SettingsView::Tab::People, "peopleList"},
            {SettingsView::Tab::Groups, "groupList"},
            {SettingsView::Tab::Messages, "actions"}};
        for (const auto &[tab, name] : lists) {
            window.show(tab);
            QVERIFY(QTest::qWaitForWindowExposed(window.view()));
            auto *view = window.view()->findChild<QAbstractItemView *>(QString::fromLatin1(name));
            QVERIFY2(view, name);
            QVERIFY(view->model()->rowCount() > 0);
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, 0);
                if (!view->viewport()->rect().contains(view->visualRect(index)))
                    continue; // scrolled out of sight
                QVERIFY2(rowShowsText(view, index),
                         qPrintable(QStringLiteral("%1, row %2 (%3): no text drawn")
                                        .arg(QString::fromLatin1(name))
                                        .arg(row)
                                        .arg(index.data().toString())));
                // A row with a second line shows it apart from the first.
                if (!index.data(TwoLineRowDelegate::DetailRole).toString().isEmpty()) {
                    QVERIFY2(textBands(view, index) >= 2,
                             qPrintable(QStringLiteral("%1, row %2 (%3): its two lines overlap")
                                            .arg(QString::fromLatin1(name))
                                            .arg(row)
                                            .arg(index.data().toString())));
                }
            }
        }
    }

    // The warnings and the permission line, coloured to stand out, read at 4.5:1 at least on
    // the window of the style, light or dark.
    void colouredTextReads_data() { addStyles(); }
    void colouredTextReads() {
        QFETCH(QString, style);
        if (!use(style))
            QSKIP(qPrintable(notInstalled(style)));
        PagerFixture f;
        RecordingLoginItem login;
        FakeAddressBook book;
        TestFiles::write(f.store.settingsPath(),
                         R"({"Contacts": [{"Name": "Ann Lee", "Email": "not an address"}]})");
        SettingsWindowController window(f.settings, login, f.desktop, book, QString());
        window.show(SettingsView::Tab::People);
        QVERIFY(QTest::qWaitForWindowExposed(window.view()));
        for (const char *name : {"emailWarning", "permission", "saveProblem"}) {
            auto *label = window.view()->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(label, name);
            const QPalette palette = label->palette();
            const double ratio = Contrast::ratio(palette.color(QPalette::WindowText),
                                                 palette.color(QPalette::Window));
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                                  .arg(QString::fromLatin1(name),
                                                       palette.color(QPalette::WindowText).name(),
                                                       palette.color(QPalette::Window).name())
                                                  .arg(ratio, 0, 'f', 2)));
        }
    }
};

QTEST_MAIN(TestSettingsUnderStyles)
#include "tst_SettingsUnderStyles.moc"
