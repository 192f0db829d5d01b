#include "DocumentDecoder.h"
#include "TestFiles.h"
#include "config/ConfigCodec.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

// The lean reader against the document-based one it replaced: on generated settings files, on
// the same files damaged at random, and on the JSON parsing corpus placed where settings go,
// both must agree on whether the text reads and on every record it gives (action ids aside:
// they are fresh on every read).
class TestConfigReader : public QObject {
    Q_OBJECT

    static AppConfig withoutIds(AppConfig c) {
        const auto clear = [](QList<PagerAction> &actions) {
            for (PagerAction &a : actions)
                a.id = QUuid();
        };
        clear(c.defaultActions);
        for (Contact &p : c.contacts) {
            if (p.extraActions)
                clear(*p.extraActions);
        }
        for (ContactGroup &g : c.groups) {
            if (g.extraActions)
                clear(*g.extraActions);
        }
        return c;
    }

    static QByteArray difference(const AppConfig &a, const AppConfig &b) {
        if (a.contacts != b.contacts) {
            for (qsizetype i = 0; i < std::min(a.contacts.size(), b.contacts.size()); ++i) {
                const Contact &x = a.contacts[i];
                const Contact &y = b.contacts[i];
                if (x == y)
                    continue;
                const char *field = x.name != y.name                   ? "name"
                                    : x.email != y.email               ? "email"
                                    : x.note != y.note                 ? "note"
                                    : x.info != y.info                 ? "info"
                                    : x.extraActions != y.extraActions ? "actions"
                                                                       : "flags";
                QByteArray detail;
                if (x.info && y.info) {
                    for (auto it = x.info->cbegin(); it != x.info->cend(); ++it)
                        detail +=
                            it.key().toUtf8() + "=" + it.value().toUtf8().toPercentEncoding() + ";";
                    detail += " / ";
                    for (auto it = y.info->cbegin(); it != y.info->cend(); ++it)
                        detail +=
                            it.key().toUtf8() + "=" + it.value().toUtf8().toPercentEncoding() + ";";
                } else {
                    detail = x.info ? "lean has info" : y.info ? "document has info" : "";
                }
                return "person " + QByteArray::number(i) + " " + field + detail;
            }
            return "people";
        }
        if (a.groups != b.groups)
            return "groups";
        if (a.defaultActions != b.defaultActions)
            return "default actions";
        return "settings " + a.hotkey.toUtf8() + " / " + b.hotkey.toUtf8() + ", " +
               a.myName.toUtf8() + " / " + b.myName.toUtf8() + ", " + a.linkScheme.toUtf8() +
               " / " + b.linkScheme.toUtf8() + ", " + QByteArray::number(a.pasteDelayMs) + " / " +
               QByteArray::number(b.pasteDelayMs) + ", " + QByteArray::number(a.meetingMinutes) +
               " / " + QByteArray::number(b.meetingMinutes);
    }

    // True when both readers agree; says where they differ otherwise.
    static bool agree(const QByteArray &json, QByteArray *why) {
        const std::optional<AppConfig> lean = ConfigCodec::decode(json);
        const std::optional<AppConfig> reference = DocumentDecoder::decode(json);
        if (lean.has_value() != reference.has_value()) {
            *why = "only " + QByteArray(lean ? "the lean" : "the document") + " reader reads: ";
        } else if (lean && withoutIds(*lean) != withoutIds(*reference)) {
            *why = "the records differ (" + difference(withoutIds(*lean), withoutIds(*reference)) +
                   "): ";
        } else {
            return true;
        }
        *why += json.left(300).toPercentEncoding(" {}[]\":,");
        return false;
    }

    // Generates settings files: mostly well-formed values, with mistyped ones, nulls, unknown
    // and duplicate keys, escapes, raw control characters, text beyond ASCII and numbers in
    // every spelling, in random layout.
    class Generator {
    public:
        explicit Generator(quint32 seed)
            : m_random(seed) {}

