/*
 * Checks what the view shows for a given state of the model, and what clicks and typing do in
 * return. Tests set a configuration, stage or selection on the fixture's model and read back
 * labels, row roles, geometry or painted pixels. Clicks on the list's viewport travel the other
 * way and end in a new stage, a model signal or a link opened by the fake desktop. Row numbers in
 * the tests rest on the configuration made in init, unless a test puts its own in place.
 */
#include "ModelTesters.h"
#include "PagerFixture.h"
#include "ui/ElidedLabel.h"
#include "ui/PagerStyle.h"
#include "ui/pager/Avatar.h"
#include "ui/pager/PagerRowDelegate.h"
#include "ui/pager/PagerRowsModel.h"
#include "ui/pager/PagerView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// The pager view drawn on the offscreen platform, driven through its model and with clicks.
class TestPagerView : public QObject {
    Q_OBJECT

    std::unique_ptr<PagerFixture> f;
    // Built on the fixture's model, so it is created after the fixture and reset before it.
    std::unique_ptr<PagerView> view;
    // Watches the row model, which is taken from the view; it has to be cleared while the view
    // still exists.
    ModelTesters models;

    // The assertion is gone in builds without debug checks, where a wrong name gives a null
    // pointer.
    template <typename T> T *find(const char *name) {
        T *widget = view->findChild<T *>(QString::fromLatin1(name));
        Q_ASSERT(widget);
        return widget;
    }
    QListView *list() { return find<QListView>("pagerList"); }

    // Renders one row of the list into an image, as the delegate draws it.
    QImage renderRow(int row, Qt::LayoutDirection direction = Qt::LeftToRight) {
        QListView *l = list();
        QStyleOptionViewItem option;
        // Takes palette, font and state from the real list; direction and rectangle are then
        // overridden, so the order matters.
        option.initFrom(l);
        option.direction = direction;
        // Rows of people are drawn at this height too, so sample points must be worked out from
        // choiceRowHeight.
        option.rect = QRect(0, 0, 400, PagerRowDelegate::choiceRowHeight);
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, and any the delegate leaves unpainted would be
        // random.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        l->itemDelegate()->paint(&painter, option, l->model()->index(row, 0));
        return image;
    }

private Q_SLOTS:
    void init() {
        f = std::make_unique<PagerFixture>();
        // People take rows 0 to 11, Person 1 first, and the group comes last as row 12.
        AppConfig config = PagerFixture::people(12);
        config.contacts[0].info = InfoMap{{"title", "Boss"}};
        ContactGroup team;
        team.name = QStringLiteral("design team");
        // The third address belongs to no contact, so the group has three members on paper but its
        // row counts 2 people.
        team.members = {"p1@example.org", "p2@example.org", "nobody@example.org"};
        config.groups = {team};
        PagerAction urgent = PagerAction::make("Hurry", "urgent", "Please call me, {firstName}");
        // Two actions only; the model adds "Notes", which makes three rows in the actions stage
        // with the urgent one as row 1.
        config.defaultActions = {PagerAction::make("Call now", "call"), urgent};
        f->use(config);
        view = std::make_unique<PagerView>(f->model);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // Started once the view is shown, and kept through the changes each test makes to the
        // rows.
        models.watch(list()->model());
    }
    void cleanup() {
        // The reverse of init: stop watching, then drop the view, then the model it shows.
        models.clear();
        view.reset();
        f.reset();
    }

