/*
 * Drives a real SettingsWindowController with clicks, key presses and direct calls, then compares
 * its widgets with the JSON it stores. A test typically writes a settings file, calls open() so
 * the window reads it, acts on widgets looked up by object name, and checks the outcome through
 * file(), which flushes pending saves before it parses. init() and cleanup() give each test and
 * each data row a new fixture and controller. Tests of focus and shortcuts wait for an active
 * window first, since widgets get the keyboard only there. Pauses run on the fixture's scheduler,
 * which a test moves on by hand.
 */
#include "PagerFixture.h"
#include "TestFiles.h"
#include "core/settings/GroupEdits.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/PlatformWords.h"
#include "ui/settings/GeneralTab.h"
#include "ui/settings/GroupsTab.h"
#include "ui/settings/MessagesTab.h"
#include "ui/settings/PeopleTab.h"
#include "ui/settings/SettingsWindowController.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The settings window on a real settings file in a temporary folder.
class TestSettingsWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<PagerFixture> f;
    // The controller works on this very object: a test sets refuses before a click and reads asked
    // after it. init() assigns a new one, so neither carries over to the next test.
    RecordingLoginItem login;
    // Handed to each controller but, unlike login, not renewed by init(); the tests here neither
    // fill it nor change it.
    FakeAddressBook addressBook;
    // Declared after the fixture and the fakes it is given, so that it is destroyed before them if
    // cleanup() has not done so already.
    std::unique_ptr<SettingsWindowController> window;

    // Writes the file without telling the settings model, which reads it when the window is next
    // shown. Call it before open(); if the window has been open already, flush first, or a pending
    // save may overwrite the new text.
    void writeFile(const QByteArray &json) { TestFiles::write(f->store.settingsPath(), json); }
    QJsonObject file() {
        // Saves what is still pending, so the object returned reflects the latest edit. A call can
        // therefore write the file as well as read it, which matters where a test wants to see the
        // model save by itself.
        f->settings.flush();
        return TestFiles::readObject(f->store.settingsPath());
    }
    // Searches the whole tree under the view, tabs that are not in front included; both the type
    // and the object name must match. Callers mostly use the result at once, so the warning is
    // what tells which name was missing when a null pointer ends the test.
    template <typename T> T *find(const char *name) const {
        T *widget = window->view()->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no widget named %s", name);
        return widget;
    }
    // Also used on a window that is already open, to have it read the file and the session again.
    // The QVERIFY returns from this helper alone: a window that is not exposed in time fails the
    // test, but the caller's next lines still run.
    void open(SettingsView::Tab tab = SettingsView::Tab::General) {
        window->show(tab);
        QVERIFY(QTest::qWaitForWindowExposed(window->view()));
    }
    // Null both when no row has exactly this text and when several do, so a test cannot tick the
    // wrong one of two people with the same name.
    QListWidgetItem *member(const QString &name) const {
        const auto items = find<QListWidget>("members")->findItems(name, Qt::MatchExactly);
        return items.size() == 1 ? items[0] : nullptr;
    }
    // The widget of one row of the messages list.
    template <typename T> T *inRow(int row, const char *name) const {
        // The rows repeat the same object names, so a search from the window could not tell them
        // apart; starting from the item's own widget picks the row. The row has to exist. Tests
        // call this anew for each use instead of keeping the pointer.
        auto *list = find<QListWidget>("actions");
        return list->itemWidget(list->item(row))->findChild<T *>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    // Runs before each test function and, for those with data, before each of their rows.
    void init() {
        f = std::make_unique<PagerFixture>();
        login = RecordingLoginItem();
        // The empty last argument is the address of the web page. Without one the General tab has
        // no link; theWebPageLinkShowsItsHost() builds its own controller to get one.
        window = std::make_unique<SettingsWindowController>(f->settings, login, f->desktop,
                                                            addressBook, QString());
    }
    void cleanup() {
        // The window uses the fixture's settings and desktop, so it has to go while they still
        // exist.
        window.reset();
        f.reset();
    }

    void oneWindowWithFourTabs() {
        open();
        SettingsView *view = window->view();
        QCOMPARE(view->windowTitle(), QStringLiteral("Hailstand Settings"));
        QCOMPARE(view->size(), QSize(640, 520));
        QCOMPARE(view->minimumSize(), QSize(600, 480));
        auto *tabs = find<QTabWidget>("settingsTabs");
        QCOMPARE(tabs->count(), 4);
        const QStringList labels{"General", "People", "Groups", "Messages"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tabs->tabText(i), labels[i]);
            QVERIFY(!tabs->tabIcon(i).isNull());
        }
        // The window asks the desktop to bring it forward, and the fake notes the native window it
        // was asked for. The check of the active window that follows is about the real window
        // system.
        QVERIFY(f->desktop.activations.contains(Desktop::WindowToken(view->winId())));
        QVERIFY(QTest::qWaitForWindowActive(view));
        QCOMPARE(QApplication::focusWidget(), find<QComboBox>("shortcut"));

        view->close();
        window->show(SettingsView::Tab::People);
        QCOMPARE(window->view(), view); // kept for the run
        QCOMPARE(view->currentTab(), SettingsView::Tab::People);
        QVERIFY(view->isVisible());
    }

    // Closed for a pause, the window gives back its native window; it comes back as the user
    // left it: the same widgets, tab, text and place. Not while it is shown again, or while a
    // dialog of it is up.
    void aClosedWindowGivesBackItsNativeWindow() {
        // The pause is counted by the fixture's scheduler, so the test can stand at 9999 and at
        // 10000 exactly, without waiting.
        window->releaseWhenClosed(f->scheduler, 10000);
        QSignalSpy released(window.get(), &SettingsWindowController::released);
        open(SettingsView::Tab::General);
        SettingsView *view = window->view();
        const QPoint at = view->pos();
        QTest::keyClicks(find<QLineEdit>("myName"), QStringLiteral("Sam"));
        // Changed on the view after opening at General, as a user would by clicking a tab: at the
        // end Groups has to come back, not the tab first asked for.
        view->showTab(SettingsView::Tab::Groups);

        view->close();
        f->scheduler.advance(9999);
        // windowHandle() is null for a top-level widget without a native window, which makes it
        // the sign of a release here.
        QVERIFY(view->windowHandle());
        window->show(); // back within the pause: nothing is given back
        // This completes 10000 since the close, the moment of release if showing the window had
        // not called it off.
        f->scheduler.advance(1);
        QVERIFY(view->windowHandle());
        QCOMPARE(released.count(), 0);

        view->close();
        // A child of the view, so it counts as a dialog of the window. The window itself is
        // already closed, which leaves the dialog as the one thing that can hold back the release
        // when the full pause has passed.
        QDialog dialog(view);
        dialog.show();
        f->scheduler.advance(10000);
        QVERIFY(view->windowHandle());
        dialog.close(); // the next pause gives it back
        // The release was put off, not dropped: another full pause is enough, with no need to show
        // and close the window again.
        f->scheduler.advance(10000);
        QCOMPARE(released.count(), 1);
        QVERIFY(!view->windowHandle());

        // A second round, as the release has to work for each closing and not just for the first.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        view->close();
        f->scheduler.advance(10000);
        QCOMPARE(released.count(), 2);
        QVERIFY(!view->windowHandle());

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCOMPARE(window->view(), view);
        QCOMPARE(view->pos(), at);
        QCOMPARE(view->currentTab(), SettingsView::Tab::Groups);
        QCOMPARE(find<QLineEdit>("myName")->text(), QStringLiteral("Sam"));
        // winId() now names the native window made by the latest showing, so the desktop must have
        // been asked to activate that one.
        QVERIFY(f->desktop.activations.contains(Desktop::WindowToken(view->winId())));
        QVERIFY(QTest::qWaitForWindowActive(view));
    }

    // Wherever the keyboard is in the window, Esc and Ctrl+W close it; the next showing brings
    // back the same window.
    void escapeAndCtrlWCloseTheWindow_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QKeyCombination>("keys");
        const std::tuple<SettingsView::Tab, const char *, const char *> places[] = {
            {SettingsView::Tab::General, "General", "shortcut"},
            {SettingsView::Tab::General, "General", "myName"},
            {SettingsView::Tab::People, "People", "peopleList"},
            {SettingsView::Tab::Groups, "Groups", "groupList"},
            {SettingsView::Tab::Messages, "Messages", "actions"},
        };
        // Five places and two keys make ten rows, with names such as "People peopleList, Ctrl+W".
        for (const auto &[tab, tabName, focus] : places) {
            for (const auto &[keyName, keys] :
                 {std::pair("Esc", QKeyCombination(Qt::Key_Escape)),
                  std::pair("Ctrl+W", QKeyCombination(Qt::CTRL | Qt::Key_W))})
                QTest::addRow("%s %s, %s", tabName, focus, keyName)
                    << int(tab) << QString::fromLatin1(focus) << keys;
        }
    }
    void escapeAndCtrlWCloseTheWindow() {
        QFETCH(int, tab);
        QFETCH(QString, focus);
        QFETCH(QKeyCombination, keys);
        open(SettingsView::Tab(tab));
        QVERIFY(QTest::qWaitForWindowActive(window->view()));
        auto *target = window->view()->findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), target);
        // Sent to the focused widget and not to the window: a combo box, list or text field that
        // kept the key for itself would leave the window open and fail the next check.
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
        QVERIFY(!window->view()->isVisible());
        open(SettingsView::Tab(tab));
        QVERIFY(window->view()->isVisible());
    }

    // Under a desktop icon theme that has every near name, a tab takes the theme's icon only
    // where it means the tab: no "new contact" for Groups, no "new mail" for Messages.
    void tabIconsFromTheThemeMeanTheTab() {
        QTemporaryDir themes;
        TestFiles::write(themes.filePath("near/index.theme"),
                         "[Icon Theme]\nName=Near\nDirectories=32\n\n[32]\nSize=32\n");
        // One picture serves all four names, since a theme icon is found by its file name and the
        // test compares names, not pixels.
        QImage square(32, 32, QImage::Format_ARGB32);
        square.fill(Qt::red);
        for (const char *name :
             {"preferences-system", "system-users", "contact-new", "mail-message-new"}) {
            QDir().mkpath(themes.filePath("near/32"));
            QVERIFY(square.save(themes.filePath(QStringLiteral("near/32/%1.png").arg(name))));
        }
        const QStringList searchPaths = QIcon::themeSearchPaths();
        const QString theme = QIcon::themeName();
        // The search paths and the theme name belong to the whole process. The guard restores them
        // even when a failed check returns early, and, being declared after the folder, it runs
        // before the folder is deleted. Without it later tests would look for icons in a folder
        // that is gone.
        const auto restore = qScopeGuard([&] {
            QIcon::setThemeSearchPaths(searchPaths);
            QIcon::setThemeName(theme);
        });
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName("near");
        open();

        auto *tabs = find<QTabWidget>("settingsTabs");
        // An icon found in the theme reports its theme name, and one from elsewhere reports an
        // empty name here. Empty for the last two tabs, together with an icon that is not null,
        // shows that they use a picture of another source.
        const QStringList themed{"preferences-system", "system-users", "", ""};
        for (int i = 0; i < tabs->count(); ++i) {
            QCOMPARE(tabs->tabIcon(i).name(), themed[i]);
            QVERIFY(!tabs->tabIcon(i).isNull());
        }
    }

    void showReadsTheFileAgainAndWritesItBack() {
        open();
        f->settings.flush(); // the hand edit comes after the window's own write
        writeFile(R"({"MyName": "Edited by hand", "Groups": [{"Name": "Ops", "Members": []}],
                      "Unknown": 1})");
        // Changed in the session behind the window's back, like the file above: the next showing
        // has to pick up both.
        f->desktop.trusted = false;
        open(SettingsView::Tab::Groups);
        QCOMPARE(find<QLineEdit>("myName")->text(), QStringLiteral("Edited by hand"));
        QCOMPARE(find<QListWidget>("groupList")->count(), 1);
        QCOMPARE(find<QListWidget>("groupList")->item(0)->text(), QStringLiteral("Ops"));
        QCOMPARE(find<QLabel>("permission")->text(), PlatformWords::keyboardMissing());
        const QJsonObject written = file();
        QCOMPARE(written.size(), 11); // normalised: every key, and the unknown one kept
        // The file written by hand names no options, so the nine built-in ones are filled in and
        // saved.
        QCOMPARE(written["DefaultActions"].toArray().size(), 9);
    }

    // Typing goes on while the file cannot be written; the window says why, and stops saying
    // it once a change reaches the file.
    void aChangeTheFileDidNotTakeIsShown() {
        open();
        // With nothing left to save, the failure below can come from the typing alone.
        f->settings.flush();
        auto *problem = find<QLabel>("saveProblem");
        QVERIFY(problem->isHidden());
        QVERIFY(QFile::remove(f->store.settingsPath()));
        QVERIFY(QDir().mkpath(f->store.settingsPath())); // nothing can replace a folder
        QTest::keyClicks(find<QLineEdit>("myName"), "Ann");
        // Nothing flushes here: the wait lasts until the model tries its own save and the save
        // fails. isHidden() asks for the label's own flag, so the answer does not depend on which
        // tab is in front.
        QTRY_VERIFY(!problem->isHidden());
        QVERIFY(problem->text().startsWith(QStringLiteral("Not saved: ")));
        QCOMPARE(find<QLineEdit>("myName")->text(), QStringLiteral("Ann"));

        QVERIFY(QDir(f->store.settingsPath()).removeRecursively());
        // Removing the folder changes nothing in the settings, so one more letter is needed to
        // start a save. That save carries the whole text: the refused "Ann" and the new "e" arrive
        // together as "Anne".
        QTest::keyClicks(find<QLineEdit>("myName"), "e");
        QTRY_VERIFY(problem->isHidden());
        QCOMPARE(file()["MyName"].toString(), QStringLiteral("Anne"));
    }

    // Keyboard walks through the lists of the tabs, on three people, two groups and three
    // options.

    void writeLists() {
        // Names differ within each list, so namesIn() shows both the order of the rows and which
        // one has gone.
        writeFile(R"({"Contacts": [{"Name": "Ann", "Email": "ann@x.org"},
                                   {"Name": "Bob", "Email": "bob@x.org"},
                                   {"Name": "Cy", "Email": "cy@x.org"}],
                      "Groups": [{"Name": "Ops", "Members": ["ann@x.org"]},
                                 {"Name": "Design", "Members": []}],
                      "DefaultActions": [{"Label": "Hello", "Type": "message", "Text": "Hi"},
                                         {"Label": "Ring", "Type": "call"},
                                         {"Label": "Chat", "Type": "chat"}]})");
    }
    // The names of one list of the file, in order.
    QStringList namesIn(const char *list) {
        // Options carry their name under another key than contacts and groups do. An entry without
        // the key gives an empty string, so the result still has one name for each entry.
        const char *key = qstrcmp(list, "DefaultActions") == 0 ? "Label" : "Name";
        QStringList names;
        for (const QJsonValue &entry : file()[QLatin1String(list)].toArray())
            names << entry.toObject()[QLatin1String(key)].toString();
        return names;
    }
    // Opens a tab and presses Tab until one of its widgets has the keyboard; nothing when Tab
    // never gets there.
    QWidget *keyboardTo(SettingsView::Tab tab, const QString &name) {
        open(tab);
        // In a window that is not active no widget gets the keyboard and the walk would lead
        // nowhere; null makes the caller's own check fail instead.
        if (!QTest::qWaitForWindowActive(window->view()))
            return nullptr;
        auto *widget = window->view()->findChild<QWidget *>(name);
        // The limit of 40 ends the walk for a widget that Tab cannot reach, and a missing widget
        // skips it. The focus is compared before a key is pressed, so a widget that already has
        // the keyboard receives no Tab.
        for (int i = 0; widget && i < 40; ++i) {
            QWidget *focus = QApplication::focusWidget();
            if (focus == widget)
                return widget;
            QTest::keyClick(focus ? focus : window->view(), Qt::Key_Tab);
        }
        return nullptr;
    }

    void listKeys_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("key"); // in the file
        // False for groups, where the test presses the same keys and expects the file to stay as
        // it was.
        QTest::addColumn<bool>("ordered");
        QTest::newRow("People") << int(SettingsView::Tab::People) << "peopleList"
                                << "Contacts" << true;
        QTest::newRow("Groups") << int(SettingsView::Tab::Groups) << "groupList"
                                << "Groups" << false;
        QTest::newRow("Messages") << int(SettingsView::Tab::Messages) << "actions"
                                  << "DefaultActions" << true;
    }
    // Delete removes the selected row and leaves the keyboard on the row now in its place;
    // Alt+Up and Alt+Down move the selected row where the order counts, and it stays selected.
    void listKeys() {
        QFETCH(int, tab);
        QFETCH(QString, list);
        QFETCH(QString, key);
        QFETCH(bool, ordered);
        writeLists();
        auto *view = qobject_cast<QAbstractItemView *>(keyboardTo(SettingsView::Tab(tab), list));
        QVERIFY(view);
        // Kept in a variable because namesIn() takes a plain character pointer, which has to stay
        // valid for each of the calls below.
        const QByteArray fileKey = key.toLatin1();
        const QStringList before = namesIn(fileKey);

        // Tabbing into a list places the cursor without picking a row, so this is what selects the
        // first one to be moved or deleted.
        QTest::keyClick(view, Qt::Key_Home);
        if (ordered) {
            // Rows A, B, C become B, A, C and then B, C, A, since the selection travels with A;
            // the third press finds A at the end and changes nothing. Alt+Up below then gives B,
            // A, C, with A selected at row 1.
            QTest::keyClick(view, Qt::Key_Down, Qt::AltModifier);
            QTest::keyClick(view, Qt::Key_Down, Qt::AltModifier);
            QTest::keyClick(view, Qt::Key_Down, Qt::AltModifier); // already last
            QCOMPARE(namesIn(fileKey), (QStringList{before[1], before[2], before[0]}));
            QTest::keyClick(view, Qt::Key_Up, Qt::AltModifier);
            QCOMPARE(namesIn(fileKey), (QStringList{before[1], before[0], before[2]}));
            QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
            QCOMPARE(view->selectionModel()->selectedRows().first().row(), 1);
        } else {
            QTest::keyClick(view, Qt::Key_Down, Qt::AltModifier); // no order to change
            QCOMPARE(namesIn(fileKey), before);
            // The list may have taken the arrow as a plain move of its cursor, so the first row is
            // selected again before the deletion.
            QTest::keyClick(view, Qt::Key_Home);
        }
        const QStringList order = namesIn(fileKey);
        // Row 1 after the moves in an ordered list, row 0 for the groups.
        const int selected = view->selectionModel()->selectedRows().first().row();
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(view, Qt::Key_Delete);
        QStringList expected = order;
        expected.removeAt(selected);
        QCOMPARE(namesIn(fileKey), expected);
        QCOMPARE(QApplication::focusWidget(), view);
        // The cursor stays for the keyboard but the selection is dropped, so pressing Delete
        // repeatedly does not run through the list.
        QVERIFY(view->selectionModel()->selectedRows().isEmpty());
        // From B, A, C the deletion of A leaves B, C and the cursor at row 1, now C: min(1, 2 -
        // 1). The minimum covers the deletion of a last row, after which the cursor has to rest on
        // the new last one.
        QCOMPARE(view->currentIndex().row(), std::min<int>(selected, expected.size() - 1));
        QTest::keyClick(view, Qt::Key_Delete); // nothing is selected: nothing goes
        QCOMPARE(namesIn(fileKey), expected);
    }

    void newRowsTakeTheKeyboard_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        QTest::newRow("People") << int(SettingsView::Tab::People) << "addPerson"
                                << "Contacts";
        QTest::newRow("Groups") << int(SettingsView::Tab::Groups) << "addGroup"
                                << "Groups";
        QTest::newRow("Messages") << int(SettingsView::Tab::Messages) << "addMessage"
                                  << "DefaultActions";
    }
    // After "+" or "Add message", typing names the new row.
    void newRowsTakeTheKeyboard() {
        QFETCH(int, tab);
        QFETCH(QString, button);
        QFETCH(QString, key);
        writeLists();
        // Reached by Tab and pressed with Space, so the test also shows that the button can be
        // used without a mouse.
        QWidget *add = keyboardTo(SettingsView::Tab(tab), button);
        QVERIFY(add);
        const qsizetype before = namesIn(key.toLatin1()).size();
        QTest::keyClick(add, Qt::Key_Space);
        // Read right after the key press with no waiting: the focus has to move while the press is
        // handled.
        QWidget *typing = QApplication::focusWidget();
        QVERIFY(typing != add);
        // A new group or message starts with a name of its own, which has to be selected when the
        // keyboard arrives. Otherwise the letters would be added to it, as in "New messageZed".
        QTest::keyClicks(typing, "Zed");
        QCOMPARE(namesIn(key.toLatin1()).size(), before + 1);
        QCOMPARE(namesIn(key.toLatin1()).last(), QStringLiteral("Zed"));
    }

    void listsShowWhereTheKeyboardIs_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("list");
        QTest::newRow("People") << int(SettingsView::Tab::People) << "peopleList";
        QTest::newRow("Groups") << int(SettingsView::Tab::Groups) << "groupList";
        QTest::newRow("members") << int(SettingsView::Tab::Groups) << "members";
        QTest::newRow("Messages") << int(SettingsView::Tab::Messages) << "actions";
    }
    // Tabbing into a list puts a visible cursor on a row without picking it.
    void listsShowWhereTheKeyboardIs() {
        QFETCH(int, tab);
        QFETCH(QString, list);
        writeLists();
        open(SettingsView::Tab(tab));
        // The members shown are those of the selected group, so one is picked before Tab can reach
        // their list. The choice has to outlast keyboardTo(), which opens the tab once more.
        if (list == u"members")
            window->view()->groups()->select(0);
        auto *view = qobject_cast<QAbstractItemView *>(keyboardTo(SettingsView::Tab(tab), list));
        QVERIFY(view);
        const QModelIndexList selectedBefore = view->selectionModel()->selectedRows();
        QVERIFY(view->currentIndex().isValid());
        QCOMPARE(view->selectionModel()->selectedRows(), selectedBefore);
        const QRect row = view->visualRect(view->currentIndex());
        // The same row is drawn with the keyboard in the list and again without it. Comparing the
        // two pictures finds a cursor however the style draws it, but does not say what it looks
        // like.
        const QImage focused = view->viewport()->grab(row).toImage();
        // The tab bar is in the same window, which therefore stays active: the list's focus is
        // what changes between the pictures.
        find<QTabWidget>("settingsTabs")->tabBar()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!view->hasFocus());
        const QImage unfocused = view->viewport()->grab(row).toImage();
        QVERIFY(focused != unfocused);
    }

    // General tab.

    void anUnknownShortcutStaysUntilOneOfTheFiveIsPicked() {
        writeFile(R"({"MacHotkey": "Ctrl+F1"})");
        open();
        auto *box = find<QComboBox>("shortcut");
        // The stored shortcut is not one of the five on offer, so it is added as a sixth entry at
        // the end, index 5.
        QCOMPARE(box->count(), 6);
        QCOMPARE(box->currentText(), QStringLiteral("Ctrl+F1"));
        QCOMPARE(box->itemText(0), QStringLiteral("Ctrl+Alt+Space"));
        QSignalSpy announced(&f->settings, &SettingsModel::hotkeyChanged);
        // Saving another setting writes the file again, and the unknown shortcut has to come
        // through that unchanged.
        QTest::keyClicks(find<QLineEdit>("myName"), "Ann");
        // Emitted by hand, as choosing from the open list would do. A combo box sends activated()
        // even when the same entry is chosen, so the handler has to see that nothing changed and
        // announce nothing.
        Q_EMIT box->activated(5); // the unknown one again
        QCOMPARE(file()["MacHotkey"].toString(), QStringLiteral("Ctrl+F1"));
        QCOMPARE(file()["MyName"].toString(), QStringLiteral("Ann"));
        QCOMPARE(announced.count(), 0);

        Q_EMIT box->activated(3);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced[0][0].toString(), QStringLiteral("Ctrl+Shift+Space"));
        QCOMPARE(file()["MacHotkey"].toString(), QStringLiteral("Ctrl+Shift+Space"));
        // Once replaced, the unknown shortcut is no longer on offer and the list is back to five.
        QCOMPARE(box->count(), 5);
        QCOMPARE(box->currentText(), QStringLiteral("Ctrl+Shift+Space"));
    }

    // The stepper shows what the file holds and steps a quarter of an hour from there, by key;
    // a step that would leave 5–1,440 minutes does nothing.
    void meetingLengthStepsFromWhatIsStored_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("up") << 30 << int(Qt::Key_Up) << 45;
        QTest::newRow("down") << 30 << int(Qt::Key_Down) << 15;
        QTest::newRow("down from a length off the steps") << 200 << int(Qt::Key_Down) << 185;
        QTest::newRow("up from a length off the steps") << 200 << int(Qt::Key_Up) << 215;
        // 20 less 15 is exactly the minimum of 5, so the step is taken. In the next rows 10 less
        // 15 and 1430 plus 15, which is 1445, fall outside; the value then stays as it is, where a
        // plain spin box would go to the limit.
        QTest::newRow("down to the shortest") << 20 << int(Qt::Key_Down) << 5;
        QTest::newRow("no part step down") << 10 << int(Qt::Key_Down) << 10;
        QTest::newRow("no part step up") << 1430 << int(Qt::Key_Up) << 1430;
        QTest::newRow("not above a day") << 1440 << int(Qt::Key_Up) << 1440;
    }
    void meetingLengthStepsFromWhatIsStored() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);
        writeFile(QStringLiteral(R"({"MeetingMinutes": %1})").arg(start).toUtf8());
        open();
        auto *stepper = find<QSpinBox>("meetingMinutes");
        QCOMPARE(stepper->text(), QStringLiteral("Meeting length: %1 minutes").arg(start));
        QTest::keyClick(stepper, Qt::Key(key));
        QCOMPARE(stepper->value(), expected);
        QCOMPARE(file()["MeetingMinutes"].toInt(), expected);
    }

    void aTypedMeetingLengthIsTakenAsItIs_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::newRow("off the steps") << "200" << 200;
        QTest::newRow("short") << "7" << 7;
        // 2, 20 and 200 are accepted one after the other; the last 0 would make 2000, more than
        // 1440, so the field does not take it.
        QTest::newRow("past a day: the last digit is refused") << "2000" << 200;
        // This test writes no file, so the length starts at its default of 30. 4 is below the
        // minimum of 5, and Return brings back the stored 30 and not the nearest limit.
        QTest::newRow("shorter than the file keeps") << "4" << 30;
    }
    void aTypedMeetingLengthIsTakenAsItIs() {
        QFETCH(QString, typed);
        QFETCH(int, expected);
        open();
        auto *stepper = find<QSpinBox>("meetingMinutes");
        stepper->setFocus();
        // In a spin box this selects the number without the words around it, so the typed digits
        // replace the number alone.
        stepper->selectAll();
        QTest::keyClicks(stepper, typed);
        QTest::keyClick(stepper, Qt::Key_Return);
        QCOMPARE(stepper->value(), expected);
        QCOMPARE(file()["MeetingMinutes"].toInt(), expected);
        QCOMPARE(f->store.load().meetingMinutes, expected); // and read back as it was stored
    }

    void switchesPickersAndTheLoginItem() {
        login.refuses = true;
        open();
        auto *loginBox = find<QCheckBox>("launchAtLogin");
        loginBox->click();
        QCOMPARE(login.asked, QList<bool>{true});
        QVERIFY(!loginBox->isChecked()); // refused: it shows what the system says
        login.refuses = false;
        loginBox->click();
        QVERIFY(loginBox->isChecked());
        // The system keeps this choice and the window asks it for the state, so the file holds no
        // copy that could disagree.
        QVERIFY(!file().contains("LaunchAtLogin"));

        find<QCheckBox>("autoSend")->click();
        // The default of true makes a missing key fail the check: false has to be written out.
        QCOMPARE(file()["AutoSend"].toBool(true), false);
        auto *scheme = find<QComboBox>("linkScheme");
        QCOMPARE(scheme->currentText(), QStringLiteral("The Teams app"));
        Q_EMIT scheme->activated(1);
        QCOMPARE(file()["LinkScheme"].toString(), QStringLiteral("https"));
        // Looked up without find(), which would log a warning for the absence that is expected
        // here.
        QVERIFY(!window->view()->findChild<QLabel *>("website")); // no web page configured
    }

    void permissionRowSaysWhatTheSessionAllows() {
        f->desktop.trusted = false;
        open();
        auto *text = find<QLabel>("permission");
        auto *again = find<QPushButton>("checkKeyboard");
        QCOMPARE(text->text(), PlatformWords::keyboardMissing());
        QVERIFY(!again->isHidden());
        QVERIFY(find<QPushButton>("allowKeyboard")->isHidden()); // nothing to ask on X11
        f->desktop.trusted = true;
        QCOMPARE(text->text(), PlatformWords::keyboardMissing()); // nothing polls
        again->click();
        QCOMPARE(text->text(), PlatformWords::keyboardAllowed());
        QVERIFY(again->isHidden());
    }

    // At the window's first size, on a session that does not let the program press keys, the
    // two lines of the permission row are shown whole, inside the window.
    void thePermissionRowIsNotCutAtTheFirstSize() {
        f->desktop.trusted = false;
        open();
        auto *text = find<QLabel>("permission");
        QTRY_VERIFY(text->isVisible());
        // The height that wrapped text needs depends on the width it was given, so it is asked for
        // at the label's actual width; anything less would cut off the last line.
        QVERIFY2(text->height() >= text->heightForWidth(text->width()),
                 qPrintable(QStringLiteral("%1 high, needs %2")
                                .arg(text->height())
                                .arg(text->heightForWidth(text->width()))));
        const QRect inWindow(text->mapTo(window->view(), QPoint()), text->size());
        QVERIFY(window->view()->rect().contains(inWindow));
        // The visible region leaves out what a parent clips or another widget covers. Lying inside
        // the window is not enough, as a scrolled area could still hide a part.
        QVERIFY(text->visibleRegion().boundingRect() == text->rect());
    }

    void theWebPageLinkShowsItsHost() {
        // Takes the place of init()'s controller, which has shown no window yet. The rest of the
        // test, find() included, works on this one.
        window = std::make_unique<SettingsWindowController>(
            f->settings, login, f->desktop, addressBook, "https://example.org/hailstand");
        open();
        auto *link = find<QLabel>("website");
        QVERIFY(link);
        // The angle brackets tie the check to the text between the tags: the host alone is shown,
        // without scheme or path.
        QVERIFY(link->text().contains(">example.org<"));
        QSignalSpy requested(window.get(), &SettingsWindowController::websiteRequested);
        Q_EMIT link->linkActivated("#");
        QCOMPARE(requested.count(), 1);
    }

    // Groups tab.

    void newGroupNames_data() {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{} << "New group 1";
        // The lowest free number is taken: with 1 and 3 in use it is 2, not 4. The next row shows
        // that names are compared with their case, so "new group 1" does not use up "New group 1".
        QTest::newRow("gap") << QStringList{"New group 1", "New group 3"} << "New group 2";
        QTest::newRow("other case") << QStringList{"new group 1"} << "New group 1";
    }
    void newGroupNames() {
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        QList<ContactGroup> groups;
        for (const QString &name : existing)
            groups.append(ContactGroup{name, {}, {}, {}, {}, {}});
        QCOMPARE(GroupEdits::newGroupName(groups), expected);
    }

    void addingNamingAndRemovingGroups() {
        writeFile(R"({"Groups": [{"Name": "New group 1", "Members": ["a@x.org"]},
                                 {"Name": "New group 3", "Members": []}]})");
        open(SettingsView::Tab::Groups);
        auto *list = find<QListWidget>("groupList");
        QVERIFY(!find<QToolButton>("removeGroup")->isEnabled());
        QVERIFY(!find<QLabel>("groupsPlaceholder")->isHidden());
        find<QToolButton>("addGroup")->click();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(find<QLineEdit>("groupName")->text(), QStringLiteral("New group 2"));
        QJsonObject added = file()["Groups"].toArray()[2].toObject();
        QCOMPARE(added["Name"].toString(), QStringLiteral("New group 2"));
        // A group added here is stored with its send mode, while one read from a file without the
        // key stays without it until a mode is picked.
        QCOMPARE(added["SendMode"].toString(), QStringLiteral("group"));

        find<QLineEdit>("groupName")->selectAll();
        QTest::keyClicks(find<QLineEdit>("groupName"), "Ops");
        QCOMPARE(list->item(2)->text(), QStringLiteral("Ops"));
        QCOMPARE(file()["Groups"].toArray()[2].toObject()["Name"].toString(), "Ops");

        for (int i = 0; i < 3; ++i) {
            // The rows below move up after each removal, so row 0 is another group each time, and
            // it has to be selected again because the button acts on the selection.
            list->setCurrentRow(0);
            find<QToolButton>("removeGroup")->click();
        }
        QCOMPARE(list->count(), 0);
        QVERIFY(!find<QToolButton>("removeGroup")->isEnabled());
        QCOMPARE(window->view()->groups()->selection(), std::nullopt);
        QCOMPARE(file()["Groups"].toArray().size(), 0);
    }

    // A removal offers its undo on a line of the window, by keyboard too; Ctrl+Z and
    // Ctrl+Shift+Z step through the settings' history wherever the keyboard is, text fields
    // included, a field's typing being one step.
    void removalsOfferAnUndoAndTheKeysStepThroughTheHistory() {
        writeFile(R"({"Contacts": [{"Name": "Ann Lee", "Email": "ann@x.org"},
                                   {"Name": "Bo", "Email": "bo@x.org"}],
                      "Groups": [{"Name": "Team", "Members": ["ann@x.org", "bo@x.org"]}]})");
        open(SettingsView::Tab::People);
        auto *bar = find<QWidget>("undoBar");
        auto *undo = find<QPushButton>("undo");
        QVERIFY(bar->isHidden());
        window->view()->people()->select(0);
        find<QToolButton>("removePerson")->click();
        QCOMPARE(file()["Contacts"].toArray().size(), 1);
        QVERIFY(bar->isVisible());
        QCOMPARE(find<QLabel>("undoMessage")->text(), QStringLiteral("Removed Ann Lee."));
        QCOMPARE(undo->accessibleName(), QStringLiteral("Undo"));
        // The button's own name says just "Undo"; the description tells a screen reader what would
        // come back.
        QCOMPARE(undo->accessibleDescription(), QStringLiteral("Removed Ann Lee."));
        QVERIFY(undo->focusPolicy() & Qt::TabFocus);

        undo->setFocus();
        QTest::keyClick(undo, Qt::Key_Space);
        QTRY_VERIFY(bar->isHidden());
        QCOMPARE(file()["Contacts"].toArray().size(), 2);
        // The removed person is also a member of the group, so the one undo has to leave both the
        // contacts and the group complete.
        QCOMPARE(file()["Groups"].toArray()[0].toObject()["Members"].toArray().size(), 2);

        window->view()->showTab(SettingsView::Tab::General);
        auto *name = find<QLineEdit>("myName");
        name->setFocus();
        QTest::keyClicks(name, "Zoe");
        QCOMPARE(file()["MyName"].toString(), QStringLiteral("Zoe"));
        // A line edit has an undo of its own that would take this key. Checking the file as well
        // as the field shows that the settings' history handled it, and the empty result that the
        // three letters went in one step.
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(name->text(), QString());
        QCOMPARE(file()["MyName"].toString(), QString());
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(name->text(), QStringLiteral("Zoe"));
        QCOMPARE(file()["MyName"].toString(), QStringLiteral("Zoe"));
    }

    void membersAreTheStoredAddressesOfPeopleWithAWorkEmail() {
        writeFile(R"({"Contacts": [{"Name": "Ann", "Email": "Ann@x.org"},
                                   {"Name": "Nomail", "Email": "nomail"},
                                   {"Name": "Bob", "Email": "bob@x.org"}],
                      "Groups": [{"Name": "Team",
                                  "Members": ["ANN@x.org", "nomail", "gone@x.org", "ann@X.org"]}]})");
        open(SettingsView::Tab::Groups);
        // The count is of stored entries: two spellings of one address, one entry that is no
        // address and one that no contact has make 4, though the list below shows two people.
        QCOMPARE(find<QListWidget>("groupList")->item(0)->data(Qt::AccessibleDescriptionRole),
                 QVariant("4 people"));
        find<QListWidget>("groupList")->setCurrentRow(0);
        QCOMPARE(find<QComboBox>("sendMode")->currentText(), QStringLiteral("To one group chat"));
        QCOMPARE(find<QListWidget>("members")->count(), 2); // no one without a usable address
        QVERIFY(!member("Nomail"));
        QCOMPARE(member("Ann")->checkState(), Qt::Checked);
        QCOMPARE(member("Bob")->checkState(), Qt::Unchecked);

        // Addresses are compared without regard to case, so one untick removes both spellings. The
        // two entries that no row stands for stay, in their order.
        member("Ann")->setCheckState(Qt::Unchecked);
        QStringList expected{"nomail", "gone@x.org"};
        QCOMPARE(f->settings.cfg().groups[0].members, expected);
        member("Ann")->setCheckState(Qt::Checked);
        member("Bob")->setCheckState(Qt::Checked);
        // Ticking adds to the end, in the spelling of the contact and not in the one the group had
        // before; that makes four entries again.
        expected << "Ann@x.org"
                 << "bob@x.org";
        QCOMPARE(f->settings.cfg().groups[0].members, expected);
        QJsonObject team = file()["Groups"].toArray()[0].toObject();
        QCOMPARE(team["Members"].toArray().size(), 4);
        QVERIFY(!team.contains("SendMode")); // written only when picked

        // Picks the second entry. The first was shown before although the file had no send mode,
        // so it is what a missing key means.
        Q_EMIT find<QComboBox>("sendMode")->activated(1);
        team = file()["Groups"].toArray()[0].toObject();
        QCOMPARE(team["SendMode"].toString(), QStringLiteral("individual"));
    }

    void aGroupRowCountsItsMembers_data() {
        QTest::addColumn<int>("members");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << 0 << "0 people";
        QTest::newRow("one") << 1 << "1 person";
        QTest::newRow("two") << 2 << "2 people";
    }
    void aGroupRowCountsItsMembers() {
        QFETCH(int, members);
        QFETCH(QString, expected);
        QJsonArray addresses;
        // No contacts are written, so these addresses belong to no one known: the count in the row
        // must not depend on the contacts.
        for (int i = 0; i < members; ++i)
            addresses.append(QStringLiteral("p%1@x.org").arg(i));
        writeFile(
            QJsonDocument(QJsonObject{{"Groups", QJsonArray{QJsonObject{{"Name", "Team"},
                                                                        {"Members", addresses}}}}})
                .toJson());
        open(SettingsView::Tab::Groups);
        QCOMPARE(find<QListWidget>("groupList")->item(0)->data(Qt::AccessibleDescriptionRole),
                 QVariant(expected));
    }

    void withoutPeopleTheMembersSectionSaysWhatToDo() {
        writeFile(R"({"Groups": [{"Name": "Team", "Members": []}]})");
        open(SettingsView::Tab::Groups);
        find<QListWidget>("groupList")->setCurrentRow(0);
        QVERIFY(!find<QLabel>("noMembers")->isHidden());
        QVERIFY(find<QListWidget>("members")->isHidden());
    }

    // Messages tab.

    void rowsShowTextsOrWhatTheOptionDoes() {
        writeFile(R"({"DefaultActions": [
            {"Label": "Hi", "Type": "high", "Text": "Quick {firstName}"},
            {"Label": "Ring", "Type": "call", "Enabled": false},
            {"Label": "Odd", "Type": "Carrier pigeon"}]})");
        open(SettingsView::Tab::Messages);
        QCOMPARE(find<QListWidget>("actions")->count(), 3);
        QVERIFY(!inRow<QLineEdit>(0, "text")->isHidden());
        QCOMPARE(inRow<QLineEdit>(0, "text")->text(), QStringLiteral("Quick {firstName}"));
        QCOMPARE(inRow<QLabel>(1, "kind")->text(), QStringLiteral("Teams call"));
        QVERIFY(inRow<QLineEdit>(1, "text")->isHidden());
        QVERIFY(!inRow<QCheckBox>(1, "enabled")->isChecked());
        // A type the program does not know is shown under its own name, and the option is kept.
        QCOMPARE(inRow<QLabel>(2, "kind")->text(), QStringLiteral("Carrier pigeon"));
        QVERIFY(inRow<QCheckBox>(2, "enabled")->isChecked()); // absent counts as on

        // Off and on again: the switch ends where it began, but the key that was absent is now
        // written as true.
        inRow<QCheckBox>(2, "enabled")->click();
        inRow<QCheckBox>(2, "enabled")->click();
        QCOMPARE(file()["DefaultActions"].toArray()[2].toObject()["Enabled"], QJsonValue(true));
        inRow<QLineEdit>(0, "text")->clear();
        // clear() is a change by the program; the two keys make it an edit by the user that ends
        // with an empty field. The empty text has to be stored as such, not dropped or replaced by
        // the old one.
        QTest::keyClick(inRow<QLineEdit>(0, "text"), Qt::Key_Space);
        QTest::keyClick(inRow<QLineEdit>(0, "text"), Qt::Key_Backspace);
        QCOMPARE(file()["DefaultActions"].toArray()[0].toObject()["Text"], QJsonValue(""));
        QTest::keyClicks(inRow<QLineEdit>(1, "label"), " me");
        QCOMPARE(file()["DefaultActions"].toArray()[1].toObject()["Label"], QJsonValue("Ring me"));
    }

    void kindNames_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("call") << "call"
                              << "Teams call";
        QTest::newRow("video") << "video"
                               << "Teams video call";
        QTest::newRow("chat") << "chat"
                              << "Opens the chat";
        QTest::newRow("custom") << "custom"
                                << "You type the message";
        QTest::newRow("meeting") << "meeting"
                                 << "Teams meeting invite";
        QTest::newRow("task") << "task"
                              << "Task with a due date, sent in Teams";
        // Types are matched with their case, so "Call" counts as unknown and is returned
        // unchanged.
        QTest::newRow("exact case") << "Call"
                                    << "Call";
    }
    void kindNames() {
        QFETCH(QString, type);
        QFETCH(QString, expected);
        QCOMPARE(MessagesTab::kindName(type), expected);
    }

    void addingMovingDeletingAndRestoring() {
        open(SettingsView::Tab::Messages);
        auto *list = find<QListWidget>("actions");
        // No file was written, so the list starts with the nine built-in options, and the two
        // added below become rows 9 and 10.
        QCOMPARE(list->count(), 9);
        find<QPushButton>("addMessage")->click();
        find<QPushButton>("addUrgent")->click();
        QJsonArray actions = file()["DefaultActions"].toArray();
        QCOMPARE(actions.size(), 11);
        QCOMPARE(actions[9].toObject(), (QJsonObject{{"Label", "New message"},
                                                     {"Type", "message"},
                                                     {"Text", "Hi {firstName}, "},
                                                     {"Enabled", true}}));
        QCOMPARE(actions[10].toObject(), (QJsonObject{{"Label", "Urgent"},
                                                      {"Type", "urgent"},
                                                      {"Text", "{firstName}, "},
                                                      {"Enabled", true}}));

        // A drop moves the list's rows; the options follow.
        QVERIFY(list->model()->moveRow(QModelIndex(), 10, QModelIndex(), 0));
        // Waits, because the settings need not follow within the call that moves the row. The
        // former first option is then second.
        QTRY_COMPARE(f->settings.cfg().defaultActions[0].label, QStringLiteral("Urgent"));
        QCOMPARE(file()["DefaultActions"].toArray()[1].toObject()["Label"].toString(),
                 QStringLiteral("Call now"));
        // Each row holds widgets of its own, which have to show the new order too, not just the
        // stored options.
        QCOMPARE(inRow<QLineEdit>(0, "label")->text(), QStringLiteral("Urgent"));

        // Several rows can be selected at once here, and one Delete removes them all.
        list->selectAll();
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(list->count(), 0);
        QCOMPARE(file()["DefaultActions"].toArray().size(), 0);
        // An empty list in the file is read as no list at all, while the open window goes on
        // showing none until the button below restores them.
        QCOMPARE(f->store.load().defaultActions.size(), 9); // the built-in ones come back

        find<QPushButton>("restoreDefaults")->click();
        QCOMPARE(list->count(), 9);
        QCOMPARE(file()["DefaultActions"].toArray()[0].toObject()["Label"].toString(),
                 QStringLiteral("Call now"));
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc output is included after
// it because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestSettingsWindow)
#include "tst_SettingsWindow.moc"