        QByteArray settings() {
            QByteArray out = pick(5) == 0 ? "\xef\xbb\xbf" : "";
            object(out, {{"MacHotkey", &Generator::text},
                         {"MyName", &Generator::text},
                         {"LinkScheme", &Generator::text},
                         {"AutoSend", &Generator::boolean},
                         {"PasteDelayMs", &Generator::number},
                         {"MeetingMinutes", &Generator::number},
                         {"SetupComplete", &Generator::boolean},
                         {"DefaultActions", &Generator::actions},
                         {"Contacts", &Generator::people},
                         {"Groups", &Generator::groups}});
            space(out);
            return out;
        }

    private:
        using Write = void (Generator::*)(QByteArray &);
        struct Field {
            const char *key;
            Write write;
        };

        int pick(int n) { return int(m_random.bounded(n)); }

        void space(QByteArray &out) {
            static const char *const spaces[] = {"", "", " ", "\n    ", "\t", "\r\n"};
            out += spaces[pick(6)];
        }

        // The key in plain form or, now and then, with an escape that reads the same.
        void key(QByteArray &out, const char *name) {
            out += '"';
            if (pick(12) == 0)
                out += QByteArray("\\u00") + QByteArray::number(uchar(name[0]), 16) + (name + 1);
            else
                out += name;
            out += '"';
            space(out);
            out += ':';
            space(out);
        }

        // An object of the given fields in random order, some missing, some twice, some
        // mistyped, with unknown keys between them.
        void object(QByteArray &out, std::initializer_list<Field> fields) {
            out += '{';
            bool first = true;
            for (const Field &f : fields) {
                const int repeats = pick(10) == 0 ? 0 : (pick(15) == 0 ? 2 : 1);
                for (int i = 0; i < repeats; ++i) {
                    if (!first)
                        out += ',';
                    first = false;
                    space(out);
                    key(out, pick(20) == 0 ? "Unknown" : f.key);
                    if (pick(12) == 0)
                        junk(out, 2);
                    else
                        (this->*f.write)(out);
                }
            }
            space(out);
            out += '}';
        }

        void text(QByteArray &out) {
            static const char *const pieces[] = {"Ann",
                                                 "Lee",
                                                 " ",
                                                 "@",
                                                 "example.org",
                                                 "Stra\xc3\x9f"
                                                 "e",
                                                 "\\\"",
                                                 "\\\\",
                                                 "\\/",
                                                 "\\n",
                                                 "\\t",
                                                 "\\u00e9",
                                                 "\\ud83d\\ude00",
                                                 "\\ud800",
                                                 "\\a",
                                                 "\t",
                                                 "\x01",
                                                 "\xf0\x9f\x98\x80",
                                                 "e\xcc\x81",
                                                 "\xc3\xa9",
                                                 "\\u0000",
                                                 "title",
                                                 "Ren\xc3\xa9"};
            out += '"';
            for (int n = pick(5); n > 0; --n)
                out += pieces[pick(int(std::size(pieces)))];
            out += '"';
        }

        void boolean(QByteArray &out) { out += pick(2) ? "true" : "false"; }

        void number(QByteArray &out) {
            static const char *const numbers[] = {"0",
                                                  "-0",
                                                  "2500",
                                                  "2500.0",
                                                  "2500.5",
                                                  "499",
                                                  "500",
                                                  "4",
                                                  "5",
                                                  "-1",
                                                  "1e3",
                                                  "1E+3",
                                                  "4.5e1",
                                                  "1.",
                                                  "1.00",
                                                  "-0.0",
                                                  "1e400",
                                                  "1e-400",
                                                  "9223372036854775807",
                                                  "9223372036854775808",
                                                  "-9223372036854775808",
                                                  "12345678901234567890",
                                                  "30"};
            out += numbers[pick(int(std::size(numbers)))];
        }