    void textsPerStage_data() {
        // An index into the stages array of the test below; the two orders must be kept the same.
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("field");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("footer");
        QTest::newRow("people") << 0 << "Hailstand" << true
                                << "Type to search people, titles or notes"
                                << "Type to search · 1–9, 0 or Return to pick · Esc to close";
        // There is no field in this stage, so its empty placeholder is not compared.
        QTest::newRow("actions") << 1 << "Person 1" << false << ""
                                 << "1–9, 0 or Return to choose · Esc = back";
        QTest::newRow("compose") << 2 << "Message to Person 1" << true
                                 << "Type your message, then press Return"
                                 << "Return to send · Esc = back";
        QTest::newRow("meeting")
            << 3 << "Meeting with Person 1" << true << "Meeting subject"
            << "Edit the subject, pick a time with ↑ ↓, Return opens it in Teams · Esc = back";
        QTest::newRow("task")
            << 4 << "Task for Person 1" << true << "What needs doing?"
            << "Type the task, pick a due date with ↑ ↓, Return to send · Esc = back";
    }
    void textsPerStage() {
        QFETCH(int, stage);
        QFETCH(QString, title);
        QFETCH(bool, field);
        QFETCH(QString, placeholder);
        QFETCH(QString, footer);
        // Fetched while the people are listed, since the stages built next all need a target.
        const Target person = f->model.entries().first();
        const Stage stages[] = {Stage::people(), Stage::actions(person),
                                Stage::compose(person, PagerAction::make("T", "custom")),
                                Stage::meeting(person), Stage::task(person)};
        f->model.setStage(stages[stage]);
        QCOMPARE(find<ElidedLabel>("headerTitle")->text(), title);
        QCOMPARE(find<QLineEdit>("pagerField")->isVisible(), field);
        if (field)
            QCOMPARE(find<QLineEdit>("pagerField")->placeholderText(), placeholder);
        QCOMPARE(find<QLabel>("footerHint")->text(), footer);
        QCOMPARE(find<QLabel>("composeHint")->isVisible(), stage == 2);
        if (stage == 2)
            QCOMPARE(find<QLabel>("composeHint")->text(),
                     QStringLiteral("Return sends · Esc goes back"));
        // Composing is the one stage of the five with nothing to choose from, so only there the
        // list is hidden.
        QCOMPARE(list()->isVisible(), stage != 2);
    }

    void emptyStates() {
        QLineEdit *field = find<QLineEdit>("pagerField");
        QTest::keyClicks(field, "xyz");
        QCOMPARE(f->model.query(), QStringLiteral("xyz"));
        // The list is empty for one of two reasons, and the texts differ: a search without a match
        // offers no button, while a configuration with nobody in it offers to add people.
        QVERIFY(!list()->isVisible());
        QCOMPARE(find<QLabel>("emptyText")->text(), QStringLiteral("No one matches “xyz”."));
        QVERIFY(!find<QPushButton>("addPeople")->isVisible());

        f->use(AppConfig());
        QCOMPARE(find<QLabel>("emptyText")->text(), QStringLiteral("No people yet."));
        QVERIFY(find<QPushButton>("addPeople")->isVisible());
        QSignalSpy addPeople(view.get(), &PagerView::addPeopleRequested);
        QTest::mouseClick(find<QPushButton>("addPeople"), Qt::LeftButton);
        QCOMPARE(addPeople.count(), 1);
    }

    void badgesOnTheFirstTenRowsOnly() {
        QStringList badges;
        for (int row = 0; row < 13; ++row)
            badges << PagerRowDelegate::badge(row);
        // The tenth row gets 0, as on the keyboard, and rows eleven to thirteen get an empty text,
        // which leaves the three commas at the end.
        QCOMPARE(badges.join(u','), QStringLiteral("1,2,3,4,5,6,7,8,9,0,,,"));
    }

    void rowTexts() {
        const QAbstractItemModel *rows = list()->model();
        // Twelve people and one group.
        QCOMPARE(rows->rowCount(), 13);
        QCOMPARE(rows->index(0, 0).data(PagerRowsModel::DetailRole).toString(),
                 QStringLiteral("Boss"));
        QCOMPARE(rows->index(0, 0).data(PagerRowsModel::InitialsRole).toString(),
                 QStringLiteral("P1"));
        const QModelIndex group = rows->index(12, 0);
        // A group's initials are the first two letters of "design team", not one from each word,
        // whereas "Person 1" gives P1.
        QCOMPARE(group.data(PagerRowsModel::InitialsRole).toString(), QStringLiteral("DE"));
        QCOMPARE(group.data(PagerRowsModel::DetailRole).toString(),
                 QStringLiteral("Group · 2 people"));

        f->model.setStage(Stage::actions(f->model.entries().first()));
        // {firstName} is already filled in for the chosen person: the first word of "Person 1".
        QCOMPARE(rows->index(1, 0).data(PagerRowsModel::DetailRole).toString(),
                 QStringLiteral("URGENT · Please call me, Person"));
        // Follows the two configured actions, through the same row model that listed the people
        // before.
        QCOMPARE(rows->index(2, 0).data(PagerRowsModel::TitleRole).toString(),
                 QStringLiteral("Notes"));
        QCOMPARE(rows->index(2, 0).data(PagerRowsModel::DetailRole).toString(),
                 QStringLiteral("Your private notes, saved on this computer"));
    }

