/*
 * Fixes the rules for turning settings JSON into an AppConfig and back. Most cases are table rows
 * of a JSON text, a field name and an expected value: the text is decoded, fieldOf() picks the
 * named field, and the two are compared. A bad field costs only that field, which takes its
 * fallback, while a text that is not a JSON object fails as a whole. Further tests cover the
 * fingerprint that ignores layout, the ids given to actions, and the keys and order of the written
 * form.
 */
#include "core/config/ConfigCodec.h"
#include "core/config/JsonLayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// Reads one named field of a decoded configuration, so that a table of cases can name fields.
static QVariant fieldOf(const AppConfig &c, const QString &name) {
    // Turns an optional into its value or a marker text, so that a missing value can be told from
    // an empty text, false or zero.
    const auto opt = [](const auto &o) -> QVariant {
        return o ? QVariant::fromValue(*o) : QVariant(QStringLiteral("<absent>"));
    };
    // value(0) gives a default-constructed record when the list is empty, so the fields below can
    // be read without checking the size first.
    const Contact person = c.contacts.value(0);
    const ContactGroup group = c.groups.value(0);
    const PagerAction action = c.defaultActions.value(0);
    if (name == u"hotkey")
        return c.hotkey;
    if (name == u"myName")
        return c.myName;
    if (name == u"linkScheme")
        return c.linkScheme;
    if (name == u"autoSend")
        return c.autoSend;
    if (name == u"pasteDelayMs")
        return c.pasteDelayMs;
    if (name == u"meetingMinutes")
        return c.meetingMinutes;
    if (name == u"setupComplete")
        return c.setupComplete;
    if (name == u"contacts")
        return c.contacts.size();
    if (name == u"groups")
        return c.groups.size();
    // The types are joined in list order, so one text comparison checks the content, the number
    // and the order of the actions.
    if (name == u"defaultTypes") {
        QStringList types;
        for (const PagerAction &a : c.defaultActions)
            types << a.type;
        return types.join(u',');
    }
    if (name == u"action.label")
        return action.label;
    if (name == u"action.type")
        return action.type;
    if (name == u"action.text")
        return opt(action.text);
    if (name == u"action.enabled")
        return opt(action.enabled);
    if (name == u"person.name")
        return person.name;
    if (name == u"person.email")
        return person.email;
    if (name == u"person.note")
        return opt(person.note);
    if (name == u"person.hideDefaults")
        return opt(person.hideDefaults);
    if (name == u"person.external")
        return opt(person.external);
    // The number of actions stands for the list. opt() is reached only when the list is absent, so
    // it yields the marker; an empty list would give 0 instead.
    if (name == u"person.extraActions")
        return person.extraActions ? QVariant(person.extraActions->size())
                                   : opt(person.extraActions);
    if (name == u"person.info")
        return person.info ? QVariant(person.info->size()) : opt(person.info);
    if (name == u"group.name")
        return group.name;
    if (name == u"group.note")
        return opt(group.note);
    if (name == u"group.sendMode")
        return opt(group.sendMode);
    if (name == u"group.members")
        return group.members.join(u',');
    if (name == u"group.hideDefaults")
        return opt(group.hideDefaults);
    if (name == u"group.extraActions")
        return group.extraActions ? QVariant(group.extraActions->size()) : opt(group.extraActions);
    // A field name misspelled in a table stops the run here instead of being compared as some
    // value.
    qFatal("unknown field %s", qPrintable(name));
}

// Must stay the same text as the marker in fieldOf(), or the rows that expect a missing value
// would fail.
static const QString absent = QStringLiteral("<absent>");

