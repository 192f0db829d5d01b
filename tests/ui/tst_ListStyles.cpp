/*
 * Renders the people, group and message lists under one widget style per data row and inspects the
 * pixels of their rows. The test installs the style, writes a small settings file, opens the
 * settings window on each tab in turn and hands each row that lies fully in view to rowShowsText.
 * That helper grabs the row from the viewport and judges it by contrast alone, so it does not
 * depend on fonts, colours or where the style places the text.
 */
#include "PagerFixture.h"
#include "TestFiles.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/settings/SettingsView.h"
#include "ui/settings/SettingsWindowController.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

// The settings window's lists draw every row's text under each style the desktops bring: Qt's
// own Fusion and Windows, and GNOME's Adwaita and Adwaita-Dark (Debian adwaita-qt6). Styles
// differ in where they say an item's text goes, and a row drawn by hand must still show.
class TestListStyles : public QObject {
    Q_OBJECT

    // Whether the row shows text: enough pixels that stand out from the row's own background
    // (its commonest colour), beside the tick box if it has one.
    static bool rowShowsText(QAbstractItemView *view, const QModelIndex &index) {
        QRect rect = view->visualRect(index);
        // Starts two indicator widths in, so that the tick box is not counted as text: with a 16
        // pixel indicator, the first 32 pixels are left out.
        if (index.flags() & Qt::ItemIsUserCheckable)
            rect.setLeft(rect.left() + 2 * view->style()->pixelMetric(QStyle::PM_IndicatorWidth));
        const QImage image =
            view->viewport()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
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
        // Grey values run from 0 to 255 and the difference is absolute, so dark text on light and
        // light text on dark both count. On a background of 255, a pixel has to be darker than
        // 175.
        int standingOut = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 80)
                    ++standingOut;
        return standingOut >= 20;
    }

private Q_SLOTS:
    void everyRowShowsItsText_data() {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void everyRowShowsItsText() {
        QFETCH(QString, style);
        // The factory returns null for a style it has no plugin for; that row is then skipped
        // rather than failed.
        QStyle *chosen = QStyleFactory::create(style);
        if (!chosen)
            QSKIP(qPrintable(style + QStringLiteral(" is not installed here (Debian adwaita-qt6 "
                                                    "brings Adwaita and Adwaita-Dark)")));
        // The application takes ownership of the style, so it is not deleted here.
        QApplication::setStyle(chosen);

        PagerFixture f;
        RecordingLoginItem login;
        FakeAddressBook book;
        // One person has no address and one group no members, so rows with an empty detail are
        // checked too. No actions are given, which leaves the Messages tab with the built-in
        // options.
        TestFiles::write(f.store.settingsPath(), R"({"Contacts": [
            {"Name": "Ann Lee", "Email": "ann.lee@example.org"},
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
            // Without this, an empty list would pass, since the loop below would have nothing to
            // check.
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
            }
        }
    }
};

QTEST_MAIN(TestListStyles)
#include "tst_ListStyles.moc"