    void urgentBadgeIsRedEvenWhenNotSelected() {
        f->model.setStage(Stage::actions(f->model.entries().first()));
        f->model.setSelected(0); // the urgent action is row 1
        // Twelve pixels from the left edge at half the row's height, a point inside the badge.
        const QPoint badgeCentre(8 + 4, PagerRowDelegate::choiceRowHeight / 2);
        const QString red = PagerStyle::dangerRed().name();
        // name() gives the colour as #rrggbb without alpha, so only the hue painted there is
        // compared.
        QCOMPARE(renderRow(1).pixelColor(badgeCentre).name(), red);
        QVERIFY(renderRow(0).pixelColor(badgeCentre).name() != red);
    }

    // A right-to-left row is mirrored: avatar at the right edge, the round buttons at the left.
    void rightToLeftRowsAreMirrored() {
        // The colour comes from the name, and row 1 is Person 2.
        const QColor avatar = Avatar::rgb(Avatar::colourFor(QStringLiteral("Person 2")));
        const int middle = PagerRowDelegate::choiceRowHeight / 2;
        const QImage ltr = renderRow(1);
        const QImage rtl = renderRow(1, Qt::RightToLeft);
        QCOMPARE(ltr.pixelColor(8 + 4, middle).name(), avatar.name());
        // The image is 400 wide and its last column is 399, so 399 - 12 = 387 mirrors column 12.
        QCOMPARE(rtl.pixelColor(399 - 8 - 4, middle).name(), avatar.name());
        QVERIFY(rtl.pixelColor(8 + 4, middle).name() != avatar.name());
        const QRect row(0, 0, 400, PagerRowDelegate::personRowHeight);
        const QRect notes =
            PagerRowDelegate::buttonRect(row, PagerRowDelegate::Button::Notes, Qt::RightToLeft);
        // In a row 400 wide this puts the button at the left edge, where the avatar is in a
        // left-to-right row.
        QVERIFY(notes.left() < 20);
    }

    void clickOnTheTwelfthRowActivatesIndexEleven() {
        QListView *l = list();
        const QModelIndex row = l->model()->index(11, 0);
        // A row further down may be outside the viewport, where a click would miss it.
        l->scrollTo(row);
        const QRect rect = l->visualRect(row);
        QVERIFY(l->viewport()->rect().contains(rect.center()));
        // Sixty pixels in is on the row itself, away from the round buttons at its right end,
        // which do something else.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          QPoint(rect.left() + 60, rect.center().y()));
        QCOMPARE(f->model.stage().kind(), Stage::Kind::Actions);
        QCOMPARE(f->model.stage().target().name(), QStringLiteral("Person 12"));
    }

