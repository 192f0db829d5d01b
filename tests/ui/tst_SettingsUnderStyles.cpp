#include "DesktopPalettes.h"
#include "DrawnText.h"
#include "GtkThemeRun.h"
#include "PagerFixture.h"
#include "TestFiles.h"
#include "XvfbServer.h"
#include "core/hotkey/DesktopShortcutOffer.h"
#include "core/hotkey/GlobalHotkey.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/FakeHotkeyBackend.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/Contrast.h"
#include "ui/pager/PagerRowDelegate.h"
#include "ui/pager/PagerRowsModel.h"
#include "ui/pager/PagerView.h"
#include "ui/settings/ContactsPicker.h"
#include "ui/settings/SettingsView.h"
#include "ui/settings/SettingsWindowController.h"
#include "ui/settings/TwoLineRowDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QIcon>
#include <QListView>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using DrawnText::Line;

// Every window under each look the desktops bring: Qt's own Fusion and Windows styles with
// their own colours and with KDE's Breeze and Breeze Dark, GNOME's Adwaita and Adwaita-Dark
// (Debian adwaita-qt6), and Qt's GTK platform theme with GNOME's light and dark settings.
// Styles differ in where they say an item's text goes, and a row drawn by hand must still
// show; every text must read on what the look draws behind it, measured from the pixels.
class TestSettingsUnderStyles : public QObject {
    Q_OBJECT

    std::unique_ptr<XvfbServer> m_gtkDisplay; // GTK needs a display, even for its settings

    static void addLooks() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("palette");
        for (const char *style : {"Fusion", "Windows"}) {
            const QString name = QString::fromLatin1(style);
            QTest::newRow(style) << name << "own";
            QTest::addRow("%s, Breeze", style) << name << "Breeze";
            QTest::addRow("%s, Breeze Dark", style) << name << "Breeze Dark";
        }
        QTest::newRow("Adwaita") << "Adwaita"
                                 << "own";
        QTest::newRow("Adwaita-Dark") << "Adwaita-Dark"
                                      << "own";
        QTest::newRow("GTK") << ""
                             << "GTK";
        QTest::newRow("GTK dark") << ""
                                  << "GTK dark";
    }

    // Makes the row's look the application's; `here` is false where the row is not for this
    // process to draw: the GTK theme, chosen as the application starts, draws in a process of
    // its own, which this one runs and waits for.
    void useLook(bool &here) {
        QFETCH(QString, style);
        QFETCH(QString, palette);
        here = false;
        if (palette.startsWith(u"GTK")) {
            if (!GtkThemeRun::active()) {
                runUnderGtk(palette == u"GTK dark");
                return;
            }
            // The theme gives the icon theme GNOME's settings name, and their dark colours.
            const bool dark = palette == u"GTK dark";
            QCOMPARE(QIcon::themeName(), QStringLiteral("Adwaita"));
            QCOMPARE(QApplication::palette().color(QPalette::Window).lightness() < 128, dark);
            here = true;
            return;
        }
        QStyle *chosen = QStyleFactory::create(style);
        if (!chosen) {
            QSKIP(qPrintable(style + QStringLiteral(" is not installed here (Debian adwaita-qt6 "
                                                    "brings Adwaita and Adwaita-Dark)")));
        }
        QApplication::setStyle(chosen);
        if (palette == u"Breeze")
            QApplication::setPalette(DesktopPalettes::breezeLight());
        else if (palette == u"Breeze Dark")
            QApplication::setPalette(DesktopPalettes::breezeDark());
        else
            QApplication::setPalette(chosen->standardPalette());
        here = true;
    }

    void runUnderGtk(bool dark) {
        if (!GtkThemeRun::installed())
            QSKIP("Qt's GTK platform theme is not installed (Debian qt6-gtk-platformtheme, from "
                  "tools/install-deps)");
        if (!m_gtkDisplay)
            m_gtkDisplay = std::make_unique<XvfbServer>(XvfbServer::WindowManager::None);
        QVERIFY2(m_gtkDisplay->isRunning(), qPrintable(m_gtkDisplay->errorString()));
        QString why;
        QVERIFY2(GtkThemeRun::runCurrentRow(*m_gtkDisplay, dark, &why), qPrintable(why));
    }

    // The lines of the rows of a list the settings' delegates draw; each row's text must show,
    // and a row with a second line must show it apart from the first.
    static QList<Line> settingsRows(QAbstractItemView *view, const QImage &image,
                                    QStringList &problems) {
        QList<Line> lines;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            if (!view->viewport()->rect().contains(view->visualRect(index)))
                continue; // scrolled out of sight
            const QList<Line> drawn =
                DrawnText::ofRow(view, index, DrawnText::settingsRowTextBox(view, index), image);
            if (!index.data(TwoLineRowDelegate::DetailRole).toString().isEmpty() &&
                drawn.size() < 2)
                problems << QStringLiteral("%1, row %2 (%3): its two lines overlap")
                                .arg(view->objectName())
                                .arg(row)
                                .arg(index.data().toString());
            lines += drawn;
        }
        return lines;
    }

    static QModelIndex rowNamed(QAbstractItemView *view, const QString &name) {
        const QModelIndexList found = view->model()->match(
            view->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        return found.isEmpty() ? view->model()->index(0, 0) : found.first();
    }

    static void select(QAbstractItemView *view, const QModelIndex &index) {
        view->setFocus(Qt::OtherFocusReason);
        view->setCurrentIndex(index);
    }

    // What `measure` finds wrong, once the window has settled: styles animate a change of state
    // (Adwaita fades a button in as it is enabled).
    static QStringList settled(const std::function<QStringList()> &measure) {
        QStringList problems;
        const bool clean = QTest::qWaitFor(
            [&] {
                problems = measure();
                return problems.isEmpty();
            },
            2000);
        return clean ? QStringList() : problems;
    }

    // Every problem on a line of its own: a long message would be cut.
    static void report(const QStringList &problems) {
        for (const QString &problem : problems)
            qInfo("%s", qPrintable(problem));
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 texts do not read, or overlap: "
                                                               "see above")
                                                    .arg(problems.size())));
    }