        void strings(QByteArray &out) {
            out += '[';
            for (int n = pick(4); n > 0; --n) {
                if (pick(15) == 0)
                    junk(out, 1);
                else
                    text(out);
                if (n > 1)
                    out += ',';
            }
            out += ']';
        }

        void info(QByteArray &out) {
            out += '{';
            const int n = pick(4);
            for (int i = 0; i < n; ++i) {
                static const char *const keys[] = {"title", "Title", "department", "x"};
                key(out, keys[pick(4)]);
                if (pick(15) == 0)
                    junk(out, 1);
                else
                    text(out);
                if (i + 1 < n)
                    out += ',';
            }
            out += '}';
        }

        void action(QByteArray &out) {
            object(out, {{"Label", &Generator::text},
                         {"Type", &Generator::actionType},
                         {"Text", &Generator::text},
                         {"Enabled", &Generator::boolean}});
        }

        void actionType(QByteArray &out) {
            static const char *const types[] = {"\"call\"", "\"voice\"", "\"message\"", "\"task\"",
                                                "\"Voice\""};
            out += types[pick(5)];
        }

        void person(QByteArray &out) {
            object(out, {{"Name", &Generator::text},
                         {"Email", &Generator::text},
                         {"Note", &Generator::text},
                         {"HideDefaults", &Generator::boolean},
                         {"External", &Generator::boolean},
                         {"ExtraActions", &Generator::actions},
                         {"Info", &Generator::info}});
        }

        void group(QByteArray &out) {
            object(out, {{"Name", &Generator::text},
                         {"Note", &Generator::text},
                         {"SendMode", &Generator::text},
                         {"Members", &Generator::strings},
                         {"HideDefaults", &Generator::boolean},
                         {"ExtraActions", &Generator::actions}});
        }

        void list(QByteArray &out, Write element, int most) {
            out += '[';
            for (int n = pick(most); n > 0; --n) {
                space(out);
                if (pick(40) == 0)
                    junk(out, 1);
                else
                    (this->*element)(out);
                if (n > 1)
                    out += ',';
            }
            space(out);
            out += ']';
        }

        void actions(QByteArray &out) { list(out, &Generator::action, 4); }
        void people(QByteArray &out) { list(out, &Generator::person, 6); }
        void groups(QByteArray &out) { list(out, &Generator::group, 3); }

        // Any value at all.
        void junk(QByteArray &out, int depth) {
            switch (pick(depth > 0 ? 7 : 5)) {
            case 0:
                out += "null";
                break;
            case 1:
                boolean(out);
                break;
            case 2:
                number(out);
                break;
            case 3:
            case 4:
                text(out);
                break;
            case 5:
                out += '[';
                junk(out, depth - 1);
                out += ']';
                break;
            default:
                out += "{\"Name\":";
                junk(out, depth - 1);
                out += '}';
                break;
            }
        }

        QRandomGenerator m_random;
    };

private Q_SLOTS:
    void generatedFiles() {
        Generator generator(20261216);
        int read = 0;
        for (int i = 0; i < 3000; ++i) {
            const QByteArray json = generator.settings();
            QByteArray why;
            QVERIFY2(agree(json, &why), why.constData());
            read += ConfigCodec::decode(json).has_value();
        }
        // Most are valid JSON; numbers beyond a double's range make the rest fail as a whole.
        QVERIFY(read > 2000);
    }

    void damagedFiles() {
        // Generated files cut short, with a byte changed, dropped or doubled.
        Generator generator(7);
        QRandomGenerator random(11);
        for (int i = 0; i < 3000; ++i) {
            QByteArray json = generator.settings();
            const auto at = qsizetype(random.bounded(int(json.size())));
            switch (random.bounded(4)) {
            case 0:
                json.truncate(at);
                break;
            case 1:
                json[at] = char(random.bounded(256));
                break;
            case 2:
                json.remove(at, 1);
                break;
            default:
                json.insert(at, json[at]);
                break;
            }
            QByteArray why;
            QVERIFY2(agree(json, &why), why.constData());
        }
    }