    void roundButtonsOfAPersonRow() {
        QListView *l = list();
        // Measured once and used for all three clicks; it holds only while the people list is laid
        // out as it is now.
        const QRect rect = l->visualRect(l->model()->index(1, 0));
        QTest::mouseClick(
            l->viewport(), Qt::LeftButton, {},
            PagerRowDelegate::buttonRect(rect, PagerRowDelegate::Button::Message).center());
        // The message button leads to the same stage as picking the person; row 1 is entry 1, the
        // second person.
        QCOMPARE(f->model.stage(), Stage::actions(f->model.entries().at(1)));

        f->model.setStage(Stage::people());
        QCoreApplication::processEvents();                      // lay the list out again
        QTest::qWait(QApplication::doubleClickInterval() + 50); // two clicks, not a double click
        QSignalSpy notes(&f->model, &PagerModel::notesRequested);
        QTest::mouseClick(
            l->viewport(), Qt::LeftButton, {},
            PagerRowDelegate::buttonRect(rect, PagerRowDelegate::Button::Notes).center());
        QCOMPARE(notes.count(), 1);
        // The key of a person's notes is "p:" and the address. Asking for them leaves the people
        // list in place, so the next click can use the same rectangle.
        QCOMPARE(notes.at(0).at(0).toString(), QStringLiteral("p:p2@example.org"));
        QTest::qWait(QApplication::doubleClickInterval() + 50);

        QTest::mouseClick(
            l->viewport(), Qt::LeftButton, {},
            PagerRowDelegate::buttonRect(rect, PagerRowDelegate::Button::Call).center());
        // A call needs no further stage: the click hands one link to the desktop at once.
        QCOMPARE(f->desktop.opened, QStringList({"msteams:/l/call/0/0?users=p2@example.org"}));
    }

    void selectionFollowsStageAndQuery() {
        f->model.setSelected(5);
        QTest::keyClicks(find<QLineEdit>("pagerField"), "Person");
        // Row 5 of the old list may be someone else, or nothing, in the filtered one, so any
        // change of query or stage starts again at the top.
        QCOMPARE(f->model.selected(), 0);
        f->model.setSelected(3);
        f->model.setStage(Stage::actions(f->model.entries().first()));
        QCOMPARE(f->model.selected(), 0);
    }

