/*
 * Drives the People tab and its import sheet through real widgets, then checks what the widgets
 * show, what the settings file holds and what the tab reports through selection() and message().
 * init() gives each test a fresh fixture and window. A test that needs stored people or address
 * book cards sets them up before open(), which shows the window and installs a file chooser that
 * answers from chosenFile. Typed and clicked edits are checked at once, while imports finish later
 * on the event loop and are awaited with the QTRY macros.
 */
#include "ModelTesters.h"
#include "PagerFixture.h"
#include "PostedEvents.h"
#include "TestFiles.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/PlatformWords.h"
#include "ui/settings/ContactsPicker.h"
#include "ui/settings/PeopleTab.h"
#include "ui/settings/SettingsWindowController.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

// The People tab and the contacts sheet, in the settings window on a real settings file.
class TestPeopleTab : public QObject {
    Q_OBJECT

    std::unique_ptr<PagerFixture> f;
    RecordingLoginItem login;
    // Tests fill in the cards and the answer mode after init() has built the window, so the window
    // has to work on this same object. Declared before the window so that it outlives it.
    FakeAddressBook book;
    std::unique_ptr<SettingsWindowController> window;
    // Watches the models of the lists under test. It is cleared before the window that owns those
    // lists goes away.
    ModelTesters models;
    // One entry for each time the tab asked for a file, in order, so a test can check the message,
    // the filter and that it was asked just once.
    QList<PeopleTab::FileRequest> fileRequests;
    // What the file chooser answers next. Empty stands for a cancelled dialog.
    QString chosenFile;