private Q_SLOTS:
    // Every tab of the settings window, a row of each list selected and the others not.
    void settingsWindowReads_data() { addLooks(); }
    void settingsWindowReads() {
        bool here = false;
        useLook(here);
        if (!here)
            return;
        PagerFixture f;
        RecordingLoginItem login;
        FakeAddressBook book;
        TestFiles::write(f.store.settingsPath(), R"({"Contacts": [
            {"Name": "Ann Lee", "Email": "ann.lee@example.org", "Info": {"title": "Head of Design"}},
            {"Name": "Bo Park", "Email": "not an address"},
            {"Name": "Cy Diaz", "Email": "cy@example.org"}],
            "Groups": [{"Name": "Support", "Members": ["ann.lee@example.org", "cy@example.org"]},
                       {"Name": "Nobody yet", "Members": []}]})");
        SettingsWindowController window(f.settings, login, f.desktop, book,
                                        QStringLiteral("https://hailstand.example"));
        // The offer to add the shortcut to GNOME's, as the General tab makes it there.
        FakeHotkeyBackend gnome;
        gnome.setWritesDesktopSettings(true);
        GlobalHotkey hotkey(gnome);
        DesktopShortcutOffer offer(hotkey, f.defaults);
        window.setShortcutOffer(&offer);
        window.show(SettingsView::Tab::General);
        QVERIFY(QTest::qWaitForWindowExposed(window.view()));
        f.settings.setMyName(QStringLiteral("Dana")); // an edit: the undo bar shows
        QWidget *view = window.view();
        const auto list = [view](const char *name) {
            return view->findChild<QAbstractItemView *>(QString::fromLatin1(name));
        };

        // What one view of the window shows, with the rows of its lists.
        const auto scene = [view](QList<QAbstractItemView *> lists) {
            return settled([view, lists] {
                QStringList problems;
                const QImage image = DrawnText::grab(view);
                QList<Line> lines = DrawnText::ofWidgets(view, image);
                for (QAbstractItemView *rows : lists)
                    lines += settingsRows(rows, image, problems);
                return problems + DrawnText::failing(lines);
            });
        };

        QStringList problems;
        // The permission line in both its colours.
        for (const bool allowed : {true, false}) {
            f.desktop.trusted = allowed;
            f.settings.refreshKeyboardAllowed();
            problems += scene({});
        }
        window.show(SettingsView::Tab::People);
        QVERIFY(list("peopleList"));
        select(list("peopleList"), rowNamed(list("peopleList"), "Bo Park")); // its warning shows
        problems += scene({list("peopleList")});

        window.show(SettingsView::Tab::Groups);
        QVERIFY(list("groupList") && list("members"));
        select(list("groupList"), rowNamed(list("groupList"), "Support"));
        problems += scene({list("groupList")});
        select(list("members"), list("members")->model()->index(0, 0));
        problems += scene({list("members")});

        // The options' rows are widgets of their own, which the widgets' texts take in.
        window.show(SettingsView::Tab::Messages);
        QVERIFY(list("actions") && list("actions")->model()->rowCount() > 0);
        select(list("actions"), list("actions")->model()->index(0, 0));
        problems += scene({});
        report(problems);
    }

    // The contacts sheet while it loads, and with its people, some ticked, one selected.
    void contactsPickerReads_data() { addLooks(); }
    void contactsPickerReads() {
        bool here = false;
        useLook(here);
        if (!here)
            return;
        FakeAddressBook book;
        book.answerAtOnce = false;
        ContactsPicker picker(QStringLiteral("Add people from Contacts"), {});
        picker.load(book);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const auto scene = [&picker](QAbstractItemView *rows) {
            return settled([&picker, rows] {
                QStringList problems;
                const QImage image = DrawnText::grab(&picker);
                QList<Line> lines = DrawnText::ofWidgets(&picker, image);
                if (rows)
                    lines += settingsRows(rows, image, problems);
                return problems + DrawnText::failing(lines);
            });
        };
        QStringList problems = scene(nullptr);

        book.result.cards = {
            {"Zoe", "Park", {"zoe@corp.org"}, "Designer", ""},
            {"", "", {"nameless@corp.org"}, "", ""},
            {"Al", "Bert", {"al@other.net"}, "", "Sales"},
        };
        book.finish();
        auto *rows = picker.findChild<QListView *>(QStringLiteral("pickerList"));
        QTRY_VERIFY(rows->isVisible());
        QCOMPARE(rows->model()->rowCount(), 3);
        rows->model()->setData(rows->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        select(rows, rows->model()->index(0, 0));
        problems += scene(rows);
        report(problems);
    }

    // The pager's people with a row highlighted, the options for one of them, and a search
    // that finds no one; over a white desktop, where its translucent panel is lightest.
    void pagerReads_data() { addLooks(); }
    void pagerReads() {
        bool here = false;
        useLook(here);
        if (!here)
            return;
        PagerFixture f;
        AppConfig config = PagerFixture::people(6);
        config.contacts[0].info = InfoMap{{"title", "Head of Design"}};
        ContactGroup team;
        team.name = QStringLiteral("design team");
        team.members = {"p1@example.org", "p2@example.org"};
        config.groups = {team};
        config.defaultActions = {PagerAction::make("Call now", "call"),
                                 PagerAction::make("Hurry", "urgent", "Please call me")};
        f.use(config);
        PagerView view(f.model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *list = view.findChild<QListView *>(QStringLiteral("pagerList"));
        const auto rowLines = [list](const QImage &image) {
            QList<Line> lines;
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QModelIndex index = list->model()->index(row, 0);
                const QRect rect = list->visualRect(index);
                if (!list->viewport()->rect().contains(rect))
                    continue;
                const bool person = index.data(PagerRowsModel::IsPersonRowRole).toBool();
                const bool numbered = person || index.data(PagerRowsModel::NumberedRole).toBool();
                lines += DrawnText::ofRow(
                    list, index, PagerRowDelegate::textRect(rect, person, numbered), image);
                // Initials and numbers inside their discs: the square within each circle.
                const auto inside = [](const QRect &circle) {
                    const int inset = qRound(circle.width() * (1 - M_SQRT1_2) / 2);
                    return circle.adjusted(inset, inset, -inset, -inset);
                };
                // The initials' line, above the number disc on the avatar's corner.
                if (person)
                    lines += DrawnText::ofRow(
                        list, index, PagerRowDelegate::avatarRect(rect).adjusted(5, 10, -5, -11),
                        image);
                if (numbered && !PagerRowDelegate::badge(row).isEmpty())
                    lines += DrawnText::ofRow(
                        list, index, inside(PagerRowDelegate::badgeRect(rect, person)), image);
            }
            return lines;
        };

        const auto scene = [&view, &rowLines] {
            return settled([&view, &rowLines] {
                const QImage image = DrawnText::grab(&view);
                return DrawnText::failing(DrawnText::ofWidgets(&view, image) + rowLines(image));
            });
        };
        f.model.setSelected(1);
        QStringList problems = scene();

        f.model.setStage(Stage::actions(f.model.entries().first()));
        f.model.setSelected(0);
        QCOMPARE(list->model()->index(0, 0).data(PagerRowsModel::IsPersonRowRole).toBool(), false);
        problems += scene();

        f.model.back();
        f.model.setQuery(QStringLiteral("nobody by this name"));
        problems += scene();
        report(problems);
    }

    // The warnings and the permission line, coloured to stand out, are given colours that read
    // at 4.5:1 at least on the window of the look, light or dark.
    void colouredTextReads_data() { addLooks(); }
    void colouredTextReads() {
        bool here = false;
        useLook(here);
        if (!here)
            return;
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