class TestConfigCodec : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Texts that differ only in the whitespace between tokens decode alike and have one
    // fingerprint; whitespace inside a string, or any other byte, is a difference.
    void layoutAloneLeavesTheFingerprint_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("same");
        // {"MyName": "Sam B", "Contacts": [{"Name": "A \"q\" b"}]}, and others like it.
        const auto json = [](const char *name, const char *person) {
            // Both arguments are pasted in as raw JSON, so a quote inside them needs its backslash
            // already: the C++ text A \\\"q\\\" b is A \"q\" b in the JSON and A "q" b once
            // decoded.
            return QByteArray("{\"MyName\": \"") + name + "\", \"Contacts\": [{\"Name\": \"" +
                   person + "\"}]}";
        };
        const QByteArray base = json("Sam B", "A \\\"q\\\" b");
        QTest::newRow("identical") << base << base << true;
        QTest::newRow("trailing newline") << base << base + "\n" << true;
        // Covers space, tab, carriage return and newline between tokens, both added and left out,
        // as in "[ {".
        QTest::newRow("indented") << base
                                  << QByteArray(
                                         "{\n    \"MyName\":\t\"Sam B\",\r\n    "
                                         "\"Contacts\": [ {\"Name\": \"A \\\"q\\\" b\"} ]\n}")
                                  << true;
        QTest::newRow("space in a string") << base << json("Sam  B", "A \\\"q\\\" b") << false;
        // The added space follows an escaped quote and is still inside the string. A scan that
        // took \" for the end of the string would drop the space as layout and find the two texts
        // alike.
        QTest::newRow("space after an escaped quote")
            << base << json("Sam B", "A \\\" q\\\" b") << false;
        QTest::newRow("another value") << base << json("Sam C", "A \\\"q\\\" b") << false;
        // The same values in another order count as different: the fingerprint follows the text's
        // tokens, not their meaning.
        QTest::newRow("keys in another order")
            << base
            << QByteArray("{\"Contacts\": [{\"Name\": \"A \\\"q\\\" b\"}], \"MyName\": \"Sam B\"}")
            << false;
    }
    void layoutAloneLeavesTheFingerprint() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, same);
        QCOMPARE(JsonLayout::fingerprint(a) == JsonLayout::fingerprint(b), same);
        // The name is compared only where the texts should match; in the other rows the decoded
        // values may well differ.
        if (same)
            QCOMPARE(ConfigCodec::decode(a)->myName, ConfigCodec::decode(b)->myName);
    }

    void fallbacks_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");

        // Root fields: missing, null, wrong type.
        struct Root {
            // The key as it stands in the JSON; the next member is the name fieldOf() knows the
            // same setting by.
            const char *key;
            const char *field;
            QVariant fallback;
            // Raw JSON placed after the colon, of a type the field does not take. For AutoSend it
            // is the string "false", which must not be read as the boolean: the fallback true is
            // expected.
            const char *wrong;
        };
        const Root roots[] = {
            {"MacHotkey", "hotkey", QStringLiteral("Ctrl+Option+Space"), "5"},
            {"MyName", "myName", QString(), "true"},
            {"LinkScheme", "linkScheme", QStringLiteral("msteams"), "[]"},
            {"AutoSend", "autoSend", true, "\"false\""},
            {"PasteDelayMs", "pasteDelayMs", qint64(2500), "\"3000\""},
            {"MeetingMinutes", "meetingMinutes", qint64(30), "{}"},
            {"SetupComplete", "setupComplete", false, "\"yes\""},
            {"Contacts", "contacts", qsizetype(0), "{}"},
            {"Groups", "groups", qsizetype(0), "\"none\""},
        };
        // Three rows for each of the nine settings, 27 in all: key missing, null, and wrong type,
        // each ending in the same fallback.
        for (const Root &r : roots) {
            QTest::addRow("%s missing", r.key) << QByteArray("{}") << r.field << r.fallback;
            QTest::addRow("%s null", r.key)
                << QByteArray("{\"") + r.key + "\": null}" << r.field << r.fallback;
            QTest::addRow("%s wrong type", r.key)
                << QByteArray("{\"") + r.key + "\": " + r.wrong + "}" << r.field << r.fallback;
        }
        // A fraction is refused, not rounded: 3000.5 gives the default 2500, neither 3000 nor
        // 3001.
        QTest::newRow("fractional delay") << QByteArray(R"({"PasteDelayMs": 3000.5})")
                                          << "pasteDelayMs" << QVariant(qint64(2500));
        QTest::newRow("fractional minutes") << QByteArray(R"({"MeetingMinutes": 45.25})")
                                            << "meetingMinutes" << QVariant(qint64(30));
        // What counts is the value, not the notation: 3000.0 has no fraction and is read as 3000.
        QTest::newRow("whole number written as real") << QByteArray(R"({"PasteDelayMs": 3000.0})")
                                                      << "pasteDelayMs" << QVariant(qint64(3000));
        // 1e300 is a whole number but does not fit in 64 bits, so it gives the default 30 rather
        // than the largest integer.
        QTest::newRow("integer beyond 64 bits") << QByteArray(R"({"MeetingMinutes": 1e300})")
                                                << "meetingMinutes" << QVariant(qint64(30));
        QTest::newRow("values read") << QByteArray(R"({"MyName": "Ann", "AutoSend": false})")
                                     << "autoSend" << QVariant(false);

        // Arrays of objects: one non-object element makes the whole array fall back.
        QTest::newRow("number among people")
            << QByteArray(R"({"Contacts": [{"Name": "A", "Email": "a@x"}, 3]})") << "contacts"
            << QVariant(qsizetype(0));
        QTest::newRow("null among groups") << QByteArray(R"({"Groups": [{"Name": "G"}, null]})")
                                           << "groups" << QVariant(qsizetype(0));
        // The valid chat action before the bad element is not kept: the expected text lists the
        // nine built-in types, whose last one happens to be chat as well.
        QTest::newRow("string among default actions")
            << QByteArray(R"({"DefaultActions": [{"Label": "A", "Type": "chat"}, "x"]})")
            << "defaultTypes"
            << QVariant(QStringLiteral("call,message,urgent,custom,meeting,"
                                       "message,video,task,chat"));

        // Action fields.
        QTest::newRow("action without Type")
            << QByteArray(R"({"DefaultActions": [{"Label": "Hi"}]})") << "action.type"
            << QVariant(QStringLiteral("message"));
        QTest::newRow("action without Label")
            << QByteArray(R"({"DefaultActions": [{"Type": "chat"}]})") << "action.label"
            << QVariant(QString());
        // A wrong type in an optional field leaves that field absent; the action around it is
        // still read.
        QTest::newRow("action Text wrong type")
            << QByteArray(R"({"DefaultActions": [{"Type": "chat", "Text": 1}]})") << "action.text"
            << QVariant(absent);
        QTest::newRow("action Enabled wrong type")
            << QByteArray(R"({"DefaultActions": [{"Type": "chat", "Enabled": "no"}]})")
            << "action.enabled" << QVariant(absent);
        QTest::newRow("action Enabled read")
            << QByteArray(R"({"DefaultActions": [{"Type": "chat", "Enabled": false}]})")
            << "action.enabled" << QVariant(false);

        // Person fields; the person object itself always reads.
        const QByteArray person = R"({"Contacts": [%1]})";
        // replace() changes the array it is called on, so each call works on a copy and the
        // template keeps its %1.
        const auto p = [&](const char *body) { return QByteArray(person).replace("%1", body); };
        QTest::newRow("person empty object") << p("{}") << "person.name" << QVariant(QString());
        QTest::newRow("person Email null")
            << p(R"({"Email": null})") << "person.email" << QVariant(QString());
        QTest::newRow("person Note wrong type")
            << p(R"({"Note": []})") << "person.note" << QVariant(absent);
        QTest::newRow("person HideDefaults wrong type")
            << p(R"({"HideDefaults": 1})") << "person.hideDefaults" << QVariant(absent);
        QTest::newRow("person External read")
            << p(R"({"External": true})") << "person.external" << QVariant(true);
        // One bad element makes the whole list absent; it is not shortened to the valid call
        // action, which would give 1.
        QTest::newRow("person ExtraActions with a number")
            << p(R"({"ExtraActions": [{"Type": "call"}, 1]})") << "person.extraActions"
            << QVariant(absent);
        // A voice action stays in a person's own list, unlike in DefaultActions, where
        // normalisation removes it.
        QTest::newRow("person ExtraActions keep voice")
            << p(R"({"ExtraActions": [{"Type": "voice"}]})") << "person.extraActions"
            << QVariant(qsizetype(1));
        // Info holds texts only, so the number for floor drops the whole map, the valid title
        // included.
        QTest::newRow("person Info with a number")
            << p(R"({"Info": {"title": "Boss", "floor": 3}})") << "person.info" << QVariant(absent);
        QTest::newRow("person Info read")
            << p(R"({"Info": {"title": "Boss", "department": "Ops"}})") << "person.info"
            << QVariant(qsizetype(2));

        // Group fields.
        const auto g = [](const char *body) {
            return QByteArray(R"({"Groups": [%1]})").replace("%1", body);
        };
        QTest::newRow("group empty object") << g("{}") << "group.members" << QVariant(QString());
        // Members is not optional, so its fallback is an empty list, seen here as an empty text
        // rather than the marker. The valid a@x is dropped along with the number.
        QTest::newRow("group Members with a number")
            << g(R"({"Members": ["a@x", 2]})") << "group.members" << QVariant(QString());
        QTest::newRow("group Members read")
            << g(R"({"Members": ["a@x", "B@x"]})") << "group.members"
            << QVariant(QStringLiteral("a@x,B@x"));
        QTest::newRow("group SendMode wrong type")
            << g(R"({"SendMode": false})") << "group.sendMode" << QVariant(absent);
        QTest::newRow("group Note read")
            << g(R"({"Note": "n"})") << "group.note" << QVariant(QStringLiteral("n"));
        // Null counts as missing, not as false.
        QTest::newRow("group HideDefaults null")
            << g(R"({"HideDefaults": null})") << "group.hideDefaults" << QVariant(absent);
        QTest::newRow("group ExtraActions wrong type")
            << g(R"({"ExtraActions": {}})") << "group.extraActions" << QVariant(absent);
    }
    // decode() must succeed in each row, however wrong the field is. The check comes before the
    // dereference, as reading an empty optional is undefined.
    void fallbacks() {
        QFETCH(QByteArray, json);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        const std::optional<AppConfig> config = ConfigCodec::decode(json);
        QVERIFY(config);
        QCOMPARE(fieldOf(*config, field), expected);
    }

    // These values have the right JSON type but may still be replaced: each row shows what
    // decode() makes of a list, text or number at the edge of what is accepted.
    void normalisation_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        const QVariant builtIn = QStringLiteral("call,message,urgent,custom,meeting,message,video,"
                                                "task,chat");
        QTest::newRow("empty object") << QByteArray("{}") << "defaultTypes" << builtIn;
        QTest::newRow("empty default list")
            << QByteArray(R"({"DefaultActions": []})") << "defaultTypes" << builtIn;
        // Voice actions are taken out first, and the list left empty is then replaced by the
        // built-in one. Two entries show that removal does not stop at the first.
        QTest::newRow("only voice")
            << QByteArray(R"({"DefaultActions": [{"Type": "voice"}, {"Type": "voice"}]})")
            << "defaultTypes" << builtIn;
        // With one other action left after the removal, the list is kept as it is and no built-in
        // actions are added.
        QTest::newRow("voice and call")
            << QByteArray(R"({"DefaultActions": [{"Type": "voice"}, {"Type": "call"}]})")
            << "defaultTypes" << QVariant(QStringLiteral("call"));
        // The match is case-sensitive, and a type that is not among the built-in ones is kept as
        // written.
        QTest::newRow("Voice is not voice")
            << QByteArray(R"({"DefaultActions": [{"Type": "Voice"}]})") << "defaultTypes"
            << QVariant(QStringLiteral("Voice"));
        QTest::newRow("empty hotkey") << QByteArray(R"({"MacHotkey": ""})") << "hotkey"
                                      << QVariant(QStringLiteral("Ctrl+Option+Space"));
        // Only a truly empty text is replaced; blanks are neither trimmed nor treated as empty.
        QTest::newRow("blank hotkey stays")
            << QByteArray(R"({"MacHotkey": "  "})") << "hotkey" << QVariant(QStringLiteral("  "));
        // The least delay is 500. One below it, 499 gives the default 2500 and is not raised to
        // 500, while 500 itself is kept.
        QTest::newRow("delay 499")
            << QByteArray(R"({"PasteDelayMs": 499})") << "pasteDelayMs" << QVariant(qint64(2500));
        QTest::newRow("delay 500")
            << QByteArray(R"({"PasteDelayMs": 500})") << "pasteDelayMs" << QVariant(qint64(500));
        QTest::newRow("delay negative")
            << QByteArray(R"({"PasteDelayMs": -1})") << "pasteDelayMs" << QVariant(qint64(2500));
        // The least length is 5 minutes: 4 gives the default 30, not 5, and 5 itself is kept.
        QTest::newRow("minutes 4")
            << QByteArray(R"({"MeetingMinutes": 4})") << "meetingMinutes" << QVariant(qint64(30));
        QTest::newRow("minutes 5")
            << QByteArray(R"({"MeetingMinutes": 5})") << "meetingMinutes" << QVariant(qint64(5));
        QTest::newRow("minutes negative")
            << QByteArray(R"({"MeetingMinutes": -90})") << "meetingMinutes" << QVariant(qint64(30));
    }
    // Shares the body of fallbacks(). QFETCH reads the row of the running test by column name, so
    // both tables need columns called json, field and expected, of the same types.
    void normalisation() { fallbacks(); }

    // These texts give no configuration at all, in contrast to "{}", which decodes to one full of
    // defaults.
    void wholeReadFails_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("array root") << QByteArray("[{}]");
        QTest::newRow("string root") << QByteArray("\"x\"");
        QTest::newRow("truncated") << QByteArray("{\"MyName\": \"A");
        // The length is given because the first byte is zero: without it the array would end there
        // and repeat the empty case.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4);
    }
    void wholeReadFails() {
        QFETCH(QByteArray, json);
        QVERIFY(!ConfigCodec::decode(json));
    }

    // Ids are made while decoding and are not part of the JSON, so the same text read twice gives
    // actions with equal labels but different ids. An id must not be kept across a reload to find
    // an action again.
    void actionsGetFreshIdsOnEveryRead() {
        const QByteArray json = R"({"DefaultActions": [{"Label": "A", "Type": "chat"}]})";
        const AppConfig first = *ConfigCodec::decode(json);
        const AppConfig second = *ConfigCodec::decode(json);
        QVERIFY(!first.defaultActions[0].id.isNull());
        QVERIFY(first.defaultActions[0].id != second.defaultActions[0].id);
        QCOMPARE(first.defaultActions[0].label, second.defaultActions[0].label);
    }

    // Unknown keys, at the root or in a person, neither make the read fail nor drop the person.
    // The decoded record does not carry them, so toJson() gives only Email and Name.
    void unknownKeysAreIgnored() {
        const auto config = ConfigCodec::decode(
            R"({"WinHotkey": "Ctrl+Alt+P", "Contacts": [{"Name": "A", "Email": "a@x", "Extra": 1}]})");
        QVERIFY(config);
        QCOMPARE(config->contacts.size(), 1);
        QCOMPARE(ConfigCodec::toJson(config->contacts[0]).keys(), QStringList({"Email", "Name"}));
    }

    // Repeated calls give an equal list, and a default AppConfig starts out with it.
    void builtInActionsAreStableWithinARun() {
        const QList<PagerAction> &a = AppConfig::builtInActions();
        QCOMPARE(a.size(), 9);
        QCOMPARE(a, AppConfig::builtInActions());
        QCOMPARE(AppConfig().defaultActions, a);
        QCOMPARE(
            a[1].text.value(),
            QStringLiteral("Hi {firstName}, please come to my office when you have a moment."));
        QCOMPARE(a[2].type, QStringLiteral("urgent"));
        for (const PagerAction &action : a)
            QCOMPARE(action.enabled, std::optional<bool>(true));
    }

    // One person has only the required fields and the other has each optional one set, so
    // comparing their keys shows which are left out when absent.
    void writingForm() {
        AppConfig config;
        Contact plain(QStringLiteral("Ann Lee"), QStringLiteral("ann@x.org"));
        Contact full = plain;
        full.note = QStringLiteral("n");
        // Set to false on purpose: the key is written because the value is present, whatever that
        // value is.
        full.hideDefaults = false;
        full.external = true;
        full.extraActions = QList<PagerAction>{PagerAction::make("L", "voice")};
        full.info = InfoMap{{"title", "Boss"}};
        config.contacts = {plain, full};
        ContactGroup group;
        group.name = QStringLiteral("Team");
        config.groups = {group};

        const QJsonObject root = ConfigCodec::toJson(config);
        // keys() comes back sorted, as QJsonObject keeps its keys in order, so the expected names
        // are alphabetical.
        QCOMPARE(root.keys(), QStringList({"AutoSend", "Contacts", "DefaultActions", "Groups",
                                           "LinkScheme", "MacHotkey", "MeetingMinutes", "MyName",
                                           "PasteDelayMs", "SetupComplete"}));
        // Root settings are written even when they still hold their defaults.
        QCOMPARE(root["SetupComplete"], QJsonValue(false));
        QCOMPARE(root["PasteDelayMs"], QJsonValue(2500));
        const QJsonArray actions = root["DefaultActions"].toArray();
        QCOMPARE(actions.size(), 9);
        // The first built-in action has no text and the second has one, so the Text key appears
        // only in the second.
        QCOMPARE(actions[0].toObject().keys(), QStringList({"Enabled", "Label", "Type"}));
        QCOMPARE(actions[1].toObject().keys(), QStringList({"Enabled", "Label", "Text", "Type"}));
        const QJsonArray people = root["Contacts"].toArray();
        // An absent optional gives no key at all, rather than a key with null.
        QCOMPARE(people[0].toObject().keys(), QStringList({"Email", "Name"}));
        QCOMPARE(people[1].toObject().keys(),
                 QStringList({"Email", "External", "ExtraActions", "HideDefaults", "Info", "Name",
                              "Note"}));
        // The group has no members, yet Members is written: it is a plain list, not an optional.
        // The absent note and send mode leave no key.
        QCOMPARE(root["Groups"].toArray()[0].toObject().keys(), QStringList({"Members", "Name"}));

        // What is written reads back as the same records (ids aside).
        const AppConfig back = *ConfigCodec::decode(ConfigCodec::serialize(root));
        QCOMPARE(back.contacts[1].info, full.info);
        // Only the type is compared, as decoding gave this action a new id. The plain person below
        // has no actions and can be compared whole.
        QCOMPARE(back.contacts[1].extraActions->at(0).type, QStringLiteral("voice"));
        QCOMPARE(back.groups, config.groups);
        QCOMPARE(back.contacts[0], plain);
    }

    void serializedFormIsIndentedAndSorted() {
        // The keys are given in reverse order at both levels, so the checks below pass only if
        // sorting reaches nested objects too.
        QJsonObject o{{"b", 1}, {"a", QJsonObject{{"z", 1}, {"y", "/"}}}};
        const QByteArray text = ConfigCodec::serialize(o);
        QVERIFY(text.indexOf("\"a\"") < text.indexOf("\"b\""));
        QVERIFY(text.indexOf("\"y\"") < text.indexOf("\"z\""));
        // A newline and four spaces before a first-level key, the indentation of QJsonDocument's
        // indented form.
        QVERIFY(text.contains("\n    \"a\""));
    }
};

QTEST_GUILESS_MAIN(TestConfigCodec)
#include "tst_ConfigCodec.moc"
