/*
 * Makes edits through a SettingsModel and checks that the configuration, the undo history, the
 * signals and the settings file agree afterwards. Before each test init() builds a new fixture
 * holding the people and groups of team(), with an empty history. Most tests change the model,
 * step back or forth and compare whole configurations, reading the file through onDisk(). Others
 * go beneath the model and call SettingsHistory, GroupEdits or ActionEdits on values of their own.
 */
#include "PagerFixture.h"
#include "TestFiles.h"
#include "core/settings/ActionEdits.h"
#include "core/settings/GroupEdits.h"
#include "core/settings/SettingsHistory.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using Intent = std::function<void(SettingsModel &)>;
// Lets QTest store a function in a data column and hand it back through QFETCH.
Q_DECLARE_METATYPE(Intent)

namespace {

// Two people, Ann in both groups, and the built-in actions.
AppConfig team() {
    AppConfig cfg = PagerFixture::people(0);
    cfg.contacts = {Contact("Ann Lee", "ann@x.org"), Contact("Bo Chan", "bo@x.org")};
    cfg.groups = {
        ContactGroup{"Team", {}, QStringLiteral("group"), {"ANN@x.org", "bo@x.org"}, {}, {}},
        ContactGroup{"Ops", {}, {}, {"ann@x.org"}, {}, {}}};
    return cfg;
}

// The configuration as the file holds it: action ids live only as long as a run.
AppConfig asStored(AppConfig cfg) {
    // A configuration read from the file never has the ids of the one in memory, so both sides of
    // such a comparison must pass through here.
    for (PagerAction &action : cfg.defaultActions)
        action.id = QUuid();
    return cfg;
}

// The index must lie within the action list. Intents call this when they run, because the ids
// belong to the model of that moment.
QUuid actionId(const SettingsModel &model, qint64 i) {
    return model.cfg().defaultActions.at(i).id;
}

} // namespace

class TestSettingsIntents : public QObject {
    Q_OBJECT

    std::unique_ptr<PagerFixture> f;

    // Flushes first so that a change still waiting is written, then reads with a new store, so the
    // result comes from the file and not from anything the model or the fixture's store holds.
    AppConfig onDisk() {
        f->settings.flush();
        const ConfigStore fresh(f->folder, f->clock);
        return asStored(fresh.load());
    }

private Q_SLOTS:
    // Runs before every test and every data row. The check shows that edit() puts the starting
    // configuration in without leaving a step, which the tests that count steps rely on.
    void init() {
        f = std::make_unique<PagerFixture>();
        f->edit(team());
        QVERIFY(!f->settings.canUndo());
    }
    void cleanup() { f.reset(); }