    // The list on screen is the model's list at this moment: at 14:00 "This afternoon" leaves
    // it without any key or click.
    void timeRowsOnScreenFollowTheClock() {
        f->clock.set(QDateTime(QDate(2025, 3, 4), QTime(13, 59, 30)));
        f->model.setStage(Stage::meeting(f->model.entries().first()));
        const QAbstractItemModel *rows = list()->model();
        QCOMPARE(rows->rowCount(), 6);
        QCOMPARE(rows->index(4, 0).data(PagerRowsModel::TitleRole).toString(),
                 QStringLiteral("This afternoon"));
        // 30,001 ms after 13:59:30 is 14:00:00.001, just past the hour. The scheduler moves the
        // clock along and runs what is due.
        f->scheduler.advance(30'001);
        QCOMPARE(rows->rowCount(), 5);
        for (int row = 0; row < 5; ++row) {
            // Asked from the model now, after the change, so stale titles or times on screen would
            // show even though the number of rows is right.
            const Choice choice = f->model.meetingChoices().at(row);
            QCOMPARE(rows->index(row, 0).data(PagerRowsModel::TitleRole).toString(), choice.title);
            QCOMPARE(rows->index(row, 0).data(PagerRowsModel::DetailRole).toString(),
                     choice.detail);
        }
    }

    void selectedRowIsKeptInView() {
        QListView *l = list();
        // The last of the thirteen rows, which is out of sight until the view scrolls to it.
        f->model.setSelected(12);
        const QRect rect = l->visualRect(l->model()->index(12, 0));
        QVERIFY(l->viewport()->rect().contains(rect));
        // A long list takes the room down to the hint line instead of leaving it empty, but for
        // less than one row: it shows whole rows only.
        const QWidget *footer = find<QLabel>("footerHint");
        // The space between the list and the hint line has to be smaller than one row of a person
        // plus 24 pixels of margin.
        QVERIFY(l->geometry().bottom() + PagerRowDelegate::personRowHeight + 24 >
                footer->geometry().top());

        f->model.setStage(Stage::actions(f->model.entries().first()));
        // Three rows, the two actions and "Notes", each with 2 pixels of spacing.
        QCOMPARE(l->height(), 3 * (PagerRowDelegate::choiceRowHeight + 2)); // short lists shrink
    }

    // Every numbered row of the default actions shows in the panel, key 0 ("Notes") included.
    void everyNumberedActionRowShows() {
        // Leaves the default actions as the fixture has them: nine, which together with "Notes"
        // make the ten rows that have a number key.
        AppConfig config = PagerFixture::people(1);
        f->use(config);
        f->model.setStage(Stage::actions(f->model.entries().first()));
        QListView *l = list();
        QCOMPARE(l->model()->rowCount(), 10);
        // The list gets its new height and row positions from the event loop; measured earlier,
        // they could be those of the people list.
        QCoreApplication::processEvents();
        const QRect last = l->visualRect(l->model()->index(9, 0));
        QVERIFY2(l->viewport()->rect().contains(last), "the tenth row is cut off");
    }

    // However long the list, no row is cut at the bottom edge: each is shown whole or not at
    // all until scrolled to (the eleven default actions with "Notes", the people list).
    void noRowIsCutAtTheBottom_data() {
        QTest::addColumn<bool>("actions");
        QTest::newRow("actions with notes") << true;
        QTest::newRow("people") << false;
    }
    void noRowIsCutAtTheBottom() {
        QFETCH(bool, actions);
        AppConfig config = PagerFixture::people(30);
        // Ten actions of the user's and "Notes": eleven rows, one more than there is room for.
        config.defaultActions << PagerAction::make("Lunch?", "message", "Lunch, {firstName}?");
        f->use(config);
        if (actions)
            f->model.setStage(Stage::actions(f->model.entries().first()));
        QListView *l = list();
        // Both cases need more rows than fit, or nothing could be cut: eleven for the actions, at
        // least thirty for the people.
        QVERIFY(l->model()->rowCount() > 10);
        // Tried again until it holds, because the layout settles only after some events.
        QTRY_VERIFY2(
            [&] {
                for (int row = 0; row < l->model()->rowCount(); ++row) {
                    const QRect rect = l->visualRect(l->model()->index(row, 0));
                    // The part of the row inside the viewport. Empty means scrolled out of sight,
                    // which is fine; a height between nothing and the full row means it is cut.
                    const QRect shown = rect.intersected(l->viewport()->rect());
                    if (!shown.isEmpty() && shown.height() < rect.height())
                        return false;
                }
                return true;
            }(),
            "a row is cut at the bottom edge");
    }

    // The header's title is read whole, with its name, however it is cut on screen.
    void headerIsNamedForScreenReaders() {
        f->model.setStage(Stage::actions(f->model.entries().first()));
        // Set from the person's name, and the list's own name repeats it, so the target is known
        // from either widget.
        QCOMPARE(find<ElidedLabel>("headerTitle")->accessibleName(), QStringLiteral("Person 1"));
        QCOMPARE(list()->accessibleName(), QStringLiteral("What to do for Person 1"));
    }

    void longNamesEndInAnEllipsisInTheHeader() {
        AppConfig config = PagerFixture::people(1);
        config.contacts[0].name = QStringLiteral("Maximiliane ") + QString(200'000, u'W');
        f->use(config);
        f->model.setStage(Stage::actions(f->model.entries().first()));
        const auto *title = find<ElidedLabel>("headerTitle");
        // text() keeps the whole name of some 200,000 letters; only shownText() is shortened.
        QCOMPARE(title->text(), config.contacts[0].name);
        const QString shown = title->shownText();
        QVERIFY(shown.startsWith(u"Maximiliane W"));
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // Measured with the label's own font: the cut text, its ellipsis included, has to fit the
        // label's width.
        QVERIFY(title->fontMetrics().horizontalAdvance(shown) <= title->width());
    }

    void avatarColours_data() {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<int>("colour");
        QTest::newRow("abc") << "abc" << int(Avatar::Colour::Red);
        QTest::newRow("empty") << "" << int(Avatar::Colour::Blue);
        // Counts the whole code point, not its UTF-16 halves: 0x1F600 % 65536 is 0xF600, a
        // multiple of 8, so colour 0. The first half alone, 0xD83D, would give 5.
        QTest::newRow("beyond the BMP") << QString::fromUtf8("😀") << int((0x1F600 % 65536) % 8);
    }
    void avatarColours() {
        QFETCH(QString, seed);
        QFETCH(int, colour);
        QCOMPARE(int(Avatar::colourFor(seed)), colour);
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because a Q_OBJECT class defined in a .cpp file has its generated code compiled there.
QTEST_MAIN(TestPagerView)
#include "tst_PagerView.moc"
