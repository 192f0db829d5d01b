/*
 * Writes random settings JSON straight into a byte array, without a JSON library, so it can also
 * produce text that a strict parser refuses. settings() hands object() a table of keys and member
 * functions; object() and list() call back through such pointers, so nested people, groups and
 * actions get the same gaps, duplicates and wrong types as the top level. All choices draw from
 * one seeded generator: a seed repeats the whole sequence of files, and an added or reordered draw
 * changes everything after it.
 */
#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <initializer_list>
#include <iterator>

// Generates settings files: mostly well-formed values, with mistyped ones, nulls, unknown
// and duplicate keys, escapes, raw control characters, text beyond ASCII and numbers in
// every spelling, in random layout.
class SettingsGenerator {
public:
    explicit SettingsGenerator(quint32 seed)
        : m_random(seed) {}

    QByteArray settings() {
        // About one file in five starts with the UTF-8 byte order mark.
        QByteArray out = pick(5) == 0 ? "\xef\xbb\xbf" : "";
        object(out, {{"MacHotkey", &SettingsGenerator::text},
                     {"MyName", &SettingsGenerator::text},
                     {"LinkScheme", &SettingsGenerator::text},
                     {"AutoSend", &SettingsGenerator::boolean},
                     {"PasteDelayMs", &SettingsGenerator::number},
                     {"MeetingMinutes", &SettingsGenerator::number},
                     {"SetupComplete", &SettingsGenerator::boolean},
                     {"DefaultActions", &SettingsGenerator::actions},
                     {"Contacts", &SettingsGenerator::people},
                     {"Groups", &SettingsGenerator::groups}});
        space(out);
        return out;
    }

private:
    using Write = void (SettingsGenerator::*)(QByteArray &);
    // Pairs a key with the method that writes its well-formed value. The key must not be empty,
    // since key() may escape its first character.
    struct Field {
        const char *key;
        Write write;
    };

    // Gives 0 to n - 1, so pick(12) == 0 holds about one time in twelve; n must be above zero.
    int pick(int n) { return int(m_random.bounded(n)); }

    void space(QByteArray &out) {
        // Two of the six entries are empty, so about a third of the gaps have no white space.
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
            // One field in ten is left out, and one in fifteen of the others is written twice:
            // about 10% missing, 6% doubled and 84% once. The second copy is drawn anew, so its
            // value can differ from the first. Fields come out in the order of the table.
            const int repeats = pick(10) == 0 ? 0 : (pick(15) == 0 ? 2 : 1);
            for (int i = 0; i < repeats; ++i) {
                // The comma goes in front of a member, not after it, because whether another one
                // follows is not known yet: the fields still to come may all be left out.
                if (!first)
                    out += ',';
                first = false;
                space(out);
                // The unknown name replaces only the key. The value is still drawn as for the real
                // field, so a reader that ignores the key may have to step over a whole list of
                // people.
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
        // The pieces are JSON source, appended as they are. Those with a doubled backslash become
        // escapes in the file, among them a lone surrogate and "\a", which JSON does not know;
        // "\t" and "\x01" are raw control bytes, which strict JSON forbids inside text. One
        // literal is split after \x9f because the hex escape would otherwise take the following e
        // as another digit.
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
        // Zero to four pieces, so about one text in five is empty.
        for (int n = pick(5); n > 0; --n)
            out += pieces[pick(int(std::size(pieces)))];
        out += '"';
    }

    void boolean(QByteArray &out) { out += pick(2) ? "true" : "false"; }

    void number(QByteArray &out) {
        // Kept as text so that the spelling survives: 2500 and 2500.0 are equal but read
        // differently. "1." is not valid JSON, 1e400 is too large for a double and 1e-400 too
        // small. 9223372036854775807 is the largest signed 64-bit value, so the entry after it no
        // longer fits.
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
            // n counts down, so 1 marks the last element, which gets no comma.
            if (n > 1)
                out += ',';
        }
        out += ']';
    }

    // Draws up to three keys independently, so one can repeat, and "title" can stand beside
    // "Title", which differs only in case. A repeated key here is therefore more common than in
    // object().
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

    // Going through object() means an action can lack its type, carry it twice or have a value of
    // the wrong kind there.
    void action(QByteArray &out) {
        object(out, {{"Label", &SettingsGenerator::text},
                     {"Type", &SettingsGenerator::actionType},
                     {"Text", &SettingsGenerator::text},
                     {"Enabled", &SettingsGenerator::boolean}});
    }

    void actionType(QByteArray &out) {
        // The entries bring their own quotes because they are appended as finished JSON. "Voice"
        // differs from "voice" only in case, which shows how strictly a reader compares types.
        static const char *const types[] = {"\"call\"", "\"voice\"", "\"message\"", "\"task\"",
                                            "\"Voice\""};
        out += types[pick(5)];
    }

    // The address is free text from text(), so it can be empty, lack an @ or equal another
    // person's.
    void person(QByteArray &out) {
        object(out, {{"Name", &SettingsGenerator::text},
                     {"Email", &SettingsGenerator::text},
                     {"Note", &SettingsGenerator::text},
                     {"HideDefaults", &SettingsGenerator::boolean},
                     {"External", &SettingsGenerator::boolean},
                     {"ExtraActions", &SettingsGenerator::actions},
                     {"Info", &SettingsGenerator::info}});
    }

    // Members are drawn without regard to the contacts, so a member need not match any person in
    // the file. SendMode is free text as well, not one of a fixed set of words.
    void group(QByteArray &out) {
        object(out, {{"Name", &SettingsGenerator::text},
                     {"Note", &SettingsGenerator::text},
                     {"SendMode", &SettingsGenerator::text},
                     {"Members", &SettingsGenerator::strings},
                     {"HideDefaults", &SettingsGenerator::boolean},
                     {"ExtraActions", &SettingsGenerator::actions}});
    }

    void list(QByteArray &out, Write element, int most) {
        out += '[';
        // `most` is exclusive: people() passes 6 and gets zero to five elements.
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

    // People and groups lead down to actions, and an action holds no list, so the nesting ends
    // here; junk() limits its own depth.
    void actions(QByteArray &out) { list(out, &SettingsGenerator::action, 4); }
    void people(QByteArray &out) { list(out, &SettingsGenerator::person, 6); }
    void groups(QByteArray &out) { list(out, &SettingsGenerator::group, 3); }

    // Any value at all.
    void junk(QByteArray &out, int depth) {
        // At depth 0 the draw stays below 5, which rules out the two branches that call junk()
        // again and so ends the recursion. Depth 2 allows at most two wrappers, as in
        // [{"Name":null}].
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
        // Two of the numbers lead to text, making it twice as likely as each other kind.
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