    // Every change is one step: undone, the configuration and the file are as before; redone,
    // as after.
    void eachChangeIsOneStepBackAndForth_data() {
        QTest::addColumn<Intent>("intent");
        // QTest calls this data function before init() makes the fixture for a row, so the intents
        // take the model as an argument and must not use f.
        const auto row = [](const char *name, Intent intent) { QTest::newRow(name) << intent; };
        row("add a person", [](SettingsModel &m) { m.addPerson(); });
        row("edit a person", [](SettingsModel &m) { m.setContact(1, Contact("Bo", "b2@x.org")); });
        row("remove a person in groups", [](SettingsModel &m) { QVERIFY(m.removePerson(0)); });
        row("move a person", [](SettingsModel &m) { QVERIFY(m.movePerson(0, 1)); });
        row("drag people", [](SettingsModel &m) { QVERIFY(m.movePeople({1}, 0)); });
        row("import people", [](SettingsModel &m) {
            QCOMPARE(m.importPeople({Contact("Cy", "cy@x.org"), Contact("Di", "di@x.org")}), 2);
        });
        // Ann is known already under another spelling of her address, so only Cy and the group
        // Night are new.
        row("import from Windows", [](SettingsModel &m) {
            AppConfig windows;
            windows.contacts = {Contact("Ann", "ANN@x.org"), Contact("Cy", "cy@x.org")};
            windows.groups = {ContactGroup{"Night", {}, {}, {"cy@x.org"}, {}, {}}};
            QCOMPARE(m.importWindows(windows), (WindowsImport::Counts{1, 1}));
        });
        row("add a group", [](SettingsModel &m) { QCOMPARE(m.addGroup(), 2); });
        row("rename a group", [](SettingsModel &m) { m.renameGroup(1, "Night"); });
        row("send to each", [](SettingsModel &m) { m.setGroupSendMode(0, "individual"); });
        row("add a member", [](SettingsModel &m) { m.setMember(1, "bo@x.org", true); });
        row("take a member out", [](SettingsModel &m) { m.setMember(0, "ann@x.org", false); });
        row("remove a group", [](SettingsModel &m) { QVERIFY(m.removeGroup(0)); });
        // The built-in actions fill places 0 to 8, so the new message lands at 9. Another built-in
        // action would change this number, and also the 9 used as an index past the end in
        // changesThatAreNotTheUsersAreNoSteps.
        row("add a message", [](SettingsModel &m) { QCOMPARE(m.addMessage(), 9); });
        row("add an urgent message", [](SettingsModel &m) { m.addUrgentMessage(); });
        row("switch an action off",
            [](SettingsModel &m) { m.setActionEnabled(actionId(m, 2), false); });
        row("relabel an action", [](SettingsModel &m) { m.setActionLabel(actionId(m, 2), "X"); });
        row("edit a message", [](SettingsModel &m) { m.setActionText(actionId(m, 3), "Hey"); });
        row("move an action", [](SettingsModel &m) { QVERIFY(m.moveAction(0, 1)); });
        row("drag actions", [](SettingsModel &m) { QVERIFY(m.moveActions(0, 2, 5)); });
        row("delete actions", [](SettingsModel &m) { QVERIFY(m.removeActions({1, 4})); });
        row("restore the defaults", [](SettingsModel &m) {
            // Restoring needs something to restore: with the defaults untouched it makes no step,
            // and the row would undo the name instead.
            m.removeActions({0});
            m.setMyName("Me"); // a change between, which the restore must not undo
            m.restoreDefaultActions();
        });
        row("my name", [](SettingsModel &m) { m.setMyName("Zoe"); });
        row("sending", [](SettingsModel &m) { m.setAutoSend(false); });
        row("links", [](SettingsModel &m) { m.setLinkScheme("https"); });
        row("meetings", [](SettingsModel &m) { m.setMeetingMinutes(45); });
        row("shortcut", [](SettingsModel &m) { m.chooseHotkey("Ctrl+Shift+Space"); });
    }
    void eachChangeIsOneStepBackAndForth() {
        QFETCH(Intent, intent);
        intent(f->settings);
        f->settings.flush();
        // The last intent of the row is the step; any before it are steps of their own.
        const AppConfig after = f->settings.cfg();
        QVERIFY(f->settings.canUndo());
        QVERIFY(f->settings.undo());
        const AppConfig before = f->settings.cfg();
        // Guards against an intent that changes nothing, for which the comparisons below would
        // pass without proving anything.
        QVERIFY(before != after);
        QCOMPARE(onDisk(), asStored(before));
        QVERIFY(f->settings.canRedo());
        QVERIFY(f->settings.redo());
        // Compared with the action ids left in: within a run, redo must bring back the same
        // actions and not merely equal ones. Only the comparison with the file drops the ids.
        QCOMPARE(f->settings.cfg(), after);
        QCOMPARE(onDisk(), asStored(after));
        QVERIFY(!f->settings.canRedo());
    }

    void aRemovedPersonComesBackWithTheirGroups() {
        QSignalSpy removed(&f->settings, &SettingsModel::removed);
        QVERIFY(f->settings.removePerson(0));
        QCOMPARE(f->settings.cfg().groups[0].members, QStringList{"bo@x.org"});
        QVERIFY(f->settings.cfg().groups[1].members.isEmpty());
        // Leaving two groups is part of the same removal, so it is announced once, with the kind
        // of thing removed and its name.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed[0][0].value<SettingsModel::Removal>(), SettingsModel::Removal::Person);
        QCOMPARE(removed[0][1].toString(), QStringLiteral("Ann Lee"));

        QVERIFY(f->settings.undo());
        // Equality with team() also covers Ann's place at the head of the list and the spelling of
        // her address in each group.
        QCOMPARE(f->settings.cfg(), team());
        QCOMPARE(onDisk(), asStored(team()));
    }

