/*
 * Drives the pager model through a fixture whose clock, scheduler, notes and desktop the tests set
 * or read. A test that needs the model builds its own fixture, loads a config with use(), moves
 * between stages by picks, keys or direct calls, and then checks rows, highlight, signals or the
 * links that were opened. Advancing the scheduler moves the clock as well and runs what falls due,
 * which is how a new minute reaches the rows. The only state the tests share is the default
 * locale, set once before the first of them.
 */
#include "PagerFixture.h"
#include "core/pager/ActionType.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

// The rows the pager model publishes: the highlight rules it owns, rows that follow the clock,
// and previews that say what a pick sends.
namespace {

const QTimeZone kBerlin("Europe/Berlin");

// The zone is given explicitly, so the expected times in meeting links do not depend on the zone
// of the machine that runs the tests.
QDateTime at(int hour, int minute, int second = 0) {
    return QDateTime(QDate(2025, 3, 4), QTime(hour, minute, second), kBerlin);
}

ContactGroup group(const QString &name, const QStringList &members,
                   const std::optional<QString> &sendMode = std::nullopt) {
    ContactGroup g;
    g.name = name;
    g.members = members;
    g.sendMode = sendMode;
    return g;
}

// The data tests count on the order and the addresses here. Actions are picked by index (0 is
// "Hi", 1 is "Hurry"), and "none" is the address text of the contact without a usable one. It is
// also a member of "Each", so sending to that group has three members but only two messages.
AppConfig config() {
    AppConfig cfg = PagerFixture::people(3);
    cfg.myName = QStringLiteral("Zoe");
    cfg.contacts.append(Contact(QStringLiteral("No Address"), QStringLiteral("none")));
    cfg.groups = {
        group(QStringLiteral("Chat"), {"p1@example.org", "p2@example.org"}),
        group(QStringLiteral("Each"), {"none", "p2@example.org", "p3@example.org"},
              QStringLiteral("individual")),
    };
    cfg.defaultActions = {
        PagerAction::make("Hi", "message", "Hi {firstName}, {name} here? {me}"),
        PagerAction::make("Hurry", "urgent", "Come now, {firstName}"),
        PagerAction::make("Meet", "meeting"),
    };
    return cfg;
}

// The message each chat link opened so far carries, decoded.
QStringList sentMessages(const RecordingDesktop &desktop) {
    // Links are percent-encoded, so the value is fully decoded before it is compared with plain
    // text. The order is the order of opening, which the tests of individual sending rely on.
    QStringList result;
    for (const QString &link : desktop.opened)
        result.append(QUrlQuery(QUrl(link).query())
                          .queryItemValue(QStringLiteral("message"), QUrl::FullyDecoded));
    return result;
}

QStringList titles(const QList<Choice> &choices) {
    QStringList result;
    for (const Choice &c : choices)
        result.append(c.title);
    return result;
}

} // namespace

class TestPagerRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Day names and time formats come from the default locale, so it is fixed here before any row
    // or preview text is made.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    void actionTypes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("call") << "call" << int(ActionType::Call);
        QTest::newRow("video") << "video" << int(ActionType::Video);
        QTest::newRow("chat") << "chat" << int(ActionType::Chat);
        QTest::newRow("custom") << "custom" << int(ActionType::Custom);
        QTest::newRow("meeting") << "meeting" << int(ActionType::Meeting);
        QTest::newRow("task") << "task" << int(ActionType::Task);
        QTest::newRow("note") << "note" << int(ActionType::Note);
        QTest::newRow("urgent") << "urgent" << int(ActionType::Urgent);
        QTest::newRow("high") << "high" << int(ActionType::High);
        QTest::newRow("message") << "message" << int(ActionType::Message);
        // From here on the texts match no type exactly. Unknown text falls back to Message instead
        // of failing, so "Call" and "call " are plain messages, not calls.
        QTest::newRow("compared exactly") << "Call" << int(ActionType::Message);
        QTest::newRow("not trimmed") << "call " << int(ActionType::Message);
        QTest::newRow("empty") << "" << int(ActionType::Message);
    }
    void actionTypes() {
        QFETCH(QString, text);
        QFETCH(int, type);
        QCOMPARE(int(actionType(text)), type);
    }

    // The model alone puts the highlight back on the first row for a new stage or search; no
    // view is needed for it.
    void newStageOrSearchStartsOnTheFirstRow_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("search typed") << 0;
        QTest::newRow("actions") << 1;
        QTest::newRow("compose") << 2;
        QTest::newRow("back to people") << 3;
    }
    void newStageOrSearchStartsOnTheFirstRow() {
        QFETCH(int, change);
        PagerFixture f;
        f.use(config());
        const Target first = f.model.entries().first();
        // Going back needs a stage to leave, so it is entered before the highlight is moved.
        // Entered later, it would put the highlight on row 0 itself and the check of back() would
        // prove nothing.
        if (change == 3)
            f.model.setStage(Stage::actions(first));
        f.model.setSelected(2);
        switch (change) {
        case 0:
            f.model.setQuery(QStringLiteral("Person"));
            break;
        case 1:
            f.model.setStage(Stage::actions(first));
            break;
        case 2:
            f.model.setStage(Stage::compose(first, PagerAction::make("T", "custom")));
            break;
        case 3:
            f.model.back();
            break;
        }
        QCOMPARE(f.model.selected(), 0);
        // Row 2 again, because the change above has just left the highlight on 0, where a wrong
        // reset by setInput() could not be seen.
        f.model.setSelected(2);
        f.model.setInput(QStringLiteral("typed")); // typing a message keeps the highlight
        QCOMPARE(f.model.selected(), 2);
    }

    // Page keys move within the list and stop at its ends; Home and End belong to the text on
    // the stages where something is typed.
    void pageKeys_data() {
        QTest::addColumn<int>("stage"); // 0 people (14 rows), 1 meeting (6 rows)
        QTest::addColumn<qint64>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<qint64>("to");
        // A page is eight rows: 0 goes to 8, 12 goes back to 4, and 9 + 8 = 17 is cut to 13, the
        // last of 14 rows. The ll suffix is needed because a value must have exactly its column's
        // type, here qint64.
        QTest::newRow("page down") << 0 << 0ll << int(KeyPress::PageDown) << true << 8ll;
        QTest::newRow("page down stops at the end")
            << 0 << 9ll << int(KeyPress::PageDown) << true << 13ll;
        QTest::newRow("page up") << 0 << 12ll << int(KeyPress::PageUp) << true << 4ll;
        QTest::newRow("page up stops at the start")
            << 0 << 3ll << int(KeyPress::PageUp) << true << 0ll;
        // A highlight beyond the list, 40 of 14 rows, must still end on a real row after a page
        // key, so the result is clamped and not merely moved by eight.
        QTest::newRow("page down from a stray highlight")
            << 0 << 40ll << int(KeyPress::PageDown) << true << 13ll;
        QTest::newRow("end") << 0 << 2ll << int(KeyPress::End) << true << 13ll;
        QTest::newRow("home") << 0 << 7ll << int(KeyPress::Home) << true << 0ll;
        QTest::newRow("page down on the time rows")
            << 1 << 1ll << int(KeyPress::PageDown) << true << 5ll;
        // Not consumed means that the key is left for the text field, so the highlight must stay
        // where it was as well.
        QTest::newRow("home in the subject field")
            << 1 << 3ll << int(KeyPress::Home) << false << 3ll;
        QTest::newRow("end in the subject field") << 1 << 3ll << int(KeyPress::End) << false << 3ll;
    }
    void pageKeys() {
        QFETCH(int, stage);
        QFETCH(qint64, from);
        QFETCH(int, key);
        QFETCH(bool, consumed);
        QFETCH(qint64, to);
        PagerFixture f;
        f.use(PagerFixture::people(14));
        if (stage == 1)
            f.model.setStage(Stage::meeting(f.model.entries().first()));
        f.model.setSelected(from);
        // Both results matter: a key can be consumed without moving anything, and a key that is
        // not consumed must not move the highlight.
        QCOMPARE(f.model.handleKey(KeyPress{quint16(key), 0, QString()}), consumed);
        QCOMPARE(f.model.selected(), to);
    }

    void rowsAreAnnouncedForEveryChangeThatMovesThem() {
        PagerFixture f;
        f.use(config());
        // Created after use(), so that loading the config is not counted. The search and the stage
        // make the two announcements expected below; typing input and moving the highlight make
        // none.
        QSignalSpy rows(&f.model, &PagerModel::rowsChanged);
        f.model.setQuery(QStringLiteral("Person"));
        f.model.setStage(Stage::actions(f.model.entries().first()));
        f.model.setInput(QStringLiteral("x"));
        f.model.setSelected(1);
        QCOMPARE(rows.size(), 2);
        // The reset undoes both a stage and a search, which could easily be announced twice.
        f.model.reset();
        QCOMPARE(rows.size(), 3); // one announcement for the whole reset
    }

    // The rows are made once per change, not once per reader: the keys, the row count and a
    // pick read the list the search made (the same buffer), until something they are made of
    // changes. The old list is held here, so that a new one cannot take its place in memory.
    void rowsAreMadeOncePerChange() {
        PagerFixture f;
        f.clock.set(at(9, 0, 10));
        f.use(config());
        f.model.setQuery(QStringLiteral("Person"));
        // A copy of a QList shares its buffer until one side is changed, so equal constData()
        // pointers below mean that the model still holds the very same list.
        const QList<Target> found = f.model.rows().targets;
        QCOMPARE(found.size(), 3);
        for (const quint16 key : {KeyPress::Down, KeyPress::Down, KeyPress::Up, KeyPress::End})
            QVERIFY(f.model.handleKey(KeyPress{key, 0, QString()}));
        QCOMPARE(f.model.rowCount(), 3);
        QCOMPARE(f.model.rows().targets.constData(), found.constData());

        // A note written meanwhile is searched as soon as the rows are read again.
        f.model.setQuery(QStringLiteral("pelican"));
        // Reading the count here makes the empty result the current one. The note set next must
        // therefore discard rows already made, without the query being typed again.
        QCOMPARE(f.model.rowCount(), 0);
        f.notes.set(QStringLiteral("p:p2@example.org"), QStringLiteral("Keeps a pelican"));
        QCOMPARE(f.model.rowCount(), 1);
        QCOMPARE(f.model.rows().targets.value(0).name(), QStringLiteral("Person 2"));

        // Times are made once for the minute they are shown in, and again after it.
        f.model.activate(0);
        f.model.setStage(Stage::meeting(f.model.stage().target()));
        const QList<Choice> times = f.model.rows().choices;
        // From 9:00:10 to 9:00:50 the minute is the same, so the key press must not make the times
        // anew.
        f.clock.set(at(9, 0, 50));
        QVERIFY(f.model.handleKey(KeyPress{KeyPress::Down, 0, QString()}));
        QCOMPARE(f.model.rows().choices.constData(), times.constData());
        f.scheduler.advance(10'001); // 9:01:00.001
        QVERIFY(f.model.rows().choices.constData() != times.constData());
    }

    // Picked at 13:58, the list is shown and watched while the clock moves on: every time the
    // rows change they are announced, and the highlighted row is the one Return sends.
    void timeRowsFollowTheClockWhileShown() {
        PagerFixture f;
        f.clock.set(at(13, 58, 10));
        f.use(config());
        // At 13:58 the list has six rows, with "This afternoon" at index 4 and "Next working day"
        // at index 5.
        f.model.setStage(Stage::meeting(Target::person(f.model.cfg().contacts.first())));
        QSignalSpy rows(&f.model, &PagerModel::rowsChanged);
        f.model.setSelected(4);
        QCOMPARE(f.model.meetingChoices().at(4).title, QStringLiteral("This afternoon"));
        const QString nowDetail = f.model.meetingChoices().at(0).detail;

        f.scheduler.advance(45'000); // 13:58:55: nothing on the list moved
        QCOMPARE(rows.size(), 0);
        // Two minutes begin in this step, 13:59 and 14:00, yet one announcement is expected: a new
        // minute that leaves the rows as they were stays silent.
        f.scheduler.advance(65'001); // 14:00:00.001: "This afternoon" is gone, times moved
        QCOMPARE(rows.size(), 1);
        QVERIFY(f.clock.now() > at(14, 0));
        QVERIFY(f.clock.now() < at(14, 0, 1));
        QCOMPARE(titles(f.model.meetingChoices()),
                 QStringList(
                     {"Now", "In 15 minutes", "In 30 minutes", "In 1 hour", "Next working day"}));
        QVERIFY(f.model.meetingChoices().at(0).detail != nowDetail);
        // The highlighted row itself has gone, so the index stays and now means the row that moved
        // up from 5 to 4.
        QCOMPARE(f.model.selected(), 4); // now "Next working day", as drawn

        // A highlight on a row that stays follows that row.
        f.model.setSelected(1);
        // The clock is now at 14:05:00.001. "In 15 minutes" would be 14:20:00.001 to the letter,
        // but the link below is expected to carry 14:25:00, so the start is a later, round time
        // and not the bare sum.
        f.scheduler.advance(5 * 60'000);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(f.model.selected(), 1);
        QVERIFY(f.model.handleKey(KeyPress{KeyPress::Return, 0, QString()}));
        QVERIFY(f.desktop.opened.value(0).contains(u"startTime=03/04/2025%2014:25:00"));
    }

    void clockWatchEndsWithTheStageOrThePager() {
        PagerFixture f;
        f.use(config());
        QSignalSpy rows(&f.model, &PagerModel::rowsChanged);
        // Opening the stage and the two steps back make the three announcements. After that no
        // time is shown, so days may pass without another one.
        f.model.setStage(Stage::task(Target::person(f.model.cfg().contacts.first())));
        f.model.back();
        f.model.back();
        QCOMPARE(rows.size(), 3);
        f.scheduler.advance(3 * 24 * 3600'000ll);
        QCOMPARE(rows.size(), 3);
        // Silence alone is not enough: a timer that kept waking up without announcing anything
        // would still be pending here.
        QCOMPARE(f.scheduler.pending(), 0);

        // Closing from a time stage (the pager went away) ends the watch too.
        f.model.setStage(Stage::meeting(Target::person(f.model.cfg().contacts.first())));
        // Picking the first time row opens the meeting link and closes the pager. The fourth
        // announcement came from entering the stage, so neither the pick nor the days after it may
        // add one.
        f.model.activate(0);
        QCOMPARE(f.desktop.opened.size(), 1);
        f.scheduler.advance(3 * 24 * 3600'000ll);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(f.scheduler.pending(), 0);
    }

    // The preview is made by the steps of the pick: the same filling, the same chats.
    void previewIsWhatThePickSends_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QStringList>("sent");
        // The expected texts are the templates of config() filled in: {firstName} gives "Person",
        // {name} gives "Person 2" and {me} gives "Zoe".
        QTest::newRow("person") << "Person 2" << 0 << "Hi Person, Person 2 here? Zoe"
                                << QStringList{"Hi Person, Person 2 here? Zoe"};
        // Preview and message differ on purpose in their prefix only; the filled template after it
        // is the same.
        QTest::newRow("urgent person")
            << "Person 1" << 1 << "URGENT · Come now, Person"
            << QStringList{QStringLiteral("\U0001F534 URGENT: Come now, Person")};
        // A group chat is one message, filled with the group's own name for both {firstName} and
        // {name}.
        QTest::newRow("group chat")
            << "Chat" << 0 << "Hi Chat, Chat here? Zoe" << QStringList{"Hi Chat, Chat here? Zoe"};
        // The preview shows the first message that will really go out. The member "none" comes
        // first in the group but gets nothing, so the text is that of Person 2.
        QTest::newRow("each person their own")
            << "Each" << 0 << "To each: Hi Person, Person 2 here? Zoe"
            << QStringList{"Hi Person, Person 2 here? Zoe", "Hi Person, Person 3 here? Zoe"};
    }
    void previewIsWhatThePickSends() {
        QFETCH(QString, target);
        QFETCH(int, action);
        QFETCH(QString, preview);
        QFETCH(QStringList, sent);
        PagerFixture f;
        f.use(config());
        f.model.setQuery(target);
        f.model.activate(0);
        const Target t = f.model.stage().target();
        // Guards the search above: if another row came first, the comparisons below would speak of
        // the wrong target.
        QCOMPARE(t.name(), target);
        // The same index is used for the list and for activate() below, so the rows of the actions
        // stage must be in the order actions() returns.
        const PagerAction a = f.model.actions(t).at(action);
        QCOMPARE(f.model.preview(a, t), std::optional<QString>(preview));
        f.model.activate(action);
        // Messages to separate people are spread over time, so the rest of them leave only when
        // the scheduler runs.
        f.scheduler.runAll();
        QCOMPARE(sentMessages(f.desktop), sent);
    }

    void previewsWithTheTimeFollowTheClock() {
        PagerFixture f;
        f.clock.set(QDateTime(QDate(2025, 3, 4), QTime(9, 0, 30)));
        AppConfig cfg = config();
        cfg.defaultActions = {PagerAction::make("Late", "message", "Late, at {time}")};
        f.use(cfg);
        f.model.activate(0);
        const Target t = f.model.stage().target();
        const PagerAction late = f.model.actions(t).first();
        // Created once the actions stage is open, so the single announcement below can only come
        // from the clock: 9:00:30 plus 30.001 seconds is just past 9:01.
        QSignalSpy rows(&f.model, &PagerModel::rowsChanged);
        QCOMPARE(f.model.preview(late, t), std::optional<QString>("Late, at 09:00"));
        f.scheduler.advance(30'001);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(f.model.preview(late, t), std::optional<QString>("Late, at 09:01"));
    }

    void noPreviewForActionsThatSendNoTemplate() {
        PagerFixture f;
        f.use(config());
        const Target t = f.model.entries().first();
        // Each action is given a template text, so the missing preview follows from the type and
        // not from an empty text. nullopt also differs from a preview that is an empty string.
        for (const char *type : {"call", "video", "chat", "custom", "meeting", "task", "note"})
            QCOMPARE(f.model.preview(PagerAction::make("x", type, "text"), t), std::nullopt);
    }

    void quickButtonsOfARow() {
        PagerFixture f;
        f.use(config());
        const Target second = f.model.entries().at(1);
        QSignalSpy notes(&f.model, &PagerModel::notesRequested);
        // The second row is used while the highlight is elsewhere: these calls act on the target
        // they are given, not on the highlighted row.
        f.model.openNotes(second);
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.at(0).at(0).toString(), QStringLiteral("p:p2@example.org"));
        f.model.call(second);
        QCOMPARE(f.desktop.opened, QStringList({"msteams:/l/call/0/0?users=p2@example.org"}));
        // Moved off row 0 first, so that the check after showActions() sees a real reset.
        f.model.setSelected(3);
        f.model.showActions(second);
        QCOMPARE(f.model.stage(), Stage::actions(second));
        QCOMPARE(f.model.selected(), 0);
    }

    void individualSendingShowsItsProgress() {
        PagerFixture f;
        f.use(config());
        QSignalSpy progress(&f.model, &PagerModel::sendingProgress);
        f.model.setQuery(QStringLiteral("Each"));
        f.model.activate(0);
        f.model.activate(0);
        // The first message leaves at once, during the pick. The total is 2 although the group has
        // three members, because the one without an address is not counted.
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.at(0), QVariantList({"Each", 1, 2}));
        f.scheduler.runAll();
        QCOMPARE(progress.size(), 2);
        QCOMPARE(progress.at(1), QVariantList({"Each", 2, 2}));
    }
};

// Provides main() with a QCoreApplication, so no display is needed. The include below it is
// required because a class with Q_OBJECT is defined in a .cpp.
QTEST_GUILESS_MAIN(TestPagerRows)
#include "tst_PagerRows.moc"