    void corpusInEveryPlace() {
        const QString dir = TestFiles::corporaDir();
        if (dir.isEmpty())
            QSKIP("shared test corpora not found beside the repository");
        // Each corpus text as the file itself and as the value of fields of every type.
        const QList<std::pair<QByteArray, QByteArray>> places{
            {"", ""},
            {"{\"MyName\": ", "}"},
            {"{\"PasteDelayMs\": ", "}"},
            {"{\"AutoSend\": ", "}"},
            {"{\"Contacts\": ", "}"},
            {"{\"Contacts\": [{\"Info\": ", "}]}"},
            {"{\"Groups\": [{\"Members\": ", "}]}"},
            {"{\"DefaultActions\": [{\"Label\": ", "}]}"},
        };
        int files = 0;
        for (const char *sub : {"/json-parsing/test_parsing", "/json-parsing/test_transform"}) {
            for (const QString &name : QDir(dir + sub).entryList(QDir::Files)) {
                const QByteArray text = TestFiles::read(dir + sub + u'/' + name);
                for (const auto &[before, after] : places) {
                    QByteArray why;
                    QVERIFY2(agree(before + text + after, &why),
                             qPrintable(name + u' ' + QString::fromUtf8(why)));
                }
                ++files;
            }
        }
        QVERIFY(files > 300);
    }

    void nestingLimit_data() {
        QTest::addColumn<int>("depth");
        for (int depth : {1022, 1023, 1024, 1025})
            QTest::addRow("%d levels", depth) << depth;
    }
    void nestingLimit() {
        // Counting the root object: the deepest nesting the document reader accepts, and one
        // more.
        QFETCH(int, depth);
        const QByteArray json = "{\"Contacts\":" + QByteArray(depth - 1, '[') +
                                QByteArray(depth - 1, ']') + ",\"MyName\":\"A\"}";
        QByteArray why;
        QVERIFY2(agree(json, &why), why.constData());
        QVERIFY(agree("{\"X\":" + QByteArray(depth - 1, '{').replace("{", "{\"a\":") + "1" +
                          QByteArray(depth - 1, '}') + "}",
                      &why));
    }

    void duplicateKeys_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("title");
        QTest::newRow("address twice")
            << QByteArray(R"({"Contacts": [{"Email": "old@x", "Email": "new@x"}]})") << "new@x"
            << "";
        QTest::newRow("same key spelled with an escape")
            << QByteArray(R"({"Contacts": [{"Email": "old@x", "\u0045mail": "new@x"}]})") << "new@x"
            << "";
        QTest::newRow("people twice")
            << QByteArray(R"({"Contacts": [{"Email": "a@x"}], "Contacts": [{"Email": "b@x"}]})")
            << "b@x"
            << "";
        QTest::newRow("detail twice")
            << QByteArray(
                   R"({"Contacts": [{"Email": "a@x", "Info": {"title": "A", "title": "B"}}]})")
            << "a@x"
            << "B";
    }
    void duplicateKeys() {
        // The last of several equal keys counts, as with every reader this program has had:
        // an upgrade never gives a person another address.
        QFETCH(QByteArray, json);
        QFETCH(QString, email);
        QFETCH(QString, title);
        const std::optional<AppConfig> config = ConfigCodec::decode(json);
        QVERIFY(config);
        QCOMPARE(config->contacts.size(), 1);
        QCOMPARE(config->contacts[0].email, email);
        QCOMPARE(config->contacts[0].field(QStringLiteral("title")), title);
        QByteArray why;
        QVERIFY2(agree(json, &why), why.constData());
    }
};

QTEST_GUILESS_MAIN(TestConfigReader)
#include "tst_ConfigReader.moc"