    // Typing is one step per field: the keys typed on in one field go back together, and a
    // step ends when another field, another change or leaving the field comes between.
    void typingIsOneStepPerField() {
        const Contact ann = f->settings.contact(0);
        // Builds four steps in all: the name, the address, the own name up to "Zo", and "Zoe". The
        // undos below take them back in reverse, and a fifth finds nothing.
        for (const char *name : {"A", "An", "Ann"})
            f->settings.setContact(0, Contact(name, "ann@x.org"));
        for (const char *email : {"a", "an"})
            f->settings.setContact(0, Contact("Ann", email));
        f->settings.setMyName("Z");
        f->settings.setMyName("Zo");
        // Ends the step as leaving the field does. Without it "Zoe" would join "Z" and "Zo", and
        // the first undo would go straight back to the empty name.
        f->settings.sealStep();
        f->settings.setMyName("Zoe");

        QVERIFY(f->settings.undo());
        QCOMPARE(f->settings.cfg().myName, QStringLiteral("Zo"));
        QVERIFY(f->settings.undo());
        QCOMPARE(f->settings.cfg().myName, QString());
        QVERIFY(f->settings.undo());
        QCOMPARE(f->settings.contact(0), Contact("Ann", "ann@x.org"));
        // The address emptied on the way came back, and the groups with it.
        QCOMPARE(f->settings.cfg().groups[1].members, QStringList{"ann@x.org"});
        QVERIFY(f->settings.undo());
        QCOMPARE(f->settings.contact(0), ann);
        QVERIFY(!f->settings.undo());
        QCOMPARE(f->settings.cfg(), team());
    }

    void theFirstRunStaysDone() {
        AppConfig fresh = team();
        fresh.setupComplete = false;
        f->edit(fresh);
        // The configuration kept for this step still has setupComplete false. Undoing it must
        // bring back the name without bringing back that flag.
        f->settings.setMyName("Sam");
        f->settings.completeSetup();
        QVERIFY(f->settings.undo());
        QVERIFY(f->settings.cfg().setupComplete);
        QVERIFY(onDisk().setupComplete);
        // One undo used up the history, so completing the setup was not a step of its own.
        QVERIFY(!f->settings.canUndo());
    }

    void aNewChangeDropsWhatWasUndone() {
        f->settings.setMyName("One");
        QVERIFY(f->settings.undo());
        f->settings.setMyName("Two");
        // The undone "One" was made on a configuration that no longer stands, so redoing it would
        // overwrite "Two".
        QVERIFY(!f->settings.canRedo());
        QVERIFY(!f->settings.redo());
        QCOMPARE(f->settings.cfg().myName, QStringLiteral("Two"));
    }

    void undoingTheShortcutRegistersTheOldOne() {
        QSignalSpy announced(&f->settings, &SettingsModel::hotkeyChanged);
        f->settings.chooseHotkey("Ctrl+Shift+Space");
        QVERIFY(f->settings.undo());
        // One signal comes from choosing the shortcut and one from undoing it. The second must
        // carry the restored value, because a listener that registers shortcuts learns of the
        // change in no other way here.
        QCOMPARE(announced.count(), 2);
        QCOMPARE(announced[1][0].toString(), AppConfig::defaultHotkey);
    }

    void changesThatAreNotTheUsersAreNoSteps() {
        f->settings.completeSetup();
        f->settings.setMember(0, "bo@x.org", true); // a member already
        // An empty address cannot become a member, so nothing changes.
        f->settings.setMember(0, "", true);
        f->settings.renameGroup(0, "Team");
        QCOMPARE(f->settings.importPeople({Contact("Ann again", "Ann@X.org")}), 0);
        // An order has to name every action, so an empty one is refused.
        QVERIFY(!f->settings.orderActions({}));
        QVERIFY(!f->settings.removeActions({-1, 9}));
        f->settings.restoreDefaultActions(); // they are the defaults already
        // One check at the end is enough for all the calls above, since a step left by any of them
        // would still be there to undo.
        QVERIFY(!f->settings.canUndo());
    }

