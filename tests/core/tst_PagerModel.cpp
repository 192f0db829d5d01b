/*
 * Tests the pager's model, which leads from a list of people and groups through their actions to a
 * message, meeting or task, and finally to opened links. The Pager fixture surrounds a real model
 * with a fake clock, scheduler and desktop, and collects the model's requests as texts in order.
 * Most tests feed it keys or calls, then compare stage, highlight and texts with the expected
 * ones, and the opened links character by character. Whatever happens after a delay takes place
 * when the test runs the scheduler.
 */
#include "core/config/ConfigStore.h"
#include "core/notes/NotesStore.h"
#include "core/pager/PagerModel.h"
#include "core/storage/UserDefaults.h"
#include "core/teams/Teams.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/ManualScheduler.h"
#include "platform/fake/RecordingDesktop.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// A fixed zone keeps dates and clock times in the expected links the same on every machine.
const QTimeZone kBerlin("Europe/Berlin");
// Tuesday 4 March 2025, 10:02: six meeting rows.
const QDateTime kStart(QDate(2025, 3, 4), QTime(10, 2), kBerlin);
// The start of a chat link under the default link scheme; addresses, topic and message follow it,
// already percent-encoded in the expectations.
const QString kChat = QStringLiteral("msteams:/l/chat/0/0?users=");

// Has both a title and a department: the subtitle shows the title, while the search has to find
// either.
Contact ann() {
    return Contact(QStringLiteral("Ann Archer"), QStringLiteral("ann@x.com"),
                   QStringLiteral("Engineer"), QStringLiteral("Platform"));
}
Contact bob() {
    return Contact(QStringLiteral("Bob Baker"), QStringLiteral("Bob@X.com"), std::nullopt,
                   QStringLiteral("Sales"));
}
Contact cat() {
    return Contact(QStringLiteral("Cat Cole"), QStringLiteral("cat@x.com"));
}
// No usable address.
Contact kim() {
    return Contact(QStringLiteral("Kim Knox"), QStringLiteral("kim.x.com"),
                   QStringLiteral("Intern"));
}

// Without a send mode the members are addressed together in one group chat; with "individual" a
// message opens one chat per person.
ContactGroup group(const QString &name, const QStringList &members,
                   const std::optional<QString> &sendMode = std::nullopt) {
    ContactGroup g;
    g.name = name;
    g.members = members;
    g.sendMode = sendMode;
    return g;
}

// Ten reachable people, Kim, and a few groups: twelve and more rows on the people stage.
AppConfig config() {
    // The order is part of many expectations. People come first, Ann to Kim and René as rows 1 to
    // 12, then the five groups as rows 13 to 17, so Jon is the tenth row and the last index is 16.
    // A contact or group added in the middle shifts digits and wrapped highlights in the tables
    // below.
    AppConfig cfg;
    cfg.contacts = {ann(), bob(), cat()};
    for (const char *name :
         {"Dan Dean", "Eve East", "Fay Ford", "Gus Gray", "Hal Hill", "Ivy Ince", "Jon Judd"}) {
        const QString n = QString::fromLatin1(name);
        cfg.contacts.append(Contact(n, n.section(u' ', 0, 0).toLower() + QStringLiteral("@x.com")));
    }
    cfg.contacts.append(kim());
    cfg.contacts.append(Contact(QStringLiteral("Ren\u00E9 Roux"), QStringLiteral("rr@x.com")));
    cfg.groups = {
        group(QStringLiteral("Team"), {"ann@x.com", "bob@x.com"}),
        group(QStringLiteral("Ops"), {"ann@x.com", "bob@x.com", "cat@x.com"},
              QStringLiteral("individual")),
        group(QStringLiteral("Trio"), {"ann@x.com", "kim.x.com", "bob@x.com"}),
        group(QStringLiteral("Solo"), {"kim.x.com", "ann@x.com", "nobody@x.com"}),
        group(QStringLiteral("Ghosts"), {"kim.x.com"}),
    };
    return cfg;
}

// Turns one word of a script into a key press. A named key gets its code and no text; anything
// else gets an unknown code and its characters as text, with at most one modifier in front:
// "Cmd+1" becomes the text "1" with Command. Named keys are looked up as a whole word, so a
// modifier cannot be put before them.
KeyPress key(const QString &token) {
    static const QMap<QString, quint16> named{
        {"Return", KeyPress::Return}, {"Enter", KeyPress::KeypadEnter}, {"Esc", KeyPress::Escape},
        {"Del", KeyPress::Delete},    {"Down", KeyPress::Down},         {"Up", KeyPress::Up},
    };
    static const QMap<QString, quint32> modifiers{
        {"Cmd", KeyPress::Command}, {"Ctrl", KeyPress::Control},   {"Opt", KeyPress::Option},
        {"Shift", KeyPress::Shift}, {"Pad", KeyPress::NumericPad},
    };
    if (named.contains(token))
        return KeyPress{named[token], 0, QString()};
    KeyPress k{KeyPress::Unknown, 0, token.section(u'+', -1)};
    if (token.contains(u'+'))
        k.modifiers = modifiers.value(token.section(u'+', 0, 0));
    return k;
}

// Gives a stage as a short text, so that a data row can name it and a failed comparison prints
// something readable. For compose the action's label is included, because the same target can be
// composed for through different actions.
QString describe(const Stage &s) {
    switch (s.kind()) {
    case Stage::Kind::People:
        return QStringLiteral("people");
    case Stage::Kind::Actions:
        return QStringLiteral("actions:") + s.target().name();
    case Stage::Kind::Compose:
        return QStringLiteral("compose:") + s.target().name() + u':' + s.action().label;
    case Stage::Kind::Meeting:
        return QStringLiteral("meeting:") + s.target().name();
    case Stage::Kind::Task:
        return QStringLiteral("task:") + s.target().name();
    }
    // Reached by none of the listed kinds. Leaving out a default label lets the compiler point at
    // a kind that was added but not handled above.
    return {};
}

QStringList labels(const QList<PagerAction> &actions) {
    QStringList result;
    for (const PagerAction &a : actions)
        result.append(a.label);
    return result;
}

// The model with everything around it faked and recorded.
struct Pager {
    // Members are initialised in the order they are declared, and that order matters: the folder
    // before the paths made from it, the clock before the scheduler and the desktop, and those
    // before Teams. The model comes after the objects it is given and is therefore destroyed
    // before them.
    QTemporaryDir dir;
    FixedClock clock{kStart};
    ManualScheduler scheduler{&clock};
    RecordingDesktop desktop{&clock};
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    Teams teams{desktop,
                defaults,
                clock,
                scheduler,
                Teams::linuxAppIds(),
                QStringLiteral("teams.microsoft.com")};
    ProgramFolder folder{dir.filePath(QStringLiteral("Hailstand"))};
    ConfigStore store{folder, clock};
    NotesStore notes{folder, clock};
    // Held by pointer so that a test can destroy the model early while the desktop and the
    // scheduler live on.
    std::unique_ptr<PagerModel> model;
    QStringList events; // close, alert and notes requests, in order

