#include "PagerFixture.h"
#include "TestFiles.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/pager/KeyPanel.h"
#include "ui/pager/PagerController.h"
#include "ui/settings/GroupsTab.h"
#include "ui/settings/PeopleTab.h"
#include "ui/settings/SettingsWindowController.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <optional>

namespace {

// The name a walk gives the widget with the keyboard: its object name, and for a field of a
// Messages row the row's place before it ("1.label").
QString stopName(const QWidget *widget) {
    if (!widget)
        return QStringLiteral("(nothing)");
    if (qobject_cast<const QTabBar *>(widget))
        return QStringLiteral("tabs");
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (up->objectName() != u"actionRow")
            continue;
        const auto *list = qobject_cast<const QListWidget *>(up->parentWidget()->parentWidget());
        for (int row = 0; list && row < list->count(); ++row) {
            if (list->itemWidget(list->item(row)) == up)
                return QStringLiteral("%1.%2").arg(row).arg(name);
        }
    }
    return name;
}

// Presses a key on whatever has the keyboard, as the window system would deliver it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *focus = QApplication::focusWidget();
    if (focus)
        QTest::keyClick(focus, key, modifiers);
}

// Tab (or Shift+Tab) from where the keyboard is until it comes back there: the stops in order,
// the start last. A walk that does not come back within `limit` keys ends there, its last
// stops repeating: a trap.
QStringList walk(Qt::KeyboardModifiers modifiers, int limit = 60) {
    const QWidget *start = QApplication::focusWidget();
    QStringList stops;
    for (int i = 0; i < limit; ++i) {
        press(Qt::Key_Tab, modifiers);
        stops << stopName(QApplication::focusWidget());
        if (QApplication::focusWidget() == start)
            break;
    }
    return stops;
}

// Every control of `window` a user could operate now: shown, enabled and taking Tab itself.
QStringList operable(const QWidget *window) {
    QStringList controls;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy())
            controls << stopName(widget);
    }
    return controls;
}

} // namespace

// The settings window and the empty pager by keys alone, offscreen: Tab visits every control
// that can be operated, in reading order, and comes back round to where it started without
// getting stuck; Shift+Tab goes the same way back; and each stop does its job by key.
class TestKeyboardWalk : public QObject {
    Q_OBJECT

    std::unique_ptr<PagerFixture> f;
    RecordingLoginItem login;
    FakeAddressBook addressBook;
    std::unique_ptr<SettingsWindowController> window;

    QByteArray file() {
        f->settings.flush();
        return TestFiles::read(f->store.settingsPath());
    }

    // Opens the settings and moves to a tab with Ctrl+Tab, as a user would; `picked` picks the
    // tab's first person or group, whose fields then take part.
    void openTab(int tab, bool picked) {
        window->show(SettingsView::Tab::General);
        QVERIFY(QTest::qWaitForWindowActive(window->view()));
        for (int i = 0; i < tab; ++i)
            press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(int(window->view()->currentTab()), tab);
        if (picked && tab == int(SettingsView::Tab::People))
            window->view()->people()->select(0);
        if (picked && tab == int(SettingsView::Tab::Groups))
            window->view()->groups()->select(0);
    }