    // The history belongs to the configuration it was made on: a file changed elsewhere
    // ends it, while showing the window again over the same file keeps it.
    void aReloadKeepsTheHistoryOnlyOverTheSameSettings() {
        f->settings.setMyName("Zoe");
        f->settings.reload();
        QVERIFY(f->settings.canUndo());

        AppConfig elsewhere = f->settings.cfg();
        elsewhere.myName = QStringLiteral("Someone else");
        // Saves through the store and past the model, as another program changing the file would.
        f->store.save(elsewhere);
        // The spy starts after the first reload, so the count covers only the one that ends the
        // history.
        QSignalSpy history(&f->settings, &SettingsModel::historyChanged);
        f->settings.reload();
        QVERIFY(!f->settings.canUndo());
        QCOMPARE(history.count(), 1);
        QVERIFY(!f->settings.undo());
        // onDisk() flushes the model first, so this also shows that it has no older configuration
        // waiting to be written over the new file.
        QCOMPARE(onDisk().myName, QStringLiteral("Someone else"));
    }

    // While the file cannot be read, nothing may be written over it: not by an undo either.
    void noUndoWhileTheFileCannotBeRead() {
        f->settings.setMyName("Zoe");
        // The file has to exist before it can be removed, so the pending change is written out
        // first.
        f->settings.flush();
        QVERIFY(QFile::remove(f->store.settingsPath()));
        QVERIFY(QDir().mkpath(f->store.settingsPath())); // a folder cannot be read as a file
        f->settings.reload();
        // The rest only makes sense when the model reports that it could not read the file; a
        // store that takes the folder for a missing file has no such state to test.
        if (f->settings.readProblem().isEmpty())
            QSKIP("the settings store reads a folder in its place as no file");
        QVERIFY(!f->settings.canUndo());
        QVERIFY(!f->settings.undo());
        // The folder still stands in the file's place, so neither the reload nor the refused undo
        // replaced it.
        QVERIFY(QFileInfo(f->store.settingsPath()).isDir());
    }

