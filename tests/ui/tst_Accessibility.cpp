#include "PagerFixture.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/notes/NotesView.h"
#include "ui/pager/PagerView.h"
#include "ui/settings/SettingsWindowController.h"

#include <QAccessible>
#include <QApplication>
#include <QListView>
#include <QTest>

namespace {

// Focus events a screen reader would receive: (object, child).
QList<std::pair<QObject *, int>> g_focusEvents;
void recordFocus(QAccessibleEvent *event) {
    if (event->type() == QAccessible::Focus)
        g_focusEvents.append({event->object(), event->child()});
}

// The controls of the accessibility tree below `root` and their names, shown or not.
QStringList unnamedControls(QAccessibleInterface *root) {
    static const QList<QAccessible::Role> controls{
        QAccessible::PushButton, QAccessible::Button,   QAccessible::EditableText,
        QAccessible::List,       QAccessible::CheckBox, QAccessible::ComboBox,
        QAccessible::PageTab,    QAccessible::SpinBox,  QAccessible::RadioButton};
    QStringList unnamed;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        if (controls.contains(child->role()) && child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (role %2)")
                           .arg(child->object() ? child->object()->objectName() : QString())
                           .arg(int(child->role()));
        // A list's rows are named by its model; a combo box's popup list is the box itself.
        if (child->role() != QAccessible::List && child->role() != QAccessible::ComboBox)
            unnamed << unnamedControls(child);
    }
    return unnamed;
}

} // namespace

// What a screen reader finds: every control named, and the highlighted row as the list's
// current item, announced as it moves.
class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QAccessible::installUpdateHandler(recordFocus);
        QAccessible::setActive(true);
    }

    void pagerControlsHaveNames() {
        PagerFixture f;
        f.use(PagerFixture::people(3));
        PagerView view(f.model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(root);
        QCOMPARE(unnamedControls(root), QStringList());
        // At a person's actions, with the back button shown.
        f.model.activate(0);
        QCOMPARE(unnamedControls(root), QStringList());
    }

    void highlightedRowIsTheCurrentItem() {
        PagerFixture f;
        f.use(PagerFixture::people(5));
        PagerView view(f.model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *list = view.findChild<QListView *>(QStringLiteral("pagerList"));
        QVERIFY(list);
        QCOMPARE(list->currentIndex().row(), 0); // the first row is highlighted on opening
        QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(list);
        for (const qint64 row : {qint64(3), qint64(1), qint64(4)}) {
            g_focusEvents.clear();
            f.model.setSelected(row);
            QCOMPARE(list->currentIndex().row(), int(row));
            // The tree marks that row, and only that row, as the focused item.
            for (int i = 0; i < rows->childCount(); ++i) {
                QAccessibleInterface *item = rows->child(i);
                const bool current =
                    item->text(QAccessible::Name) == QStringLiteral("Person %1").arg(row + 1);
                QCOMPARE(bool(item->state().focused), current);
            }
            // Where a screen reader listens, it is told of the move.
            if (QAccessible::isActive()) {
                QCOMPARE(g_focusEvents.size(), 1);
                QCOMPARE(g_focusEvents.first(), std::make_pair<QObject *>(list, int(row)));
            }
        }
        // Typing narrows the list; the highlight and the current item stay together.
        f.model.setQuery(QStringLiteral("Person 5"));
        QCOMPARE(list->currentIndex().row(), int(f.model.selected()));
    }

    // The round buttons of a person or group row are buttons in the tree, and pressing one does
    // what a click does.
    void roundButtonsOfARowCanBePressed() {
        PagerFixture f;
        f.use(PagerFixture::people(3));
        PagerView view(f.model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *list = view.findChild<QListView *>(QStringLiteral("pagerList"));
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(list)->child(1);
        QVERIFY(row);
        QCOMPARE(row->role(), QAccessible::ListItem);
        QCOMPARE(row->childCount(), 3);
        QStringList names;
        for (int i = 0; i < row->childCount(); ++i) {
            QCOMPARE(row->child(i)->role(), QAccessible::Button);
            QCOMPARE(row->child(i)->parent(), row);
            QCOMPARE(row->indexOfChild(row->child(i)), i);
            QVERIFY(list->viewport()->rect().contains(
                list->viewport()->mapFromGlobal(row->child(i)->rect().center())));
            names << row->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(names,
                 (QStringList{"Call Person 2", "Actions for Person 2", "Notes on Person 2"}));

        QAccessibleActionInterface *actions = row->child(1)->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.model.stage().kind(), Stage::Kind::Actions);
        QCOMPARE(f.model.stage().target().name(), QStringLiteral("Person 2"));
        // Action rows have no round buttons.
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->child(0)->childCount(), 0);
    }

    void settingsWindowControlsHaveNames_data() {
        QTest::addColumn<int>("tab");
        QTest::newRow("General") << int(SettingsView::Tab::General);
        QTest::newRow("People") << int(SettingsView::Tab::People);
        QTest::newRow("Groups") << int(SettingsView::Tab::Groups);
        QTest::newRow("Messages") << int(SettingsView::Tab::Messages);
    }
    void settingsWindowControlsHaveNames() {
        QFETCH(int, tab);
        PagerFixture f;
        AppConfig config = PagerFixture::people(2);
        ContactGroup team;
        team.name = QStringLiteral("Design");
        team.members = {"p1@example.org"};
        config.groups = {team};
        config.defaultActions = {PagerAction::make("Call now", "call")};
        f.use(config);
        RecordingLoginItem login;
        FakeAddressBook book;
        SettingsWindowController window(f.settings, login, f.desktop, book, QString());
        window.show(SettingsView::Tab(tab));
        QVERIFY(QTest::qWaitForWindowExposed(window.view()));
        const QStringList unnamed =
            unnamedControls(QAccessible::queryAccessibleInterface(window.view()));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }

    void notesWindowControlsHaveNames() {
        PagerFixture f;
        NotesView notes(f.notes, QStringLiteral("p:ann@example.org"), QStringLiteral("Ann Lee"),
                        QStringLiteral("Head of Design"));
        notes.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notes));
        QCOMPARE(unnamedControls(QAccessible::queryAccessibleInterface(&notes)), QStringList());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