    // Tab from where the tab put the keyboard until `name` has it; false when it never does.
    static bool tabTo(const QString &name) {
        for (int i = 0; i < 60; ++i) {
            if (stopName(QApplication::focusWidget()) == name)
                return true;
            press(Qt::Key_Tab);
        }
        return false;
    }

private Q_SLOTS:
    void init() {
        f = std::make_unique<PagerFixture>();
        login = RecordingLoginItem();
        window = std::make_unique<SettingsWindowController>(f->settings, login, f->desktop,
                                                            addressBook, QString());
        TestFiles::write(f->store.settingsPath(), R"({
            "Contacts": [{"Name": "Ann", "Email": "ann@x.org"},
                         {"Name": "Bob", "Email": "bob@x.org"}],
            "Groups": [{"Name": "Ops", "Members": ["ann@x.org"]}],
            "DefaultActions": [{"Label": "Hello", "Type": "message", "Text": "Hi"},
                               {"Label": "Ring", "Type": "call"},
                               {"Label": "Chat", "Type": "chat"}]})");
    }
    void cleanup() {
        window.reset();
        f.reset();
    }

    void settingsTabs_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<bool>("keyboardAllowed");
        QTest::addColumn<QStringList>("stops"); // from where the tab puts the keyboard
        const int general = int(SettingsView::Tab::General);
        const int people = int(SettingsView::Tab::People);
        const int groups = int(SettingsView::Tab::Groups);
        QTest::newRow("General") << general << false << true
                                 << QStringList{"myName",     "launchAtLogin",  "autoSend",
                                                "linkScheme", "meetingMinutes", "tabs",
                                                "shortcut"};
        QTest::newRow("General, keys not allowed")
            << general << false << false
            << QStringList{"myName",     "launchAtLogin",  "autoSend", "checkKeyboard",
                           "linkScheme", "meetingMinutes", "tabs",     "shortcut"};
        QTest::newRow("People") << people << false << true
                                << QStringList{"addPerson", "importPeople", "tabs", "peopleList"};
        QTest::newRow("People, one picked")
            << people << true << true
            << QStringList{"addPerson",   "removePerson", "importPeople",     "personName",
                           "personEmail", "personTitle",  "personDepartment", "personExternal",
                           "tabs",        "peopleList"};
        QTest::newRow("Groups") << groups << false << true
                                << QStringList{"addGroup", "tabs", "groupList"};
        QTest::newRow("Groups, one picked")
            << groups << true << true
            << QStringList{"addGroup", "removeGroup", "groupName", "sendMode",
                           "members",  "tabs",        "groupList"};
        // The rows' fields in the list's order, then the buttons below it.
        QTest::newRow("Messages") << int(SettingsView::Tab::Messages) << false << true
                                  << QStringList{"0.enabled",       "0.label",    "0.text",
                                                 "1.enabled",       "1.label",    "2.enabled",
                                                 "2.label",         "addMessage", "addUrgent",
                                                 "restoreDefaults", "tabs",       "actions"};
    }
    void settingsTabs() {
        QFETCH(int, tab);
        QFETCH(bool, picked);
        QFETCH(bool, keyboardAllowed);
        QFETCH(QStringList, stops);
        f->desktop.trusted = keyboardAllowed;
        openTab(tab, picked);
        const QStringList forward = walk(Qt::NoModifier);
        QCOMPARE(forward, stops);
        // Nothing a user could operate is left out of the round.
        QStringList all = operable(window->view());
        QStringList visited = forward;
        all.sort();
        visited.sort();
        QCOMPARE(visited, all);
        // Shift+Tab goes the same way back.
        QStringList back = stops;
        back.removeLast();
        std::reverse(back.begin(), back.end());
        back << stops.last();
        QCOMPARE(walk(Qt::ShiftModifier), back);
    }

    // A long list of options: Tab goes through all their fields, and each is in sight when it
    // has the keyboard.
    void everyStopIsInSight() {
        TestFiles::write(f->store.settingsPath(), "{}"); // the nine built-in options
        openTab(int(SettingsView::Tab::Messages), false);
        const QWidget *start = QApplication::focusWidget();
        QStringList hidden;
        do {
            press(Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (focus->visibleRegion().isEmpty())
                hidden << stopName(focus);
        } while (QApplication::focusWidget() != start);
        QCOMPARE(hidden, QStringList());
    }

    void eachStopWorksByKey_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("key");
        // What the key does: "file" (a change saved), "popup" (a list or menu opens), "selects"
        // (a row is picked), "login", "tab" (another tab shows), "clicked".
        QTest::addColumn<QString>("effect");
        const int general = int(SettingsView::Tab::General);
        const int people = int(SettingsView::Tab::People);
        const int groups = int(SettingsView::Tab::Groups);
        const int messages = int(SettingsView::Tab::Messages);
        const struct {
            const char *tag;
            int tab;
            bool picked;
            const char *stop, *key, *effect;
        } rows[] = {
            {"shortcut", general, false, "shortcut", "Space", "popup"},
            {"your name", general, false, "myName", "x", "file"},
            {"start at login", general, false, "launchAtLogin", "Space", "login"},
            {"send automatically", general, false, "autoSend", "Space", "file"},
            {"check again", general, false, "checkKeyboard", "Space", "clicked"},
            {"link style", general, false, "linkScheme", "Space", "popup"},
            {"meeting length", general, false, "meetingMinutes", "Up", "file"},
            {"tabs", general, false, "tabs", "Right", "tab"},
            {"people list", people, false, "peopleList", "Space", "selects"},
            {"add a person", people, false, "addPerson", "Space", "file"},
            {"import", people, false, "importPeople", "Space", "popup"},
            {"remove a person", people, true, "removePerson", "Space", "file"},
            {"person's name", people, true, "personName", "x", "file"},
            {"person's email", people, true, "personEmail", "x", "file"},
            {"person's title", people, true, "personTitle", "x", "file"},
            {"person's department", people, true, "personDepartment", "x", "file"},
            {"outside my organisation", people, true, "personExternal", "Space", "file"},
            {"group list", groups, false, "groupList", "Space", "selects"},
            {"add group", groups, false, "addGroup", "Space", "file"},
            {"remove group", groups, true, "removeGroup", "Space", "file"},
            {"group name", groups, true, "groupName", "x", "file"},
            {"send mode", groups, true, "sendMode", "Space", "popup"},
            {"members", groups, true, "members", "Space", "file"},
            {"options list", messages, false, "actions", "Space", "selects"},
            {"offer an option", messages, false, "1.enabled", "Space", "file"},
            {"option's label", messages, false, "0.label", "x", "file"},
            {"option's text", messages, false, "0.text", "x", "file"},
            {"add message", messages, false, "addMessage", "Space", "file"},
            {"add urgent message", messages, false, "addUrgent", "Space", "file"},
            {"restore defaults", messages, false, "restoreDefaults", "Space", "file"},
        };
        for (const auto &row : rows)
            QTest::newRow(row.tag) << row.tab << row.picked << row.stop << row.key << row.effect;
    }
    // Reached by Tab, each stop does its job by key.
    void eachStopWorksByKey() {
        QFETCH(int, tab);
        QFETCH(bool, picked);
        QFETCH(QString, stop);
        QFETCH(QString, key);
        QFETCH(QString, effect);
        f->desktop.trusted = false; // "Check again" is shown
        openTab(tab, picked);
        QVERIFY2(tabTo(stop), qPrintable(stop + QStringLiteral(" is never reached by Tab")));
        QWidget *focus = QApplication::focusWidget();

        const QByteArray fileBefore = file();
        const bool loginBefore = login.isEnabled();
        const auto *view = qobject_cast<QAbstractItemView *>(focus);
        const QModelIndexList selectedBefore =
            view ? view->selectionModel()->selectedRows() : QModelIndexList();
        const auto *button = qobject_cast<QAbstractButton *>(focus);
        std::optional<QSignalSpy> clicks;
        if (button)
            clicks.emplace(button, &QAbstractButton::clicked);
        // A popup may run its own loop (a button's menu does): it is noted and closed from
        // within.
        QString popup;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget *open = QApplication::activePopupWidget()) {
                popup = QString::fromLatin1(open->metaObject()->className());
                open->close();
            }
        });
        closer.start(10);

        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QTest::keyClick(focus, combination.key(), combination.keyboardModifiers());

        if (effect == u"file")
            QTRY_VERIFY(file() != fileBefore);
        else if (effect == u"popup")
            QTRY_VERIFY(!popup.isEmpty());
        else if (effect == u"login")
            QCOMPARE(login.isEnabled(), !loginBefore);
        else if (effect == u"selects")
            QVERIFY(view && view->selectionModel()->selectedRows() != selectedBefore);
        else if (effect == u"tab")
            QCOMPARE(int(window->view()->currentTab()), tab + 1);
        else if (effect == u"clicked")
            QCOMPARE(clicks ? clicks->count() : 0, 1);
        else
            QFAIL("unknown effect");
    }

    // With no one to pick, the pager's field, "Add people…" and the gear take Tab in turn and
    // in both directions, and the keyboard comes back to the field.
    void theEmptyPager() {
        f->store.save(AppConfig());
        PagerController pager(f->model, f->desktop);
        pager.show();
        QVERIFY(QTest::qWaitForWindowActive(pager.panel()));
        QCOMPARE(stopName(QApplication::focusWidget()), QStringLiteral("pagerField"));
        QCOMPARE(walk(Qt::NoModifier), (QStringList{"addPeople", "settingsButton", "pagerField"}));
        QCOMPARE(walk(Qt::ShiftModifier),
                 (QStringList{"settingsButton", "addPeople", "pagerField"}));
        QStringList all = operable(pager.panel());
        all.sort();
        QCOMPARE(all, (QStringList{"addPeople", "pagerField", "settingsButton"}));
        QVERIFY(pager.isOpen()); // Tab neither picks nor closes
    }
};

QTEST_MAIN(TestKeyboardWalk)
#include "tst_KeyboardWalk.moc"