    // The configuration goes straight to the model and is not written to the store, so the store
    // has no settings file until a test saves one. That matters for reset(), which reads from the
    // store.
    explicit Pager(const AppConfig &cfg = config()) {
        // A Teams window in front is the starting point because automatic Return presses depend on
        // it; tests of other situations change it afterwards.
        desktop.frontmost = QStringLiteral("teams-for-linux");
        model = std::make_unique<PagerModel>(cfg, store, notes, teams, clock, scheduler);
        // These connections have no context object and capture this. They end when the model is
        // destroyed, and the model belongs to this fixture.
        QObject::connect(model.get(), &PagerModel::closeRequested,
                         [this] { events.append(QStringLiteral("close")); });
        QObject::connect(model.get(), &PagerModel::alertRequested,
                         [this](const QString &message, const QString &info) {
                             events.append(QStringLiteral("alert:") + message + u'|' + info);
                         });
        QObject::connect(model.get(), &PagerModel::notesRequested,
                         [this](const QString &k, const QString &title, const QString &sub) {
                             events.append(QStringLiteral("notes:") + k + u'|' + title + u'|' +
                                           sub);
                         });
    }

    // Keys and edits, separated by spaces: "q=text" and "i=text" edit the query and the input
    // as the text field does ("_" for a space); anything else is a key. Answers T or F per key.
    QString play(const QString &script) {
        QString consumed;
        for (const QString &token : script.split(u' ', Qt::SkipEmptyParts)) {
            // Worked out for every token but used for edits alone. A space has to be written as
            // "_" because spaces separate the tokens, and "i=" with nothing after it empties the
            // input.
            const QString text = token.mid(2).replace(u'_', u' ');
            if (token.startsWith(u"q="))
                model->setQuery(text);
            else if (token.startsWith(u"i="))
                model->setInput(text);
            else
                consumed += model->handleKey(key(token)) ? u'T' : u'F';
        }
        return consumed;
    }

    // Searches the rows visible at the moment, so a query set earlier can hide a target. A missing
    // name ends the whole test program, since no sensible target could be returned.
    Target find(const QString &name) const {
        for (const Target &t : model->entries()) {
            if (t.name() == name)
                return t;
        }
        qFatal("no such target");
    }

    // Milliseconds since the start of the test's clock, which turns recorded times into small
    // numbers to compare.
    qint64 ms(const QDateTime &t) const { return kStart.msecsTo(t); }
};

} // namespace

class TestPagerModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Day and month names in task messages, such as "Wednesday 5 Mar", would otherwise follow the
    // language of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // A row gives the script, one T or F per key, and then the whole visible state: stage,
    // highlight, input and query, followed by how often closing was asked for and how many links
    // were opened. Highlights count from 0 whereas digit keys count from 1. The numbers are
    // written with ll because QTest requires the type of a value to match its column, here qint64.
    void keysWalkTheStages_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("consumed");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<qint64>("selected");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("closes");
        QTest::addColumn<int>("links");
        // Hides the function ann() within this table; it is the stage text that most rows expect.
        const QString ann = QStringLiteral("actions:Ann Archer");
        // people
        QTest::newRow("people: Esc closes") << "Esc"
                                            << "T"
                                            << "people" << 0ll << ""
                                            << "" << 1 << 0;
        QTest::newRow("people: Del on empty search") << "Del"
                                                     << "T"
                                                     << "people" << 0ll << ""
                                                     << "" << 0 << 0;
        QTest::newRow("people: Del with search goes to the field") << "q=ann Del"
                                                                   << "F"
                                                                   << "people" << 0ll << ""
                                                                   << "ann" << 0 << 0;
        QTest::newRow("people: letters go to the field") << "a"
                                                         << "F"
                                                         << "people" << 0ll << ""
                                                         << "" << 0 << 0;
        QTest::newRow("people: 1 is the first row") << "1"
                                                    << "T" << ann << 0ll << ""
                                                    << "" << 0 << 0;
        // With the full list the digit 0 stands for the tenth row, index 9, which is Jon.
        QTest::newRow("people: 0 is the tenth row") << "0"
                                                    << "T"
                                                    << "actions:Jon Judd" << 0ll << ""
                                                    << "" << 0 << 0;
        QTest::newRow("people: 9 is the ninth row") << "9"
                                                    << "T"
                                                    << "actions:Ivy Ince" << 0ll << ""
                                                    << "" << 0 << 0;
        QTest::newRow("people: Shift does not stop a digit") << "Shift+1"
                                                             << "T" << ann << 0ll << ""
                                                             << "" << 0 << 0;
        QTest::newRow("people: keypad digit") << "Pad+2"
                                              << "T"
                                              << "actions:Bob Baker" << 0ll << ""
                                              << "" << 0 << 0;
        QTest::newRow("people: Command-1 is not consumed") << "Cmd+1"
                                                           << "F"
                                                           << "people" << 0ll << ""
                                                           << "" << 0 << 0;
        QTest::newRow("people: Control-1 is not consumed") << "Ctrl+1"
                                                           << "F"
                                                           << "people" << 0ll << ""
                                                           << "" << 0 << 0;
        QTest::newRow("people: Option-1 is not consumed") << "Opt+1"
                                                          << "F"
                                                          << "people" << 0ll << ""
                                                          << "" << 0 << 0;
        // The search ignores the spaces around "bob", but the query itself must come back exactly
        // as typed after the pick.
        QTest::newRow("people: pick keeps a padded search") << "q=_bob_ 1"
                                                            << "T"
                                                            << "actions:Bob Baker" << 0ll << ""
                                                            << " bob " << 0 << 0;
        // One row matches, so 2 points at nothing. The key is still consumed, otherwise the digit
        // would end up in the search text.
        QTest::newRow("people: digit beyond the rows is consumed") << "q=team 2"
                                                                   << "T"
                                                                   << "people" << 0ll << ""
                                                                   << "team" << 0 << 0;
        QTest::newRow("people: Return with no match") << "q=zzz Return"
                                                      << "T"
                                                      << "people" << 0ll << ""
                                                      << "zzz" << 0 << 0;
        QTest::newRow("people: arrows with no rows") << "q=zzz Down Up"
                                                     << "TT"
                                                     << "people" << 0ll << ""
                                                     << "zzz" << 0 << 0;
        QTest::newRow("people: Return picks the highlight") << "Down Down Return"
                                                            << "TTT"
                                                            << "actions:Cat Cole" << 0ll << ""
                                                            << "" << 0 << 0;
        QTest::newRow("people: keypad Enter picks") << "Enter"
                                                    << "T" << ann << 0ll << ""
                                                    << "" << 0 << 0;
        // One step up from index 0 gives 16, the last of the 17 rows.
        QTest::newRow("people: Up on the first row wraps") << "Up"
                                                           << "T"
                                                           << "people" << 16ll << ""
                                                           << "" << 0 << 0;
        QTest::newRow("people: Down on the last row wraps") << "Up Down"
                                                            << "TT"
                                                            << "people" << 0ll << ""
                                                            << "" << 0 << 0;
        // actions
        QTest::newRow("actions: Esc keeps the search") << "q=ann 1 Esc"
                                                       << "TT"
                                                       << "people" << 0ll << ""
                                                       << "ann" << 0 << 0;
        // Stepping back also puts the highlight on the first row, although Down had moved it
        // before.
        QTest::newRow("actions: Del on empty input steps back") << "q=ann 1 Down Del"
                                                                << "TTT"
                                                                << "people" << 0ll << ""
                                                                << "ann" << 0 << 0;
        QTest::newRow("actions: Del with input goes to the field") << "1 i=x Del"
                                                                   << "TF" << ann << 0ll << "x"
                                                                   << "" << 0 << 0;
        // A person has ten default actions, so wrapping upwards lands on index 9, where Notes
        // stands.
        QTest::newRow("actions: Up wraps to Notes") << "1 Up"
                                                    << "TT" << ann << 9ll << ""
                                                    << "" << 0 << 0;
        QTest::newRow("actions: letters go to the field") << "1 a"
                                                          << "TF" << ann << 0ll << ""
                                                          << "" << 0 << 0;
        QTest::newRow("actions: Command-2 is not consumed") << "1 Cmd+2"
                                                            << "TF" << ann << 0ll << ""
                                                            << "" << 0 << 0;
        QTest::newRow("actions: call closes") << "1 1"
                                              << "TT" << ann << 0ll << ""
                                              << "" << 1 << 1;
        QTest::newRow("actions: template closes") << "1 2"
                                                  << "TT" << ann << 0ll << ""
                                                  << "" << 1 << 1;
        QTest::newRow("actions: chat closes") << "1 9"
                                              << "TT" << ann << 0ll << ""
                                              << "" << 1 << 1;
        QTest::newRow("actions: Notes closes") << "1 0"
                                               << "TT" << ann << 0ll << ""
                                               << "" << 1 << 0;
        // Three steps down highlight index 3, the fourth action. The stage it opens has no list,
        // yet its highlight must be back at 0 and not left at 3.
        QTest::newRow("actions: custom starts a list-less stage on the first row")
            << "1 Down Down Down Return"
            << "TTTTT"
            << "compose:Ann Archer:Type a message" << 0ll << ""
            << "" << 0 << 0;
        // Down moves the highlight to 1 before 5 is pressed, which shows that the new stage starts
        // at 0. Its input is filled with a default subject.
        QTest::newRow("actions: meeting") << "1 Down 5"
                                          << "TTT"
                                          << "meeting:Ann Archer" << 0ll << "Quick meeting"
                                          << "" << 0 << 0;
        QTest::newRow("actions: task") << "1 Down 8"
                                       << "TTT"
                                       << "task:Ann Archer" << 0ll << ""
                                       << "" << 0 << 0;
        // A group loses the task action, leaving nine rows. The key 0 then picks nothing but is
        // consumed, and chat moves up from the ninth place to the eighth, as the next row shows.
        QTest::newRow("actions: group has no task, 0 is beyond its nine rows")
            << "q=team 1 0"
            << "TT"
            << "actions:Team" << 0ll << ""
            << "team" << 0 << 0;
        QTest::newRow("actions: group chat is eighth") << "q=team 1 8"
                                                       << "TT"
                                                       << "actions:Team" << 0ll << ""
                                                       << "team" << 1 << 1;
        // Closing is asked for once and no link is opened, because Kim's address is unusable; the
        // alert that follows is checked in nobodyReachable().
        QTest::newRow("actions: nobody reachable closes") << "q=kim 1 1"
                                                          << "TT"
                                                          << "actions:Kim Knox" << 0ll << ""
                                                          << "kim" << 1 << 0;
        // compose
        QTest::newRow("compose: Return on empty input")
            << "1 4 Return"
            << "TTT"
            << "compose:Ann Archer:Type a message" << 0ll << ""
            << "" << 0 << 0;
        // Two spaces count as no message: Return is consumed, nothing is sent and the input stays
        // as it was.
        QTest::newRow("compose: Return on blank input")
            << "1 4 i=__ Return"
            << "TTT"
            << "compose:Ann Archer:Type a message" << 0ll << "  "
            << "" << 0 << 0;
        QTest::newRow("compose: Return sends") << "1 4 i=hi Return"
                                               << "TTT"
                                               << "compose:Ann Archer:Type a message" << 0ll << "hi"
                                               << "" << 1 << 1;
        // In compose, meeting and task a digit is part of the text being typed, so it is not
        // consumed and does not pick a row.
        QTest::newRow("compose: digits are typed")
            << "1 4 3"
            << "TTF"
            << "compose:Ann Archer:Type a message" << 0ll << ""
            << "" << 0 << 0;
        QTest::newRow("compose: Esc") << "1 4 Esc"
                                      << "TTT" << ann << 0ll << ""
                                      << "" << 0 << 0;
        QTest::newRow("compose: Del on empty input") << "1 4 Del"
                                                     << "TTT" << ann << 0ll << ""
                                                     << "" << 0 << 0;
        QTest::newRow("compose: Del with input")
            << "1 4 i=x Del"
            << "TTF"
            << "compose:Ann Archer:Type a message" << 0ll << "x"
            << "" << 0 << 0;
        // meeting
        QTest::newRow("meeting: digits are typed") << "1 5 3"
                                                   << "TTF"
                                                   << "meeting:Ann Archer" << 0ll << "Quick meeting"
                                                   << "" << 0 << 0;
        // Sending leaves stage, highlight and subject untouched; going back to the start is the
        // work of reset().
        QTest::newRow("meeting: Return picks") << "1 5 Down Return"
                                               << "TTTT"
                                               << "meeting:Ann Archer" << 1ll << "Quick meeting"
                                               << "" << 1 << 1;
        QTest::newRow("meeting: Up wraps to the sixth row")
            << "1 5 Up"
            << "TTT"
            << "meeting:Ann Archer" << 5ll << "Quick meeting"
            << "" << 0 << 0;
        // The default subject must not stay behind as input of the action stage.
        QTest::newRow("meeting: Esc clears the subject") << "1 5 Down Esc"
                                                         << "TTTT" << ann << 0ll << ""
                                                         << "" << 0 << 0;
        QTest::newRow("meeting: Del with subject") << "1 5 Del"
                                                   << "TTF"
                                                   << "meeting:Ann Archer" << 0ll << "Quick meeting"
                                                   << "" << 0 << 0;
        // The subject is filled in from the start, so Del steps back only after the text has been
        // emptied; the row above shows it going to the field.
        QTest::newRow("meeting: Del with empty subject") << "1 5 i= Del"
                                                         << "TTT" << ann << 0ll << ""
                                                         << "" << 0 << 0;
        // task
        QTest::newRow("task: Return with blank input") << "1 8 i=_ Return"
                                                       << "TTT"
                                                       << "task:Ann Archer" << 0ll << " "
                                                       << "" << 0 << 0;
        QTest::newRow("task: Return sends") << "1 8 i=do_it Enter"
                                            << "TTT"
                                            << "task:Ann Archer" << 0ll << "do it"
                                            << "" << 1 << 1;
        QTest::newRow("task: digits are typed") << "1 8 7"
                                                << "TTF"
                                                << "task:Ann Archer" << 0ll << ""
                                                << "" << 0 << 0;
        // Going back drops both the half-typed task and the highlight moved by Down.
        QTest::newRow("task: Esc") << "1 8 i=do Down Esc"
                                   << "TTTT" << ann << 0ll << ""
                                   << "" << 0 << 0;
        QTest::newRow("task: Del on empty input") << "1 8 Del"
                                                  << "TTT" << ann << 0ll << ""
                                                  << "" << 0 << 0;
    }
    void keysWalkTheStages() {
        QFETCH(QString, script);
        QFETCH(QString, consumed);
        QFETCH(QString, stage);
        QFETCH(qint64, selected);
        QFETCH(QString, input);
        QFETCH(QString, query);
        QFETCH(int, closes);
        QFETCH(int, links);
        Pager p;
        QCOMPARE(p.play(script), consumed);
        QCOMPARE(describe(p.model->stage()), stage);
        QCOMPARE(p.model->selected(), selected);
        QCOMPARE(p.model->input(), input);
        QCOMPARE(p.model->query(), query);
        QCOMPARE(p.events.count(QStringLiteral("close")), closes);
        // Counted without running the scheduler, so just the links opened at once by the keys are
        // included.
        QCOMPARE(p.desktop.opened.size(), links);
    }

    void tenthRowNeedsTenRows() {
        Pager p;
        QCOMPARE(p.model->rowCount(), 17);
        // The query keeps eleven people: Bob matches despite his capitals, while Kim drops out for
        // want of an @ and the groups drop out because member addresses are not searched. Jon is
        // still the tenth.
        p.play(QStringLiteral("q=@x.com 0"));
        QCOMPARE(describe(p.model->stage()), QStringLiteral("actions:Jon Judd"));
        // Two rows: 8, 9 and 0 pick nothing but are still consumed.
        Pager q;
        // "an" is found in Ann Archer and Dan Dean and in nobody else.
        q.model->setQuery(QStringLiteral("an"));
        QCOMPARE(q.model->rowCount(), 2);
        QCOMPARE(q.play(QStringLiteral("0 9 8")), QStringLiteral("TTT"));
        QCOMPARE(describe(q.model->stage()), QStringLiteral("people"));
    }

    // Covers which texts are searched and how. Name, address, title, department and note count, in
    // any case and with the query's outer spaces removed. Accents are kept apart, so "rene" does
    // not find René, and a group is not found through its members.
    void search_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("capitals") << "ANN" << QStringList{"Ann Archer"};
        QTest::newRow("padded") << " \tann \t" << QStringList{"Ann Archer"};
        QTest::newRow("address") << "BOB@x" << QStringList{"Bob Baker"};
        QTest::newRow("title") << "engineer" << QStringList{"Ann Archer"};
        QTest::newRow("department") << "SALES" << QStringList{"Bob Baker"};
        QTest::newRow("person note") << "parking" << QStringList{"Ann Archer"};
        QTest::newRow("group note, the last text of all") << "duty rota" << QStringList{"Ghosts"};
        QTest::newRow("accent counts") << "rene" << QStringList{};
        QTest::newRow("accent in capitals") << "REN\u00C9" << QStringList{"Ren\u00E9 Roux"};
        QTest::newRow("members are not searched") << "archer" << QStringList{"Ann Archer"};
        QTest::newRow("group name") << "tRio" << QStringList{"Trio"};
        // Ann's name ends in "Archer" and her address begins with "ann". If the texts were
        // searched as one string joined by a space, this query would match over the seam; the next
        // row does the same for a NUL as separator.
        QTest::newRow("no match across two texts") << "archer ann" << QStringList{};
        QTest::newRow("not even with a NUL between them")
            << QStringLiteral("archer") + QChar(0) + QStringLiteral("ann") << QStringList{};
        // "t" matches Ann through Platform and Kim through Intern, the others by name. The order
        // is that of the settings, people first, with no ranking by how well a row matches.
        QTest::newRow("people before groups, settings order")
            << "t" << QStringList{"Ann Archer", "Cat Cole", "Eve East", "Kim Knox",
                                  "Team",       "Trio",     "Ghosts"};
    }
    void search() {
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        Pager p;
        // The notes are added after the model was built, and must be found all the same. Keys are
        // a prefix and the lower-case address or group name.
        p.notes.set(QStringLiteral("p:ann@x.com"), QStringLiteral("Parking spot 12"));
        p.notes.set(QStringLiteral("g:ghosts"), QStringLiteral("Pager duty rota"));
        p.model->setQuery(query);
        QStringList got;
        for (const Target &t : p.model->entries())
            got.append(t.name());
        QCOMPARE(got, names);
    }

    // The search against the plainest reading of its rule, over many people and queries.
    void searchAgreesWithFieldByFieldMatching() {
        // A fixed seed repeats the same sequence in each run, so a failure can be reproduced.
        QRandomGenerator random(7);
        // Few pieces make short queries hit often. They include upper and lower case of the same
        // letters, the space for trimming, and an emoji that takes two UTF-16 units, so positions
        // and lengths in units differ from those in characters.
        const QStringList pieces{"a",      "b",      "c", "d", "e", "A", "B",
                                 "\u00E9", "\u00C9", " ", ".", "@", "-", "\U0001F600"};
        const auto text = [&](int length) {
            QString t;
            for (int i = 0; i < length; ++i)
                t += pieces[random.bounded(pieces.size())];
            return t;
        };
        AppConfig cfg;
        for (int i = 0; i < 150; ++i) {
            // The upper bound is exclusive, so a name has 1 to 11 pieces and an address 0 to 8.
            // The order in which these arguments are evaluated is left to the compiler, so the
            // people may differ between builds; the expected rows are worked out from the same
            // people, so the comparison still holds.
            cfg.contacts.append(Contact(text(random.bounded(1, 12)), text(random.bounded(0, 9)),
                                        text(random.bounded(0, 5)), text(random.bounded(0, 5))));
        }
        for (int i = 0; i < 20; ++i)
            cfg.groups.append(group(text(random.bounded(1, 8)), {}));
        Pager p(cfg);
        // Two people may get the same notes key and then share the note written last. The expected
        // side reads notes back from the store, so it sees the same text as the model.
        for (const Contact &c : std::as_const(cfg.contacts))
            p.notes.set(Target::person(c).notesKey(), text(random.bounded(0, 30)));

        for (int round = 0; round < 300; ++round) {
            const QString query = text(random.bounded(1, 4));
            p.model->setQuery(query);
            // The query is trimmed and case-folded, the fields are just case-folded. A query of
            // nothing but spaces becomes empty and must show every row.
            const QString q = query.trimmed().toCaseFolded();
            const auto has = [&](const QString &field) { return field.toCaseFolded().contains(q); };
            QList<Target> expected;
            for (const Contact &c : std::as_const(cfg.contacts)) {
                const Target t = Target::person(c);
                if (q.isEmpty() || has(c.name) || has(c.email) || has(c.field("title")) ||
                    has(c.field("department")) || has(p.notes.get(t.notesKey())))
                    expected.append(t);
            }
            for (const ContactGroup &g : std::as_const(cfg.groups)) {
                const Target t = Target::group(g);
                if (q.isEmpty() || has(g.name) || has(p.notes.get(t.notesKey())))
                    expected.append(t);
            }
            // Compares the lists as a whole, so order matters as well as membership, and prints
            // the query that went wrong.
            QVERIFY2(p.model->entries() == expected, qPrintable(query));
        }
    }

    void searchFollowsNotesAndSettings() {
        Pager p;
        p.model->setQuery(QStringLiteral("tea"));
        QCOMPARE(p.model->rowCount(), 1); // "Team"
        // The query stays as it is; the row count must follow the changed note by itself, and
        // further down the replaced settings too.
        p.notes.set(QStringLiteral("p:bob@x.com"), QStringLiteral("Likes TEA"));
        QCOMPARE(p.model->rowCount(), 2);
        AppConfig cfg = config();
        cfg.contacts.append(Contact(QStringLiteral("Teal Tan"), QStringLiteral("tt@x.com")));
        p.model->setCfg(cfg);
        QCOMPARE(p.model->rowCount(), 3);
        p.model->setQuery(QString());
        // An empty query shows everybody: 13 people with Teal and 5 groups, 18 rows.
        QCOMPARE(p.model->rowCount(), cfg.contacts.size() + cfg.groups.size());
    }

    // The list is put together from the default actions, unless hidden, then the target's own
    // extra ones, then Notes. For a group, actions of type task are dropped from both parts.
    void actionLists_data() {
        QTest::addColumn<bool>("isGroup");
        QTest::addColumn<bool>("hideDefaults");
        QTest::addColumn<QStringList>("labels");
        const QStringList defaults{"Call now", "Custom task", "Notes"};
        QTest::newRow("person") << false << false
                                << QStringList{"Call now", "Assign a task", "Extra", "Extra task",
                                               "Notes"};
        QTest::newRow("person, defaults hidden")
            << false << true << QStringList{"Extra", "Extra task", "Notes"};
        QTest::newRow("group, tasks removed")
            << true << false << QStringList{"Call now", "Extra", "Notes"};
        QTest::newRow("group, defaults hidden") << true << true << QStringList{"Extra", "Notes"};
    }
    void actionLists() {
        QFETCH(bool, isGroup);
        QFETCH(bool, hideDefaults);
        QFETCH(QStringList, labels);
        AppConfig cfg;
        // An action is left out only when it is switched off outright: "Call now" says nothing
        // about it and is shown, just like "Assign a task", which is switched on.
        cfg.defaultActions = {
            PagerAction::make("Call now", "call"),
            PagerAction::make("Off", "chat", std::nullopt, false),
            PagerAction::make("Assign a task", "task", std::nullopt, true),
        };
        const QList<PagerAction> extra{
            PagerAction::make("Extra", "message", "x"),
            PagerAction::make("Hidden extra", "message", "x", false),
            PagerAction::make("Extra task", "task"),
        };
        Contact c = ann();
        c.hideDefaults = hideDefaults;
        c.extraActions = extra;
        ContactGroup g = group("G", {"ann@x.com"});
        g.hideDefaults = hideDefaults;
        g.extraActions = extra;
        Pager p(cfg);
        const QList<PagerAction> list =
            p.model->actions(isGroup ? Target::group(g) : Target::person(c));
        // The leading :: is needed because the fetched variable labels hides the function of that
        // name.
        QCOMPARE(::labels(list), labels);
        // Notes is not among the configured actions; the model adds it at the end, and it must be
        // a complete action with an id of its own.
        const PagerAction &notes = list.last();
        QCOMPARE(notes.type, QStringLiteral("note"));
        QVERIFY(!notes.text && notes.isEnabled() && !notes.id.isNull());
    }

    void nothingButNotesWhenAllIsHidden() {
        Contact c = ann();
        c.hideDefaults = true;
        // The target is passed in directly, so it need not be one of the contacts the model was
        // built with.
        Pager p;
        QCOMPARE(labels(p.model->actions(Target::person(c))), QStringList{"Notes"});
    }

    // Message templates end in chat links; compare them whole.
    void messages_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text"); // null: the action has no text, its label is used
        QTest::addColumn<QStringList>("links");
        // Uses all four placeholders at once; {time} is the fixed clock's 10:02.
        const QString hi = QStringLiteral("Hi {firstName} ({name}), from {me} at {time}");
        QTest::newRow("person")
            << "Ann Archer"
            << "message" << hi
            << QStringList{
                   kChat +
                   "ann@x.com&message=Hi%20Ann%20(Ann%20Archer)%2C%20from%20Sam%20at%2010:02"};
        QTest::newRow("urgent")
            << "Ann Archer"
            << "urgent"
            << "Come {firstName}"
            << QStringList{kChat + "ann@x.com&message=%F0%9F%94%B4%20URGENT:%20Come%20Ann"};
        QTest::newRow("important")
            << "Ann Archer"
            << "high"
            << "Come" << QStringList{kChat + "ann@x.com&message=%E2%9D%97%20Important:%20Come"};
        // QString() is null and stands for a missing text, so the label is sent, with its
        // placeholder filled. The next row has an empty text that is not null, and opens the chat
        // without a message.
        QTest::newRow("label when there is no text")
            << "Ann Archer"
            << "message" << QString()
            << QStringList{kChat + "ann@x.com&message=Ping%20Ann%20Archer"};
        QTest::newRow("empty text sends no message") << "Ann Archer"
                                                     << "message"
                                                     << "" << QStringList{kChat + "ann@x.com"};
        // For an urgent action the prefix alone is still a message, with its trailing space kept
        // as %20.
        QTest::newRow("empty urgent text sends the prefix")
            << "Ann Archer"
            << "urgent"
            << "" << QStringList{kChat + "ann@x.com&message=%F0%9F%94%B4%20URGENT:%20"};
        // In a shared chat both name placeholders stand for the group, since the one text is read
        // by everybody. The topic is the group's name.
        QTest::newRow("group chat, filled once with the group")
            << "Team"
            << "message" << hi
            << QStringList{kChat + "ann@x.com,Bob@X.com&topicName=Team&message=Hi%20Team%20(Team)%"
                                   "2C%20from%20Sam%20at%2010:02"};
        QTest::newRow("group of three, one without address")
            << "Trio"
            << "message"
            << "Hi" << QStringList{kChat + "ann@x.com,Bob@X.com&topicName=Trio&message=Hi"};
        // With a single reachable member it becomes an ordinary chat with that person, and a topic
        // would have no place in it.
        QTest::newRow("one reachable member: no topic")
            << "Solo"
            << "message"
            << "Hi" << QStringList{kChat + "ann@x.com&message=Hi"};
        // Here the text is filled again for each recipient, and each link has one address and no
        // topic, in the order of the members.
        QTest::newRow("individual: each person's own name and the prefix")
            << "Ops"
            << "urgent"
            << "{firstName}, now ({name})"
            << QStringList{
                   kChat +
                       "ann@x.com&message=%F0%9F%94%B4%20URGENT:%20Ann%2C%20now%20(Ann%20Archer)",
                   kChat +
                       "Bob@X.com&message=%F0%9F%94%B4%20URGENT:%20Bob%2C%20now%20(Bob%20Baker)",
                   kChat +
                       "cat@x.com&message=%F0%9F%94%B4%20URGENT:%20Cat%2C%20now%20(Cat%20Cole)"};
    }
    void messages() {
        QFETCH(QString, target);
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(QStringList, links);
        AppConfig cfg = config();
        cfg.myName = QStringLiteral("Sam");
        Pager p(cfg);
        const std::optional<QString> actionText =
            text.isNull() ? std::nullopt : std::optional(text);
        p.model->run(PagerAction::make(QStringLiteral("Ping {name}"), type, actionText),
                     p.find(target));
        // The first chat opens at once; with individual sending the others wait in the scheduler.
        p.scheduler.runAll();
        QCOMPARE(p.desktop.opened, links);
        // Closing is asked for once, even when three links were opened.
        QCOMPARE(p.events, QStringList{"close"});
    }

    void typedMessageGoesToEveryoneAlike() {
        Pager p;
        p.play(QStringLiteral("q=ops 1 4"));
        // Text typed by hand is trimmed at its ends but its placeholders are not filled: the
        // braces arrive as %7B and %7D, the same for all three people.
        p.model->setInput(QStringLiteral("  Lunch? {firstName}\n"));
        QVERIFY(p.model->handleKey(key(QStringLiteral("Return"))));
        p.scheduler.runAll();
        const QString message = QStringLiteral("&message=Lunch%3F%20%7BfirstName%7D");
        QCOMPARE(p.desktop.opened,
                 (QStringList{kChat + "ann@x.com" + message, kChat + "Bob@X.com" + message,
                              kChat + "cat@x.com" + message}));
    }

    // One chat per person, each with its Return after the paste delay and 1500 ms before the
    // next one opens.
    void individualSends_data() {
        // The clock starts at 0 ms. A chat opens, its Return follows after 2500 ms and the next
        // chat 1500 ms after that, so chats open at 0, 4000 and 8000 and Returns fall at 2500,
        // 6500 and 10500. The spacing stays the same when no Return is pressed.
        QTest::addColumn<bool>("autoSend");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("frontmost");
        QTest::addColumn<QList<qint64>>("presses");
        QTest::addColumn<int>("trustRequests");
        QTest::newRow("Teams in front")
            << true << true << "teams-for-linux" << QList<qint64>{2500, 6500, 10500} << 0;
        QTest::newRow("browser in front") << true << true << "firefox" << QList<qint64>{} << 0;
        // Permission is missing here as well, but with automatic sending off there is no reason to
        // ask for it.
        QTest::newRow("automatic sending off")
            << false << false << "teams-for-linux" << QList<qint64>{} << 0;
        QTest::newRow("no permission: asked once")
            << true << false << "teams-for-linux" << QList<qint64>{} << 1;
    }
    void individualSends() {
        QFETCH(bool, autoSend);
        QFETCH(bool, trusted);
        QFETCH(QString, frontmost);
        QFETCH(QList<qint64>, presses);
        QFETCH(int, trustRequests);
        AppConfig cfg = config();
        cfg.autoSend = autoSend;
        Pager p(cfg);
        p.desktop.trusted = trusted;
        p.desktop.frontmost = frontmost;
        const Target ops = p.find(QStringLiteral("Ops"));
        const PagerAction hi = PagerAction::make(QStringLiteral("Hi"), QStringLiteral("message"));
        p.model->run(hi, ops);
        p.scheduler.runAll();
        p.model->run(hi, ops); // a second message never asks again
        p.scheduler.runAll();

        QList<qint64> opened, pressed;
        for (const QDateTime &t : std::as_const(p.desktop.openedAt))
            opened.append(p.ms(t));
        for (const QDateTime &t : std::as_const(p.desktop.returnPresses))
            pressed.append(p.ms(t));
        // The next message starts once the last Return check of the first one has run.
        const qint64 second = autoSend && trusted ? 10500 : 8000;
        QCOMPARE(opened, (QList<qint64>{0, 4000, 8000, second, second + 4000, second + 8000}));
        QCOMPARE(pressed.first(presses.size()), presses);
        // The second message must press as often as the first; its times are not compared, just
        // the total.
        QCOMPARE(pressed.size(), presses.size() * 2);
        QCOMPARE(p.desktop.trustRequests, trustRequests);
    }

    void individualSendReadsTheSettingsOfEachStep() {
        Pager p;
        // The first link is opened inside run(), before the settings change, and so keeps the old
        // scheme. The two later ones are built when their turn comes and must use https.
        p.model->run(PagerAction::make(QStringLiteral("Hi"), QStringLiteral("message")),
                     p.find(QStringLiteral("Ops")));
        AppConfig web = config();
        web.linkScheme = QStringLiteral("https");
        p.model->setCfg(web);
        p.scheduler.runAll();
        QCOMPARE(
            p.desktop.opened,
            (QStringList{kChat + "ann@x.com&message=Hi",
                         "https://teams.microsoft.com/l/chat/0/0?users=Bob@X.com&message=Hi",
                         "https://teams.microsoft.com/l/chat/0/0?users=cat@x.com&message=Hi"}));
    }

    void individualSendEndsWithTheModel() {
        Pager p;
        p.model->run(PagerAction::make(QStringLiteral("Hi"), QStringLiteral("message")),
                     p.find(QStringLiteral("Ops")));
        // The remaining two chats are steps of the model and must end with it, without a scheduled
        // call reaching a destroyed object. The Return after the first chat does not depend on the
        // model and still happens.
        p.model.reset();
        p.scheduler.runAll();
        QCOMPARE(p.desktop.opened, QStringList{kChat + "ann@x.com&message=Hi"});
        QCOMPARE(p.desktop.returnPresses.size(), 1); // the Return of the chat already opened
    }

    // Each of these actions is tried on a target without a usable address. The alert text differs
    // for groups and people, and it comes after the request to close. Notes need no address, so
    // they open as usual.
    void nobodyReachable_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("events");
        const QString group = QStringLiteral(
            "alert:\u201CGhosts\u201D has no one to contact|Add people with a work email to "
            "this group in Settings \u203A Groups.");
        const QString person = QStringLiteral(
            "alert:Kim Knox has no work email|Add the email they sign in to Teams with, in "
            "Settings \u203A People.");
        for (const char *type : {"chat", "call", "video", "custom", "meeting", "message", "urgent"})
            QTest::addRow("group, %s", type) << "Ghosts" << type << QStringList{"close", group};
        for (const char *type : {"chat", "task", "meeting"})
            QTest::addRow("person, %s", type) << "Kim Knox" << type << QStringList{"close", person};
        // The subtitle counts the members found among the contacts, so Kim is counted although she
        // cannot be reached.
        QTest::newRow("group notes still open")
            << "Ghosts"
            << "note" << QStringList{"close", "notes:g:ghosts|Ghosts|Group \u00B7 1 person"};
        QTest::newRow("person notes still open")
            << "Kim Knox"
            << "note" << QStringList{"close", "notes:p:kim.x.com|Kim Knox|Intern"};
    }
    void nobodyReachable() {
        QFETCH(QString, target);
        QFETCH(QString, type);
        QFETCH(QStringList, events);
        Pager p;
        // The full name leaves the target as the sole row, so activating row 0 opens its actions.
        p.model->setQuery(target);
        p.model->activate(0);
        const Stage before = p.model->stage();
        p.model->run(PagerAction::make(QStringLiteral("Do"), type), p.find(target));
        QCOMPARE(p.events, events);
        // For somebody reachable, meeting and custom would move on to a stage of their own; a
        // refusal must leave the stage where it was.
        QCOMPARE(p.model->stage(), before);
        QVERIFY(p.desktop.opened.isEmpty());
    }

    void notesOfAReachablePerson() {
        Contact padded = ann();
        // The notes key is the trimmed, lower-case address, so stray spaces or capitals in the
        // settings do not separate a person from an existing note. For a group the key is treated
        // likewise, while the title keeps the name as written.
        padded.email = QStringLiteral(" Ann@X.com\t");
        AppConfig cfg;
        cfg.contacts = {padded, cat()};
        cfg.groups = {group(QStringLiteral(" Night Shift "), {"cat@x.com", "gone@x.com"})};
        Pager p(cfg);
        p.model->run(PagerAction::make("Notes", "note"), Target::person(padded));
        p.model->run(PagerAction::make("Notes", "note"), Target::group(cfg.groups[0]));
        QCOMPARE(p.events,
                 (QStringList{"close", "notes:p:ann@x.com|Ann Archer|Engineer", "close",
                              "notes:g:night shift| Night Shift |Group \u00B7 1 person"}));
    }

    // Row 5 sets no due date, rows 0 and 1 do. The clock stands on a Tuesday, so tomorrow and the
    // next working day are both Wednesday 5 March. An empty name becomes "me"; " Sam" is not
    // trimmed, which gives two spaces, %20%20, in front of it.
    void taskMessages_data() {
        QTest::addColumn<QString>("myName");
        QTest::addColumn<qint64>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("no due date, no name")
            << "" << 5ll << "%F0%9F%93%8B%20Task%20for%20you%20from%20me%0ADo%20it";
        QTest::newRow("due tomorrow, name as typed")
            << " Sam" << 0ll
            << "%F0%9F%93%8B%20Task%20for%20you%20from%20%20Sam%20%C2%B7%20due%20Wednesday%205%"
               "20Mar%0ADo%20it";
        QTest::newRow("due next working day") << "Sam" << 1ll
                                              << "%F0%9F%93%8B%20Task%20for%20you%20from%20Sam%20%"
                                                 "C2%B7%20due%20Wednesday%205%20Mar%0ADo%20it";
    }
    void taskMessages() {
        QFETCH(QString, myName);
        QFETCH(qint64, row);
        QFETCH(QString, message);
        AppConfig cfg = config();
        cfg.myName = myName;
        Pager p(cfg);
        p.play(QStringLiteral("1 8"));
        // Line breaks and spaces around the task are removed before it goes on its own line, after
        // the %0A.
        p.model->setInput(QStringLiteral(" \n Do it \n"));
        p.model->activate(row);
        QCOMPARE(p.desktop.opened, QStringList{kChat + "ann@x.com&message=" + message});
        QCOMPARE(p.events, QStringList{"close"});
    }

    void meetingLinks_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("link");
        // 10:02 plus 15 minutes would be 10:17; the link starts at the rounder 10:20 and ends half
        // an hour later. Dates in it are written month first.
        const QString times =
            QStringLiteral("&startTime=03/04/2025%2010:20:00&endTime=03/04/2025%2010:50:00"
                           "&content=Scheduled%20with%20Hailstand");
        const QString base = QStringLiteral("msteams:/l/meeting/new?subject=");
        QTest::newRow("default subject")
            << "Ann Archer"
            << "Quick meeting" << base + "Quick%20meeting&attendees=ann@x.com" + times;
        QTest::newRow("empty subject")
            << "Ann Archer"
            << "" << base + "Quick%20meeting&attendees=ann@x.com" + times;
        // A blank subject is replaced by the default, but one with text keeps its outer spaces,
        // unlike a typed message.
        QTest::newRow("blank subject")
            << "Ann Archer"
            << " \t " << base + "Quick%20meeting&attendees=ann@x.com" + times;
        QTest::newRow("spaces kept")
            << "Ann Archer"
            << "  Plan  " << base + "%20%20Plan%20%20&attendees=ann@x.com" + times;
        QTest::newRow("group leaves out who has no address")
            << "Trio"
            << "Sync" << base + "Sync&attendees=ann@x.com,Bob@X.com" + times;
    }
    void meetingLinks() {
        QFETCH(QString, target);
        QFETCH(QString, subject);
        QFETCH(QString, link);
        Pager p;
        p.model->setQuery(target);
        // Each target has meeting as its fifth action; for groups the missing task comes later in
        // the list and does not shift it.
        p.play(QStringLiteral("1 5"));
        QCOMPARE(describe(p.model->stage()), "meeting:" + target);
        p.model->setInput(subject);
        p.model->activate(1); // "In 15 minutes" at 10:02
        QCOMPARE(p.desktop.opened, QStringList{link});
        QCOMPARE(p.events, QStringList{"close"});
    }

    void meetingRowsFollowTheClockUntilThePick() {
        Pager p;
        p.play(QStringLiteral("1 5"));
        QCOMPARE(p.model->rowCount(), 6);
        // Later in the day one of the choices no longer applies, and the open stage must show five
        // rows without being told.
        p.clock.set(QDateTime(QDate(2025, 3, 4), QTime(14, 0), kBerlin));
        QCOMPARE(p.model->rowCount(), 5);
        // Index 5 was the last row a moment ago and is now past the end, so it must do nothing
        // rather than use the old list.
        p.model->activate(5);
        QVERIFY(p.desktop.opened.isEmpty());
        // Index 4 counts in the new list and gives Wednesday at 9:00. value(0) yields an empty
        // text if nothing was opened, so the check fails without reading past the end.
        p.model->activate(4); // now "Next working day"
        QVERIFY(p.desktop.opened.value(0).contains(u"startTime=03/05/2025%2009:00:00"));
    }

    void subtitles() {
        Pager p;
        QCOMPARE(p.model->subtitle(p.find(QStringLiteral("Ann Archer"))),
                 QStringLiteral("Engineer"));
        QCOMPARE(p.model->subtitle(p.find(QStringLiteral("Bob Baker"))), QStringLiteral("Sales"));
        QCOMPARE(p.model->subtitle(p.find(QStringLiteral("Trio"))),
                 QStringLiteral("Group \u00B7 3 people"));
        QCOMPARE(p.model->subtitle(p.find(QStringLiteral("Solo"))),
                 QStringLiteral("Group \u00B7 2 people"));
    }

    void resetReloadsTheSettingsAndStartsOver() {
        Pager p;
        AppConfig stored;
        stored.myName = QStringLiteral("From the file");
        stored.contacts = {cat()};
        QVERIFY(p.store.save(stored));
        // Brings the query, stage, input and highlight away from their starting values, so reset()
        // has something to change in each of them. The spies are created after this and see
        // nothing but the reset.
        p.play(QStringLiteral("q=ann 1 5 Down"));
        QSignalSpy cfgSpy(p.model.get(), &PagerModel::cfgChanged);
        QSignalSpy querySpy(p.model.get(), &PagerModel::queryChanged);
        QSignalSpy stageSpy(p.model.get(), &PagerModel::stageChanged);
        QSignalSpy selectedSpy(p.model.get(), &PagerModel::selectedChanged);
        QSignalSpy inputSpy(p.model.get(), &PagerModel::inputChanged);
        p.model->reset();
        QCOMPARE(p.model->cfg().myName, QStringLiteral("From the file"));
        QCOMPARE(p.model->query(), QString());
        QCOMPARE(p.model->input(), QString());
        QCOMPARE(p.model->stage(), Stage::people());
        QCOMPARE(p.model->selected(), 0);
        QCOMPARE(p.model->entries(), QList<Target>{Target::person(cat())});
        for (QSignalSpy *spy : {&cfgSpy, &querySpy, &stageSpy, &selectedSpy, &inputSpy})
            QCOMPARE(spy->size(), 1);

        // A second reset changes nothing that is published, so nothing is announced.
        p.model->reset();
        // The settings signal is left out, since the claim here concerns just the other four.
        for (QSignalSpy *spy : {&querySpy, &stageSpy, &selectedSpy, &inputSpy})
            QCOMPARE(spy->size(), 1);

        // A file that cannot be parsed must give empty settings, not keep those loaded before. It
        // is closed first so that its content is on disk when the model reads it.
        QFile file(p.store.settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{ not json");
        file.close();
        p.model->reset();
        QCOMPARE(p.model->cfg().contacts, QList<Contact>());
        QCOMPARE(p.model->cfg().myName, QString());
    }

    void setsAnnounceOnlyChanges() {
        Pager p;
        QSignalSpy selected(p.model.get(), &PagerModel::selectedChanged);
        QSignalSpy stage(p.model.get(), &PagerModel::stageChanged);
        p.model->setSelected(0);
        p.model->setStage(Stage::people());
        QCOMPARE(selected.size(), 0);
        QCOMPARE(stage.size(), 0);
        const Target t = p.find(QStringLiteral("Cat Cole"));
        // Opening the actions leaves the highlight at 0, which is no change and gives no
        // selectedChanged; so the one signal counted below comes from moving to 4.
        p.model->setStage(Stage::actions(t));
        p.model->setStage(Stage::actions(t));
        p.model->setSelected(4);
        p.model->setSelected(4);
        QCOMPARE(stage.size(), 1);
        QCOMPARE(selected.size(), 1);
        QVERIFY(!(Stage::actions(t) == Stage::meeting(t)));
        // Actions are compared with their ids, and make() gives a new id each time, so stages with
        // like-looking actions are still different.
        QVERIFY(!(Stage::compose(t, PagerAction::make("a", "custom")) ==
                  Stage::compose(t, PagerAction::make("a", "custom")))); // fresh ids differ
    }

    // setSelected() stores what it is given, so the highlight may lie outside the list until the
    // next move wraps it. With 17 rows, 40 + 1 = 41 leaves 7, and -3 - 1 = -4 counts back from the
    // end to 13.
    void moveBringsAStrayHighlightBack_data() {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<qint64>("to");
        QTest::newRow("far beyond the end") << 40ll << 1ll << 7ll; // 17 rows
        QTest::newRow("negative") << -3ll << -1ll << 13ll;
    }
    void moveBringsAStrayHighlightBack() {
        QFETCH(qint64, from);
        QFETCH(qint64, step);
        QFETCH(qint64, to);
        Pager p;
        p.model->setSelected(from);
        p.model->move(step);
        QCOMPARE(p.model->selected(), to);
        // A negative index must pick nothing and leave the people stage in place.
        p.model->activate(-1);
        QCOMPARE(p.model->stage(), Stage::people());
    }
};

QTEST_GUILESS_MAIN(TestPagerModel)
#include "tst_PagerModel.moc"