    // Writes to the path directly, not through the settings object, so the tests call it before
    // open() brings up the tab.
    void writeFile(const QByteArray &json) { TestFiles::write(f->store.settingsPath(), json); }
    // Flushes first, so that an edit the settings object has not saved yet is on disk before the
    // file is read back.
    QJsonObject file() {
        f->settings.flush();
        return TestFiles::readObject(f->store.settingsPath());
    }
    // A file without the "Contacts" key gives an empty array, so a size of 0 also covers a file
    // that never had people. Each call reads the file again; keep the result in a variable to
    // compare several values of one state.
    QJsonArray people() { return file()["Contacts"].toArray(); }
    // Takes the position of the group in the file, which must exist. The members come back exactly
    // as stored, with their case, spaces and empty entries, because the tests check those.
    QStringList members(int group) {
        QStringList result;
        for (const QJsonValue &m :
             file()["Groups"].toArray()[group].toObject()["Members"].toArray())
            result << m.toString();
        return result;
    }
    // Searches below the settings view by object name, so renaming a widget in the interface
    // breaks the tests that ask for it. A name that is not found is logged before null is
    // returned, which tells which one it was.
    template <typename T> T *find(const char *name) const {
        T *widget = window->view()->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no widget named %s", name);
        return widget;
    }
    PeopleTab *tab() const { return window->view()->people(); }
    QListView *list() const { return find<QListView>("peopleList"); }
    // Reads the list's model and not the file, so it shows whether the list has followed a change.
    QString rowText(int row) const { return list()->model()->index(row, 0).data().toString(); }
    // isVisible() is true only if the parents are shown too, so this means something only after
    // open().
    bool editorShown() const { return find<QWidget>("personEditor")->isVisible(); }
    // Waits until the window is exposed, because the tests go on to use isVisible(), row
    // rectangles and key events, which need a window that is really shown.
    void open() {
        window->show(SettingsView::Tab::People);
        QVERIFY(QTest::qWaitForWindowExposed(window->view()));
        models.watch(list()->model());
        // Stands in for the file dialog, which would block the test. chosenFile is read when the
        // tab asks, not now, so a test can change the answer between two imports.
        tab()->setFileChooser([this](QWidget *, const PeopleTab::FileRequest &request) {
            fileRequests << request;
            return chosenFile;
        });
    }
    // Replaces the text of a field the way a user does: select everything, then type over it.
    static void retype(QLineEdit *edit, const QString &text) {
        edit->setFocus();
        edit->selectAll();
        // Typing an empty string sends no keys and would leave the selected text in place, so
        // emptying a field needs a key of its own.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }

private Q_SLOTS:
    // Runs before each test and before each row of a data-driven one. The fake book is assigned
    // afresh so that cards or a delayed answer set by one test do not reach the next, and the
    // window comes last because it is built from the others.
    void init() {
        f = std::make_unique<PagerFixture>();
        book = FakeAddressBook();
        fileRequests.clear();
        chosenFile.clear();
        window = std::make_unique<SettingsWindowController>(f->settings, login, f->desktop, book,
                                                            QString());
    }
    // Takes things down in the reverse order of use: the watchers before the models they watch,
    // then the window before the fixture whose settings and desktop it was given.
    void cleanup() {
        models.clear();
        window.reset();
        f.reset();
    }

    // "count" and "selected" are the number of people and the selected position after two presses
    // of the button, not one.
    void plusSelectsABlankPersonBeforeAddingOne_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        // The first press adds a person at 0 and the second selects that same one, so the count
        // stays at 1.
        QTest::newRow("empty list: one new person") << QByteArray("{}") << 1 << 0;
        // Bo's address is a space and a tab once the JSON escape is read. He counts as blank, so
        // both presses select him at 1 and nobody is added.
        QTest::newRow("an address of spaces and tabs is blank")
            << QByteArray(R"({"Contacts": [{"Name": "Ann", "Email": "ann@example.org"},
                                           {"Name": "Bo", "Email": " \t "}]})")
            << 2 << 1;
        // Ann is not blank, so the first press adds a person at 1, and the second finds that one
        // again.
        QTest::newRow("everyone has an address: one more")
            << QByteArray(R"({"Contacts": [{"Name": "Ann", "Email": "ann@example.org"}]})") << 2
            << 1;
    }
    void plusSelectsABlankPersonBeforeAddingOne() {
        QFETCH(QByteArray, json);
        QFETCH(int, count);
        QFETCH(int, selected);
        writeFile(json);
        open();
        auto *plus = find<QToolButton>("addPerson");
        plus->click();
        plus->click(); // the second press finds the blank person of the first
        QCOMPARE(people().size(), count);
        // The tab's idea of the selection and the list's current row must agree. The selection is
        // optional, so position 0 is not confused with nobody being selected.
        QCOMPARE(tab()->selection(), std::optional<qint64>(selected));
        QCOMPARE(list()->currentIndex().row(), selected);
        QVERIFY(editorShown());
        QCOMPARE(find<QLineEdit>("personName")->text(),
                 people().at(selected).toObject()["Name"].toString());
        // Only in this row is the person at 0 one that the button made, so only here can the
        // stored defaults be checked.
        if (json == "{}") {
            const QJsonObject added = people().at(0).toObject();
            QCOMPARE(added["Name"].toString(), QStringLiteral("New person"));
            // An absent key reads as an empty string too, so this says just that no address was
            // made up for the new person.
            QCOMPARE(added["Email"].toString(), QString());
            QCOMPARE(added.size(), 2); // nothing else stored
            QCOMPARE(rowText(0), QStringLiteral("New person"));
        }
    }

    // Removing a person also takes their address out of the groups, in each group and for each
    // repeat, with case ignored. The members differ from Ann's address in case, in a trailing
    // space and in being empty, to show where the match stops.
    void removingCleansEveryGroupMember() {
        writeFile(R"({"Contacts": [{"Name": "Ann", "Email": "Ann@Example.org"},
                                   {"Name": "", "Email": ""},
                                   {"Name": "Bo", "Email": "bo@example.org"}],
                      "Groups": [{"Name": "Ops", "Members": ["ann@example.org", "bo@example.org",
                                  "ANN@EXAMPLE.ORG", "ann@example.org ", ""]},
                                 {"Name": "Dev", "Members": ["aNN@example.ORG"]}]})");
        open();
        auto *minus = find<QToolButton>("removePerson");
        // Nobody is selected when the tab opens, so there is nothing to remove yet.
        QVERIFY(!minus->isEnabled());
        tab()->select(1); // no address: groups stay as they are, the empty member too
        minus->click();
        QCOMPARE(people().size(), 2);
        QCOMPARE(members(0).size(), 5);
        // The selection is dropped after a removal and does not slide to the neighbour, so a
        // second press cannot remove someone the user did not pick.
        QVERIFY(!minus->isEnabled());
        QVERIFY(!editorShown());

        list()->setCurrentIndex(list()->model()->index(0, 0)); // as a click does
        // The earlier step selected through the tab; this one goes through the list, and the tab
        // has to pick it up from there. Ann is still at 0, because the person removed was behind
        // her.
        QCOMPARE(tab()->selection(), std::optional<qint64>(0));
        QVERIFY(minus->isEnabled());
        minus->click();
        QCOMPARE(people().size(), 1);
        QCOMPARE(people().at(0).toObject()["Name"].toString(), QStringLiteral("Bo"));
        QCOMPARE(members(0), (QStringList{"bo@example.org", "ann@example.org ", ""}));
        QCOMPARE(members(1), QStringList());
        QCOMPARE(tab()->selection(), std::nullopt);
        QCOMPARE(rowText(0), QStringLiteral("Bo"));
    }

    // A drop on the lower half of a row means below it, on the upper half above it. "order" is the
    // full list of names expected afterwards.
    void aDropMovesThePeopleAndLeavesNothingSelected_data() {
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("ontoRow");
        QTest::addColumn<bool>("lowerHalf");
        QTest::addColumn<QStringList>("order");
        // Below row 2 is gap 3 in the list as it was; once A has left row 0, that gap becomes
        // position 2.
        QTest::newRow("first below the last") << 0 << 2 << true << QStringList{"B", "C", "A"};
        QTest::newRow("last above the first") << 2 << 0 << false << QStringList{"C", "A", "B"};
        // Below row 1 is gap 2, which is position 1 once A is taken out. Without that shift A
        // would land behind C.
        QTest::newRow("first below the second") << 0 << 1 << true << QStringList{"B", "A", "C"};
    }
    void aDropMovesThePeopleAndLeavesNothingSelected() {
        QFETCH(int, dragged);
        QFETCH(int, ontoRow);
        QFETCH(bool, lowerHalf);
        QFETCH(QStringList, order);
        writeFile(R"({"Contacts": [{"Name": "A", "Email": "a@x.org"}, {"Name": "B",
                      "Email": "b@x.org"}, {"Name": "C", "Email": "c@x.org"}]})");
        open();
        // Selects B first, so that the drop has a selection to clear in each of the rows.
        tab()->select(1);
        QVERIFY(editorShown());

        QAbstractItemModel *model = list()->model();
        // The data comes from the model itself, so the drop carries the format the model expects.
        // The caller owns it, and the events below merely point to it, so it has to live until the
        // last of them is sent.
        std::unique_ptr<QMimeData> data(model->mimeData({model->index(dragged, 0)}));
        const QRect row = list()->visualRect(model->index(ontoRow, 0));
        // Two pixels inside the row's edge: still on that row, but clearly in the half that
        // decides between above and below.
        const QPoint at(row.center().x(), lowerHalf ? row.bottom() - 2 : row.top() + 2);
        // The events a drag sends to the list: it enters, moves over the row, and drops.
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Drag events go to the viewport, because that is the widget of a scroll area which
        // receives them.
        QApplication::sendEvent(list()->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &drop);
        QVERIFY(!drop.isAccepted()); // the view removes nothing itself afterwards

        // The order is read from the file first, then the top row of the list is compared, so a
        // move that reached just one of the two is noticed.
        QStringList names;
        for (const QJsonValue &person : people())
            names << person.toObject()["Name"].toString();
        QCOMPARE(names, order);
        QCOMPARE(rowText(0), order[0]);
        // Positions change meaning when people move: after the order B, C, A, position 1 is C and
        // no longer B. Keeping the old number would leave the editor on the wrong person.
        QCOMPARE(tab()->selection(), std::nullopt);
        QVERIFY(!list()->selectionModel()->hasSelection());
        QVERIFY(!editorShown());
        QVERIFY(find<QLabel>("peoplePlaceholder")->isVisible());
        QCOMPARE(find<QLabel>("peoplePlaceholder")->text(),
                 QStringLiteral("Select a person, or add one with +."));
        QVERIFY(!find<QToolButton>("removePerson")->isEnabled());
    }

    // "warned" is whether the warning is visible once the text has been typed.
    void theEmailWarningShowsForWhatCannotBeAnAddress_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warned");
        // An address not filled in yet is no mistake, so it gets no warning.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("no at sign") << "ann.example.org" << true;
        QTest::newRow("ends with the at sign") << "ann@" << true;
        QTest::newRow("begins with it") << "@example.org" << true;
        // Together with the last row this shows that spaces count inside the address but not
        // around it.
        QTest::newRow("a space inside") << "ann @example.org" << true;
        QTest::newRow("well formed") << "ann@example.org" << false;
        QTest::newRow("well formed, spaces around") << " ann@example.org " << false;
    }
    void theEmailWarningShowsForWhatCannotBeAnAddress() {
        QFETCH(QString, typed);
        QFETCH(bool, warned);
        // The address "x" already draws the warning, so the rows that expect none prove that it
        // goes away. The group holds it as "X", so the rename has to find its member without
        // regard to case.
        writeFile(R"({"Contacts": [{"Name": "Ann", "Email": "x"}],
                      "Groups": [{"Name": "Ops", "Members": ["X", "y"]}]})");
        open();
        tab()->select(0);
        QVERIFY(find<QLabel>("emailWarning")->isVisible());
        retype(find<QLineEdit>("personEmail"), typed);
        QCOMPARE(find<QLabel>("emailWarning")->isVisible(), warned);
        // Compared for the hidden case as well: the wording stays the same and just the visibility
        // changes.
        QCOMPARE(find<QLabel>("emailWarning")->text(),
                 QStringLiteral("That doesn't look like an email address. Teams needs the "
                                "address they sign in with."));
        // Stored as typed, and the group follows the address it had; an emptied address leaves
        // the group on the old one until a new one is typed.
        QCOMPARE(people().at(0).toObject()["Email"].toString(), typed);
        // The address arrives key by key, so the group has to end on the whole text and not on a
        // prefix such as "an". For "ann@" the members become "ann@" and "y"; for the empty text
        // they stay "X" and "y".
        QCOMPARE(members(0), (QStringList{typed.isEmpty() ? QStringLiteral("X") : typed, "y"}));
    }

    // A person with a note and no title shows the note as the title. Clearing the field must
    // therefore remove the note as well, or the old text would come back as the title.
    void clearingTheTitleClearsTheNote() {
        writeFile(R"({"Contacts": [{"Name": "Ann", "Email": "ann@x.org", "Note": "Team lead"}]})");
        open();
        tab()->select(0);
        auto *title = find<QLineEdit>("personTitle");
        QCOMPARE(title->text(), QStringLiteral("Team lead")); // read from the note
        // The title is no part of the row's text; it is found in the accessible description.
        QCOMPARE(rowText(0), QStringLiteral("Ann"));
        QCOMPARE(list()->model()->index(0, 0).data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("Team lead"));

        retype(title, QString());
        QCOMPARE(title->text(), QString());
        const QJsonObject ann = people().at(0).toObject();
        QVERIFY(!ann.contains("Note"));
        // No empty object is left behind once its last value is gone.
        QVERIFY(!ann.contains("Info"));
        QCOMPARE(list()->model()->index(0, 0).data(Qt::AccessibleDescriptionRole).toString(),
                 QString());

        // A title typed word by word keeps its spaces while it is typed.
        QTest::keyClicks(title, "Lead engineer");
        // The space after "Lead" is at the end of the text for a moment. If the field were
        // refilled with a trimmed value after each key, this would read "Leadengineer".
        QCOMPARE(title->text(), QStringLiteral("Lead engineer"));
        // The new title is stored under "Info", not in the note the old one was read from.
        QCOMPARE(people().at(0).toObject()["Info"].toObject()["title"].toString(),
                 QStringLiteral("Lead engineer"));
    }

    void theEditorWritesEveryField() {
        writeFile(R"({"Contacts": [{"Name": "Ann", "Email": "ann@x.org"}, {"Name": "Bo",
                      "Email": "bo@x.org", "External": true, "Info": {"department": "Ops"}}]})");
        open();
        tab()->select(1);
        auto *external = find<QCheckBox>("personExternal");
        QVERIFY(external->isChecked());
        QCOMPARE(find<QLineEdit>("personDepartment")->text(), QStringLiteral("Ops"));
        // The parts are joined by a middle dot, with "External" in front of the department.
        QCOMPARE(list()->model()->index(1, 0).data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("External \u00B7 Ops"));
        external->click();
        // toBool() is given true as its default, so a missing key would fail here and just a
        // written false passes.
        QCOMPARE(people().at(1).toObject()["External"].toBool(true), false); // stored, not absent

        // Moving to another person has to refill the editor, and the edits that follow must land
        // on Ann and not on Bo, who was open before.
        tab()->select(0);
        QCOMPARE(find<QLineEdit>("personName")->text(), QStringLiteral("Ann"));
        QVERIFY(!external->isChecked());
        retype(find<QLineEdit>("personName"), "Ann Lee");
        retype(find<QLineEdit>("personDepartment"), "Sales");
        const QJsonObject ann = people().at(0).toObject();
        QCOMPARE(ann["Name"].toString(), QStringLiteral("Ann Lee"));
        QCOMPARE(ann["Info"].toObject()["department"].toString(), QStringLiteral("Sales"));
        QCOMPARE(rowText(0), QStringLiteral("Ann Lee"));

        retype(find<QLineEdit>("personName"), QString()); // the row falls back to the address
        QCOMPARE(rowText(0), QStringLiteral("ann@x.org"));
    }

    // Windows edition's file.

    void importingAWindowsFile() {
        writeFile(R"({"Contacts": [{"Name": "Ann", "Email": "ann@x.org"}]})");
        open();
        const QString windows = f->tmp.filePath("windows.json");
        TestFiles::write(windows, R"({"Contacts": [{"Name": "Ann again", "Email": "ANN@x.org"},
                                     {"Name": "Cy", "Email": "cy@x.org"}],
                                     "Groups": [{"Name": "Ops", "Members": ["cy@x.org"]}],
                                     "MyName": "Not taken"})");
        chosenFile.clear(); // cancelled: nothing happens
        tab()->importWindows();
        // The request is recorded even though the answer was a cancel, so the wording of the
        // dialog can be checked here.
        QCOMPARE(fileRequests.size(), 1);
        QCOMPARE(fileRequests[0].message,
                 QStringLiteral("Choose settings.json from %APPDATA%\\Hailstand on your PC"));
        QVERIFY(fileRequests[0].filter.contains("(*.json)"));
        QCOMPARE(tab()->message(), QString());
        QVERIFY(!find<QLabel>("importMessage")->isVisible());

        chosenFile = windows;
        tab()->importWindows();
        QCOMPARE(tab()->message(), QString()); // read away from the window's thread
        QTRY_COMPARE(tab()->message(), QStringLiteral("Imported 1 person and 1 group."));
        QVERIFY(find<QLabel>("importMessage")->isVisible());
        QCOMPARE(find<QLabel>("importMessage")->text(), tab()->message());
        // Ann, who was there before, and Cy.
        QCOMPARE(people().size(), 2);
        QCOMPARE(rowText(1), QStringLiteral("Cy"));
        // Reads as empty because the key is absent: the import takes people and groups and leaves
        // the user's own name alone.
        QCOMPARE(file()["MyName"].toString(), QString());

        tab()->importWindows(); // everything is there already
        QTRY_COMPARE(tab()->message(), QStringLiteral("Imported 0 people and 0 groups."));

        // Valid JSON, but an array where a settings file has an object. It is refused like an
        // unreadable file, and the people stay as they were.
        TestFiles::write(windows, "[1, 2]");
        tab()->importWindows();
        QTRY_COMPARE(tab()->message(), QStringLiteral("That file could not be read."));
        QCOMPARE(people().size(), 2);
        chosenFile = f->tmp.filePath("missing.json");
        tab()->importWindows();
        QTRY_COMPARE(tab()->message(), QStringLiteral("That file could not be read."));
    }

    // The contacts sheet.

    void theSheetKeepsTicksTheSearchHides() {
        writeFile(R"({"Contacts": [{"Name": "Ann", "Email": "ann@x.org"}]})");
        // Four cards make three rows, because Ann is left out by her address. They are sorted by
        // the text shown, so Al Bert comes first and Zoe Park last, and the card without a name is
        // listed by its address.
        book.result.cards = {
            {"Zoe", "Park", {"zoe@corp.org"}, "Designer", ""},
            {"Ann", "Again", {"ANN@x.org"}, "", ""}, // configured already
            {"", "", {"nameless@corp.org"}, "", ""},
            {"Al", "Bert", {"al@other.net"}, "", "Sales"},
        };
        open();
        tab()->importFromAddressBook();
        ContactsPicker *picker = tab()->picker();
        QVERIFY(picker);
        // Watched before the cards are awaited, so that the filling of the list is watched too.
        models.watch(picker->findChild<QListView *>("pickerList")->model());
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        QCOMPARE(picker->size(), QSize(480, 460));
        QCOMPARE(picker->findChild<QLabel *>("pickerHeadline")->text(),
                 QStringLiteral("Add people from Contacts"));
        auto *rows = picker->findChild<QListView *>("pickerList");
        // The list takes the place of the status text once the book has answered, so its
        // visibility marks the point where the rows can be read.
        QTRY_VERIFY(rows->isVisible());
        QCOMPARE(rows->model()->rowCount(), 3);
        QCOMPARE(rows->model()->index(0, 0).data().toString(), QStringLiteral("Al Bert"));
        QCOMPARE(rows->model()->index(1, 0).data().toString(), QStringLiteral("nameless@corp.org"));
        QCOMPARE(rows->model()->index(2, 0).data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("zoe@corp.org \u00B7 Designer"));
        auto *count = picker->findChild<QLabel *>("pickerCount");
        auto *add = picker->findChild<QPushButton *>("pickerAdd");
        QCOMPARE(count->text(), QStringLiteral("0 selected"));
        QVERIFY(!add->isEnabled());

        // A click anywhere on a row ticks it.
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->visualRect(rows->model()->index(2, 0)).center());
        QCOMPARE(count->text(), QStringLiteral("1 selected"));
        QVERIFY(add->isEnabled());
        auto *search = picker->findChild<QLineEdit *>("pickerSearch");
        QTest::keyClicks(search, "OTHER.n"); // the middle of an address, any case
        QCOMPARE(rows->model()->rowCount(), 1);
        QCOMPARE(rows->model()->index(0, 0).data().toString(), QStringLiteral("Al Bert"));
        rows->setFocus();
        rows->setCurrentIndex(rows->model()->index(0, 0));
        QTest::keyClick(rows, Qt::Key_Space);
        // Zoe is hidden by the search but stays ticked and counted, next to Al, who was ticked
        // just now.
        QCOMPARE(count->text(), QStringLiteral("2 selected"));
        // The keys are added to the text already in the field, which then matches no one.
        QTest::keyClicks(search, "nothing matches this");
        QCOMPARE(rows->model()->rowCount(), 0);
        QVERIFY(rows->isVisible()); // still the list, empty, not a status

        // Return accepts the sheet because two people are ticked, although neither is shown at
        // this moment.
        QTest::keyClick(search, Qt::Key_Return);
        // The sheet closes through the event loop, so the tab may still know it right after the
        // key.
        QTRY_VERIFY(!tab()->picker());
        // The people are merged into the settings off the window's thread: said once they are.
        QTRY_COMPARE(tab()->message(), QStringLiteral("Added 2 from Contacts."));
        const QJsonArray added = people();
        // Ann and the two ticked. They are added in the order of the list, Al before Zoe, although
        // Zoe was ticked first.
        QCOMPARE(added.size(), 3);
        QCOMPARE(added[1].toObject()["Name"].toString(), QStringLiteral("Al Bert"));
        QCOMPARE(added[1].toObject()["Info"].toObject()["department"].toString(),
                 QStringLiteral("Sales"));
        QCOMPARE(added[2].toObject()["Email"].toString(), QStringLiteral("zoe@corp.org"));
        QCOMPARE(rowText(2), QStringLiteral("Zoe Park"));
        // One load serves the whole sheet; searching works on the cards already fetched.
        QCOMPARE(book.loadCount(), 1);
    }

    // Three ways to the same result, each starting from a different widget with the focus.
    void tickingEveryoneShown_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ctrl+A in the search") << "search";
        QTest::newRow("Ctrl+A in the list") << "list";
        QTest::newRow("Space on Select all") << "box";
    }
    // Ctrl+A, or the "Select all" box, ticks every row the search shows and no other.
    void tickingEveryoneShown() {
        QFETCH(QString, how);
        book.result.cards = {{"Zoe", "Park", {"zoe@corp.org"}, "", ""},
                             {"", "", {"nameless@corp.org"}, "", ""},
                             {"Al", "Bert", {"al@other.net"}, "", ""}};
        open();
        tab()->importFromAddressBook();
        ContactsPicker *picker = tab()->picker();
        // Waits for an active window, not just an exposed one, because the list variant checks
        // which widget has the focus.
        QVERIFY(QTest::qWaitForWindowActive(picker));
        auto *rows = picker->findChild<QListView *>("pickerList");
        models.watch(rows->model());
        QTRY_VERIFY(rows->isVisible());
        auto *search = picker->findChild<QLineEdit *>("pickerSearch");
        auto *box = picker->findChild<QCheckBox *>("pickerSelectAll");
        QVERIFY(box);
        // "corp" matches the addresses of Zoe and of the nameless card but not Al's, so one of the
        // three is hidden.
        QTest::keyClicks(search, "corp");
        QCOMPARE(rows->model()->rowCount(), 2);
        if (how == u"search") {
            QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
            // In a plain text field Ctrl+A would select what was typed. An empty selection shows
            // that the key ticked the rows instead.
            QCOMPARE(search->selectedText(), QString());
        } else if (how == u"list") {
            // Down leads from the search field into the list, which must have the focus for the
            // Ctrl+A that follows.
            QTest::keyClick(search, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), rows);
            QTest::keyClick(rows, Qt::Key_A, Qt::ControlModifier);
        } else {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_Space);
        }
        QCOMPARE(picker->findChild<QLabel *>("pickerCount")->text(), QStringLiteral("2 selected"));
        // The box speaks for the rows shown: both are ticked, so it is fully checked although Al
        // is not ticked.
        QCOMPARE(box->checkState(), Qt::Checked);
        QStringList chosen;
        for (const Contact &person : picker->chosenPeople())
            chosen << person.email;
        // chosenPeople() gives the list's order, in which the nameless card comes before Zoe Park.
        QCOMPARE(chosen, (QStringList{"nameless@corp.org", "zoe@corp.org"}));
        // With three rows shown and two ticked, the box turns to partly checked without anyone
        // touching it.
        search->clear(); // Al is shown again, unticked
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);
        // From the partly checked state a click ticks the rest, giving 3, and the next click
        // unticks them, giving 0.
        box->click();
        QCOMPARE(picker->chosenPeople().size(), 3);
        box->click();
        QCOMPARE(picker->chosenPeople().size(), 0);
        QCOMPARE(box->checkState(), Qt::Unchecked);
    }

    void escapeCancelsAndReturnWithNothingTickedDoesNothing() {
        book.result.cards = {{"Zoe", "Park", {"zoe@corp.org"}, "", ""}};
        open();
        tab()->importFromAddressBook();
        ContactsPicker *picker = tab()->picker();
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        auto *rows = picker->findChild<QListView *>("pickerList");
        models.watch(rows->model());
        QTRY_VERIFY(rows->isVisible());
        auto *search = picker->findChild<QLineEdit *>("pickerSearch");
        // Return is tried from the search field and from the list, as either could pass it on to
        // the sheet's buttons.
        QTest::keyClick(search, Qt::Key_Return);
        QTest::keyClick(rows, Qt::Key_Return);
        // Gives anything the two keys may have posted a chance to run, so that a sheet about to
        // close would be noticed by the checks below.
        QCoreApplication::processEvents();
        QCOMPARE(tab()->picker(), picker);
        QVERIFY(picker->isVisible());

        rows->setCurrentIndex(rows->model()->index(0, 0));
        QTest::keyClick(rows, Qt::Key_Space);
        QTest::keyClick(search, Qt::Key_Escape); // ticked, yet cancelled
        QTRY_VERIFY(!tab()->picker());
        QCOMPARE(people().size(), 0);
        QCOMPARE(tab()->message(), QString());
    }

    // Pairs each kind of answer with the text the sheet has to show. An empty refusal means the
    // book did answer.
    void theSheetSaysWhyItShowsNobody_data() {
        QTest::addColumn<std::optional<AddressBookRefusal>>("refusal");
        QTest::addColumn<QString>("status");
        QTest::newRow("nothing new")
            << std::optional<AddressBookRefusal>() << "No new contacts with an email address.";
        // The expected wording is taken from PlatformWords, so the row holds for whichever
        // platform the test runs on.
        QTest::newRow("no service")
            << std::optional(AddressBookRefusal::Unavailable)
            << PlatformWords::addressBookRefusal(AddressBookRefusal::Unavailable);
        QTest::newRow("no answer")
            << std::optional(AddressBookRefusal::NotAnswering)
            << PlatformWords::addressBookRefusal(AddressBookRefusal::NotAnswering);
    }
    void theSheetSaysWhyItShowsNobody() {
        QFETCH(std::optional<AddressBookRefusal>, refusal);
        QFETCH(QString, status);
        writeFile(R"({"Contacts": [{"Name": "Ann", "Email": "ann@x.org"}]})");
        // Holds the answer back until finish() is called; otherwise the loading text could be gone
        // before it is checked.
        book.answerAtOnce = false;
        // The one card is Ann in another case. She is configured already, so even the row without
        // a refusal ends with nobody to show.
        book.result = {refusal, {{"Ann", "", {"Ann@X.org"}, "", ""}}};
        open();
        tab()->importFromAddressBook();
        ContactsPicker *picker = tab()->picker();
        auto *text = picker->findChild<QLabel *>("pickerStatus");
        models.watch(picker->findChild<QListView *>("pickerList")->model());
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        QVERIFY(text->isVisible());
        QCOMPARE(text->text(), QStringLiteral("Loading your contacts\u2026"));
        book.finish();
        QTRY_COMPARE(text->text(), status);
        QVERIFY(text->isVisible());
        QVERIFY(!picker->findChild<QPushButton *>("pickerAdd")->isEnabled());
        // The label was just found equal to this text, so the check covers what the user sees in
        // each row.
        QVERIFY(!status.contains("System Settings"));
    }

    // The sheet is closed while the book is still working, and the answer comes after that. It
    // must neither reach the sheet that is gone nor add anyone.
    void aClosedSheetIgnoresALateAnswer() {
        book.answerAtOnce = false;
        book.result.cards = {{"Zoe", "", {"zoe@corp.org"}, "", ""}};
        open();
        tab()->importFromAddressBook();
        QVERIFY(QTest::qWaitForWindowExposed(tab()->picker()));
        tab()->picker()->reject();
        // The answer is released only when the sheet is really gone; released earlier, it would
        // test an open sheet.
        QTRY_VERIFY(!tab()->picker());
        book.finish();
        QVERIFY(handlePostedEvents()); // a late answer is delivered from the event loop
        QCOMPARE(people().size(), 0);
    }

    void aVCardFileGoesThroughTheSameSheet() {
        open();
        const QString cards = f->tmp.filePath("team.vcf");
        // The first card has no FN line, so its name is put together from N, where the family name
        // comes first: "Park;Zoe" becomes "Zoe Park". The second has a name but no address and is
        // left out, which leaves one row.
        TestFiles::write(cards, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Park;Zoe;;;\r\n"
                                "EMAIL;TYPE=work:zoe@corp.org\r\nTITLE:Designer\r\nEND:VCARD\r\n"
                                "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:No Address\r\nEND:VCARD\r\n");
        chosenFile = cards;
        tab()->importVCardFile();
        QCOMPARE(fileRequests.size(), 1);
        QVERIFY(fileRequests[0].filter.contains("*.vcf"));
        ContactsPicker *picker = tab()->picker();
        QVERIFY(picker);
        models.watch(picker->findChild<QListView *>("pickerList")->model());
        QCOMPARE(picker->findChild<QLabel *>("pickerHeadline")->text(),
                 QStringLiteral("Add people from team.vcf"));
        auto *rows = picker->findChild<QListView *>("pickerList");
        QTRY_VERIFY(rows->isVisible());
        QCOMPARE(rows->model()->rowCount(), 1);
        // Ticks through the model's check state, the same role the view uses; clicks and keys on
        // the rows are covered by other tests.
        rows->model()->setData(rows->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        picker->findChild<QPushButton *>("pickerAdd")->click();
        QTRY_VERIFY(!tab()->picker());
        QTRY_COMPARE(tab()->message(), QStringLiteral("Added 1 from team.vcf."));
        QCOMPARE(people().at(0).toObject()["Name"].toString(), QStringLiteral("Zoe Park"));
        QCOMPARE(book.loadCount(), 0); // the address book is not asked

        // Read off the window's thread as a CSV file is: a file that cannot be read says so in
        // the sheet, and nothing can be added.
        chosenFile = f->tmp.filePath("gone.vcf");
        tab()->importVCardFile();
        picker = tab()->picker();
        QVERIFY(picker);
        auto *status = picker->findChild<QLabel *>("pickerStatus");
        QTRY_COMPARE(status->text(), QStringLiteral("That file could not be read."));
        QVERIFY(!picker->findChild<QPushButton *>("pickerAdd")->isEnabled());
        picker->reject();
    }

    // A CSV file is read off the window's thread into the same sheet; a file that is no
    // contacts export says why in the sheet.
    void aCsvFileGoesThroughTheSameSheet() {
        writeFile(R"({"Contacts": [{"Name": "Ann Lee", "Email": "ann@corp.org"}]})");
        open();
        auto *menu = find<QMenu>("importMenu");
        QStringList items;
        // The action texts are compared in full, with the "&" that marks the shortcut letter and
        // the ellipsis character, so both belong to the expected string.
        for (const QAction *action : menu->actions())
            items << action->text();
        QVERIFY2(items.contains(QStringLiteral("From a C&SV file\u2026")),
                 qPrintable(items.join(u'|')));

        const QString csv = f->tmp.filePath("team.csv");
        // Semicolons separate the columns here, while the file further down uses commas, so the
        // reader has to cope with either.
        TestFiles::write(csv, "First Name;Last Name;E-mail Address;Job Title\r\n"
                              "Ann;Lee;ANN@corp.org;Nurse\r\n"
                              "Zoe;Park;zoe@corp.org;Designer\r\n"
                              "Bo;Ek;;\r\n");
        chosenFile = csv;
        tab()->importCsvFile();
        QCOMPARE(fileRequests.size(), 1);
        QVERIFY(fileRequests[0].filter.contains("*.csv"));
        ContactsPicker *picker = tab()->picker();
        QVERIFY(picker);
        models.watch(picker->findChild<QListView *>("pickerList")->model());
        QCOMPARE(picker->findChild<QLabel *>("pickerHeadline")->text(),
                 QStringLiteral("Add people from team.csv"));
        auto *rows = picker->findChild<QListView *>("pickerList");
        QTRY_VERIFY(rows->isVisible());
        QCOMPARE(rows->model()->rowCount(), 1); // Ann is configured; Bo has no address
        rows->model()->setData(rows->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        picker->findChild<QPushButton *>("pickerAdd")->click();
        QTRY_VERIFY(!tab()->picker());
        QTRY_COMPARE(tab()->message(), QStringLiteral("Added 1 from team.csv."));
        QCOMPARE(people().size(), 2);
        const QJsonObject zoe = people().at(1).toObject();
        QCOMPARE(zoe["Name"].toString(), QStringLiteral("Zoe Park"));
        QCOMPARE(zoe["Email"].toString(), QStringLiteral("zoe@corp.org"));
        // The "Job Title" column ends up as the title under "Info", the same place the editor
        // writes to.
        QCOMPARE(zoe["Info"].toObject()["title"].toString(), QStringLiteral("Designer"));

        // Reuses the path for a readable table that has no address column. The first import has
        // reported its result by now, so the file is no longer being read.
        TestFiles::write(csv, "Name,Phone\nAnn,123\n");
        tab()->importCsvFile();
        picker = tab()->picker();
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        auto *status = picker->findChild<QLabel *>("pickerStatus");
        // The text is waited for, because the sheet opens before the file has been read. The last
        // argument prints the status if the wait runs out.
        QTRY_VERIFY2(status->text().contains("Looked for"), qPrintable(status->text()));
        QVERIFY(status->isVisible());
        QVERIFY(!picker->findChild<QPushButton *>("pickerAdd")->isEnabled());
        picker->reject();
        QTRY_VERIFY(!tab()->picker());
        // Zoe from the first import and Ann; the rejected file added nobody.
        QCOMPARE(people().size(), 2);
    }
};

// Supplies main() with a QApplication, which widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestPeopleTab)
#include "tst_PeopleTab.moc"