    // Steps that share their lists cost little and are kept to the depth; steps that each hold
    // a big list of their own are kept only within the budget. A step that changed one person
    // holds that person alone, not a list: back and forth, every other person is the same
    // record as before, and the people are held once.
    void theHistoryKeepsWithinItsBudget_data() {
        QTest::addColumn<bool>("peopleChange");
        QTest::addColumn<bool>("onePerson");
        QTest::addColumn<int>("kept");
        // Only myName changes, so all the configurations share one list of people and the depth
        // alone sets the limit.
        QTest::newRow("names only") << false << false << int(SettingsHistory::depth);
        // Changing one contact detaches the whole list, so each step brings 50,000 records of its
        // own. The budget then sets the limit, and one step fewer is expected than the number of
        // such lists that fit in it.
        QTest::newRow("people each time")
            << true << false << int(SettingsHistory::recordBudget / 50'000) - 1;
        QTest::newRow("one person each time") << true << true << int(SettingsHistory::depth);
    }
    void theHistoryKeepsWithinItsBudget() {
        QFETCH(bool, peopleChange);
        QFETCH(bool, onePerson);
        QFETCH(int, kept);
        AppConfig cfg = PagerFixture::people(50'000);
        const AppConfig first = cfg;
        SettingsHistory history;
        // There must be more changes than steps kept, because the checks below name the last
        // change that was dropped.
        for (int i = 0; i < 120; ++i) {
            AppConfig next = cfg;
            next.myName = QString::number(i);
            if (peopleChange)
                next.contacts[i % 7].name = QString::number(i); // a list of its own
            // The history is given the configuration from before the change. The last argument
            // names the one person who differs, which lets the step hold that person alone;
            // without it the step stands for the whole configuration.
            history.record(cfg, QString(), onePerson ? std::optional<qint64>(i % 7) : std::nullopt);
            cfg = next;
        }
        QVERIFY(history.heldRecords() <= SettingsHistory::recordBudget);
        const AppConfig last = cfg;
        int steps = 0;
        // Undo is handed the current configuration so that redo can return to it, and gives
        // nothing once the kept steps are used up.
        while (const std::optional<AppConfig> back = history.undo(cfg)) {
            cfg = *back;
            ++steps;
        }
        QCOMPARE(steps, kept);
        // Change i sets the name to i, and undoing stops before the oldest change kept. If 100
        // steps were kept, changes 20 to 119 would be undone and the name would be "19".
        QCOMPARE(cfg.myName, QString::number(120 - kept - 1));
        if (onePerson) {
            // Everyone back as they were, the untouched people as the very same texts.
            QCOMPARE(cfg.contacts.size(), first.contacts.size());
            // Only the first seven people are ever changed, person p by the changes p, p + 7, p +
            // 14 and so on. The inner loop replays those too old to be undone: with 100 steps
            // kept, person 0 was changed by 0, 7 and 14 and must be called "14".
            for (int p = 0; p < 7; ++p) {
                QString name = first.contacts[p].name; // as the last change kept named them
                for (int i = p; i < 120 - kept; i += 7)
                    name = QString::number(i);
                QCOMPARE(cfg.contacts[p].name, name);
            }
            // Person 7 was never changed, so the name must still share its data with the first
            // configuration and not merely read the same.
            QVERIFY(cfg.contacts[7].name.isSharedWith(first.contacts[7].name));
        }
        while (const std::optional<AppConfig> forth = history.redo(cfg))
            cfg = *forth;
        // Going forward through all the steps must rebuild the last configuration exactly,
        // whichever way the steps were held.
        QCOMPARE(cfg, last);
    }

    void importingAppendsOnlyNewAddresses() {
        const qint64 added = f->settings.importPeople({
            Contact("Ann twice", "ANN@x.org"),
            Contact("Cy", "cy@x.org"),
            Contact("Cy twice", "Cy@X.org"),
            Contact("No address", ""),
            Contact("No address either", ""),
        });
        // Ann is there already and the second Cy repeats an address from the same import. Empty
        // addresses do not count as repeats of each other, so both of those people are added,
        // which makes three.
        QCOMPARE(added, 3);
        QStringList names;
        for (const Contact &person : f->settings.cfg().contacts)
            names << person.name;
        QCOMPARE(names,
                 (QStringList{"Ann Lee", "Bo Chan", "Cy", "No address", "No address either"}));
        // The whole import is one step, so a single undo takes all three out.
        QVERIFY(f->settings.undo());
        QCOMPARE(f->settings.cfg().contacts.size(), 2);
    }

    void addingAPersonTakesTheBlankOneFirst() {
        const qint64 added = f->settings.addPerson();
        QCOMPARE(added, 2);
        QCOMPARE(f->settings.contact(2).name, QStringLiteral("New person"));
        // The person just added is still blank, so the second call returns the same index and the
        // list stays at three.
        QCOMPARE(f->settings.addPerson(), 2);
        QCOMPARE(f->settings.cfg().contacts.size(), 3);
    }

    void membership_data() {
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("member");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("join") << QStringList{"a@x.org"} << "Bo@x.org" << true
                              << QStringList{"a@x.org", "Bo@x.org"};
        // The old spelling goes out and the new one is appended, so the address moves to the end
        // instead of being replaced in place.
        QTest::newRow("join over another spelling")
            << QStringList{"BO@x.org", "a@x.org"} << "bo@x.org" << true
            << QStringList{"a@x.org", "bo@x.org"};
        QTest::newRow("leave, in any spelling") << QStringList{"BO@x.org", "a@x.org", "bo@X.org"}
                                                << "bo@x.org" << false << QStringList{"a@x.org"};
        // The exact spelling is in the list, so joining again leaves even the order alone.
        QTest::newRow("a member already") << QStringList{"bo@x.org", "a@x.org"} << "bo@x.org"
                                          << true << QStringList{"bo@x.org", "a@x.org"};
        QTest::newRow("no address") << QStringList{""} << "" << false << QStringList{""};
    }
    void membership() {
        QFETCH(QStringList, members);
        QFETCH(QString, email);
        QFETCH(bool, member);
        QFETCH(QStringList, expected);
        ContactGroup group{"G", {}, {}, members, {}, {}};
        // The result must say whether the list changed, so the rows whose expected list equals the
        // given one require false.
        QCOMPARE(GroupEdits::setMember(group, email, member), members != expected);
        QCOMPARE(group.members, expected);
    }

    void newGroupsSendToOneChatUnderANewName() {
        QCOMPARE(f->settings.addGroup(), 2);
        const ContactGroup added = f->settings.group(2);
        QCOMPARE(added.name, QStringLiteral("New group 1"));
        QCOMPARE(added.sendMode, std::optional<QString>("group"));
        QVERIFY(added.members.isEmpty());
    }

    // An action's text is edited exactly when it is sent as a template.
    void messageTextsAreTheTemplates_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("text");
        // A type the program does not know counts as a message, so its text stays open to editing.
        for (const char *type : {"message", "urgent", "high", "something new"})
            QTest::newRow(type) << type << true;
        for (const char *type : {"call", "video", "chat", "custom", "meeting", "task", "note"})
            QTest::newRow(type) << type << false;
    }
    void messageTextsAreTheTemplates() {
        QFETCH(QString, type);
        QFETCH(bool, text);
        QCOMPARE(ActionEdits::hasMessageText(type), text);
    }

    void actionLists_data() {
        QTest::addColumn<QString>("edit");
        // For a move these are the first index, the count and the target; for a removal, the
        // indexes; for an order, the old indexes in their new sequence.
        QTest::addColumn<QList<qint64>>("arguments");
        QTest::addColumn<QString>("expected"); // the labels' first letters after; "" unchanged
        // Starting from A B C D E.
        QTest::newRow("move two down") << "move" << QList<qint64>{0, 2, 4} << "CDABE";
        QTest::newRow("move to the end") << "move" << QList<qint64>{1, 1, 5} << "ACDEB";
        QTest::newRow("move up") << "move" << QList<qint64>{3, 2, 1} << "ADEBC";
        // B and C would go in front of old place 3, which is right behind them, so nothing moves.
        QTest::newRow("move onto itself") << "move" << QList<qint64>{1, 2, 3} << "";
        // Two actions from place 4 would reach beyond the fifth, so the move is refused as a
        // whole.
        QTest::newRow("move past the end") << "move" << QList<qint64>{4, 2, 0} << "";
        // The repeated 3 and the 7 past the end are passed over, so just D and A go.
        QTest::newRow("remove some") << "remove" << QList<qint64>{3, 0, 3, 7} << "BCE";
        QTest::newRow("remove none") << "remove" << QList<qint64>{-1, 5} << "";
        QTest::newRow("order") << "order" << QList<qint64>{4, 3, 2, 1, 0} << "EDCBA";
        // An order must name every action exactly once; this row and the next break that rule in
        // its two ways and must leave the list alone.
        QTest::newRow("order with one twice") << "order" << QList<qint64>{4, 4, 2, 1, 0} << "";
        QTest::newRow("order with one left out") << "order" << QList<qint64>{4, 3, 2, 1} << "";
    }
    void actionLists() {
        QFETCH(QString, edit);
        QFETCH(QList<qint64>, arguments);
        QFETCH(QString, expected);
        QList<PagerAction> actions;
        for (const char *label : {"A", "B", "C", "D", "E"})
            actions << PagerAction::make(label, "message");
        const QList<PagerAction> before = actions;
        bool changed = false;
        if (edit == u"move") {
            changed = ActionEdits::move(actions, arguments[0], arguments[1], arguments[2]);
        } else if (edit == u"remove") {
            changed = !ActionEdits::remove(actions, arguments).isEmpty();
        } else {
            QList<QUuid> ids;
            // order() works with ids, so the indexes are translated through the copy taken before
            // the edit.
            for (qint64 i : arguments)
                ids << before[i].id;
            changed = ActionEdits::order(actions, ids);
        }
        QString labels;
        for (const PagerAction &action : actions)
            labels += action.label;
        // An empty expected text stands for a refused edit: the call must report no change and the
        // labels must still read ABCDE.
        QCOMPARE(changed, !expected.isEmpty());
        QCOMPARE(labels, expected.isEmpty() ? QStringLiteral("ABCDE") : expected);
    }
};

// Runs the tests with a core application only, with no window system needed. The test class is
// declared in this source file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestSettingsIntents)
#include "tst_SettingsIntents.moc"
