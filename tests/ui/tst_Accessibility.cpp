#include "PagerFixture.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/notes/NotesView.h"
#include "ui/pager/PagerView.h"
#include "ui/settings/SettingsWindowController.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>

namespace {

// Focus events a screen reader would receive: (object, child).
QList<std::pair<QObject *, int>> g_focusEvents;
void recordFocus(QAccessibleEvent *event) {
    if (event->type() == QAccessible::Focus)
        g_focusEvents.append({event->object(), event->child()});
}

const QList<QAccessible::Role> controls{
    QAccessible::PushButton, QAccessible::Button,   QAccessible::EditableText,
    QAccessible::List,       QAccessible::CheckBox, QAccessible::ComboBox,
    QAccessible::PageTab,    QAccessible::SpinBox,  QAccessible::RadioButton};

// The controls of the accessibility tree below `root` and their names, shown or not.
QStringList unnamedControls(QAccessibleInterface *root) {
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

// The names of the controls below `root` that are shown and can take the keyboard, with the
// rows of lists whose rows hold controls of their own.
void shownControlNames(QAccessibleInterface *root, QStringList &names) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child || child->state().invisible)
            continue;
        if (child->state().focusable && controls.contains(child->role()) &&
            child->role() != QAccessible::PageTab)
            names << child->text(QAccessible::Name);
        if (child->role() != QAccessible::ComboBox)
            shownControlNames(child, names);
    }
}

QStringList duplicates(const QStringList &names) {
    QStringList twice;
    for (const QString &name : names) {
        if (names.count(name) > 1 && !twice.contains(name))
            twice << name;
    }
    return twice;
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

    // Two options of one label are read with their places, as the settings' rows are; a
    // label of its own is read as it is.
    void pagerRowsOfOneLabelAreToldApart() {
        PagerFixture f;
        AppConfig config = PagerFixture::people(1);
        config.defaultActions = {PagerAction::make("Ring", "call"),
                                 PagerAction::make("Hello", "message", "Hi", true),
                                 PagerAction::make("Ring", "video")};
        f.use(config);
        PagerView view(f.model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        f.model.activate(0);
        QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(
            view.findChild<QListView *>(QStringLiteral("pagerList")));
        QStringList names;
        for (int i = 0; i < rows->childCount(); ++i)
            names << rows->child(i)->text(QAccessible::Name);
        QCOMPARE(names, (QStringList{"Ring (option 1)", "Hello", "Ring (option 3)", "Notes"}));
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
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window.view());
        const QStringList unnamed = unnamedControls(root);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        // No two controls a screen reader can reach sound alike.
        QStringList names;
        shownControlNames(root, names);
        QVERIFY(!names.isEmpty());
        QVERIFY2(duplicates(names).isEmpty(), qPrintable(duplicates(names).join(", ")));
    }

    // The options of the Messages list are items named after them, and each holds its switch
    // and fields, named with the option they belong to: a field that gets the keyboard is in
    // the tree, below its row.
    void messagesRowsHoldTheirNamedFields() {
        PagerFixture f;
        AppConfig config;
        config.defaultActions = {PagerAction::make("Hello", "message", "Hi {firstName}", true),
                                 PagerAction::make("Ring", "call"),
                                 PagerAction::make("Ring", "video"),
                                 PagerAction::make(" ", "urgent", "Now", true)};
        f.use(config);
        RecordingLoginItem login;
        FakeAddressBook book;
        SettingsWindowController window(f.settings, login, f.desktop, book, QString());
        window.show(SettingsView::Tab::Messages);
        QVERIFY(QTest::qWaitForWindowExposed(window.view()));
        auto *list = window.view()->findChild<QListWidget *>(QStringLiteral("actions"));
        QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(rows->role(), QAccessible::List);
        QCOMPARE(rows->childCount(), 4);
        const QStringList rowNames{"Hello", "Ring (option 2)", "Ring (option 3)", "Option 4"};
        for (int i = 0; i < rows->childCount(); ++i) {
            QAccessibleInterface *row = rows->child(i);
            QCOMPARE(row->role(), QAccessible::ListItem);
            QCOMPARE(row->text(QAccessible::Name), rowNames[i]);
            QCOMPARE(row->parent(), rows);
            QCOMPARE(rows->indexOfChild(row), i);
            QStringList fields;
            shownControlNames(row, fields);
            QStringList expected{"Offer " + rowNames[i], "Label of " + rowNames[i]};
            if (i == 0 || i == 3)
                expected << "Message text of " + rowNames[i];
            QCOMPARE(fields, expected);
        }
        auto *label = list->itemWidget(list->item(2))->findChild<QLineEdit *>("label");
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(field->parent(), rows->child(2));
        QCOMPARE(field->parent()->indexOfChild(field) >= 0, true);

        // Renaming an option renames its row and fields.
        label->setFocus();
        label->selectAll();
        QTest::keyClicks(label, "Video");
        QCOMPARE(rows->child(2)->text(QAccessible::Name), QStringLiteral("Video"));
        QCOMPARE(rows->child(1)->text(QAccessible::Name), QStringLiteral("Ring"));
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Label of Video"));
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
