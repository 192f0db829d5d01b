/*
 * Writes the configuration directly as UTF-8 JSON text, without building a QJsonObject tree for
 * the known fields. Writer gathers the bytes and takes care of escaping, commas and indentation,
 * while the write functions for actions, contacts and groups call it for one record each. Those
 * functions keep their keys sorted simply by the order of their statements, so a new field must be
 * put in at its alphabetical place. encode() sorts the root members itself, because it mixes in
 * keys the program does not know.
 */
#include "core/config/ConfigEncoder.h"

#include "core/config/ConfigKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Indented JSON as QJsonDocument writes it: four spaces a level, `"key": value`, members
// separated by ",\n", and empty containers as "[\n<indent>]".
class Writer {
public:
    // `expected` only reserves memory; longer output still fits, at the cost of reallocation.
    explicit Writer(qsizetype expected) { m_out.reserve(expected); }

    // Moves the buffer out, so it has to be the last call on a Writer.
    QByteArray take() { return std::move(m_out); }

    // Both overloads append without escaping, so the text must already be valid JSON.
    void raw(const char *text) { m_out.append(text); }
    void raw(const QByteArray &text) { m_out.append(text); }

    // Escapes for JSON and converts UTF-16 to UTF-8 in one pass. U+00E9 becomes the bytes c3 a9,
    // U+20AC becomes e2 82 ac, and the pair d83d de00 (U+1F600) becomes f0 9f 98 80.
    void string(const QString &s) {
        m_out.append('"');
        const char16_t *p = reinterpret_cast<const char16_t *>(s.utf16());
        const char16_t *end = p + s.size();
        while (p != end) {
            const char16_t u = *p++;
            if (u < 0x80) {
                if (u >= 0x20 && u != u'"' && u != u'\\') {
                    m_out.append(char(u));
                    continue;
                }
                // This backslash serves every case of the switch, which adds only what follows it.
                m_out.append('\\');
                switch (u) {
                case u'"':
                    m_out.append('"');
                    break;
                case u'\\':
                    m_out.append('\\');
                    break;
                case u'\b':
                    m_out.append('b');
                    break;
                case u'\f':
                    m_out.append('f');
                    break;
                case u'\n':
                    m_out.append('n');
                    break;
                case u'\r':
                    m_out.append('r');
                    break;
                case u'\t':
                    m_out.append('t');
                    break;
                default:
                    hexEscape(u, false);
                    break;
                }
            } else if (u < 0x800) {
                m_out.append(char(0xc0 | (u >> 6)));
                m_out.append(char(0x80 | (u & 0x3f)));
            } else if (QChar::isHighSurrogate(u) && p != end && QChar::isLowSurrogate(*p)) {
                // The low half is consumed here too, so the loop does not meet it again as a lone
                // surrogate.
                const char32_t c = QChar::surrogateToUcs4(u, *p++);
                m_out.append(char(0xf0 | (c >> 18)));
                m_out.append(char(0x80 | ((c >> 12) & 0x3f)));
                m_out.append(char(0x80 | ((c >> 6) & 0x3f)));
                m_out.append(char(0x80 | (c & 0x3f)));
            } else if (QChar::isSurrogate(u)) {
                m_out.append('\\');
                hexEscape(u, true); // a lone half of a pair has no UTF-8 form
            } else {
                m_out.append(char(0xe0 | (u >> 12)));
                m_out.append(char(0x80 | ((u >> 6) & 0x3f)));
                m_out.append(char(0x80 | (u & 0x3f)));
            }
        }
        m_out.append('"');
    }

    void indent(int level) { m_out.append(4 * level, ' '); }

    // Starts a member of an object at `level`; `first` tells whether one came before.
    void key(int level, const char *name, bool &first) {
        // The comma is written before a member and not after it, so optional fields can be left
        // out without leaving a stray one. Each object needs its own `first`, starting as true.
        m_out.append(first ? "" : ",\n");
        first = false;
        indent(level);
        m_out.append('"');
        m_out.append(name);
        m_out.append("\": ");
    }
    // The name passes through string(), since keys of `info` and unknown root keys may need
    // escaping; the overload above writes its name unescaped.
    void key(int level, const QString &name, bool &first) {
        m_out.append(first ? "" : ",\n");
        first = false;
        indent(level);
        string(name);
        m_out.append(": ");
    }
    // Ends an object or array whose members stood at `level` + 1.
    void close(int level, bool empty, char bracket) {
        // The opening bracket already brought a line break, so an empty container needs no second
        // one: at level 1 it reads "[\n    ]". After a member the break is still missing.
        if (!empty)
            m_out.append('\n');
        indent(level);
        m_out.append(bracket);
    }

    void boolean(bool b) { m_out.append(b ? "true" : "false"); }
    void integer(qint64 n) { m_out.append(QByteArray::number(n)); }

private:
    // Writes the "u" and four digits; the caller must have written the backslash.
    void hexEscape(char16_t u, bool full) {
        static const char digits[] = "0123456789abcdef";
        m_out.append('u');
        if (!full)
            m_out.append("00");
        else
            m_out.append(digits[(u >> 12) & 0xf]).append(digits[(u >> 8) & 0xf]);
        m_out.append(digits[(u >> 4) & 0xf]).append(digits[u & 0xf]);
    }

    QByteArray m_out;
};

void writeAction(Writer &w, int level, const PagerAction &a) {
    bool first = true;
    w.raw("{\n");
    if (a.enabled) {
        w.key(level + 1, ConfigKeys::enabled, first);
        w.boolean(*a.enabled);
    }
    w.key(level + 1, ConfigKeys::label, first);
    w.string(a.label);
    if (a.text) {
        w.key(level + 1, ConfigKeys::text, first);
        w.string(*a.text);
    }
    w.key(level + 1, ConfigKeys::type, first);
    w.string(a.type);
    // Never empty, as label and type are written unconditionally; contacts and groups can pass
    // false for the same reason.
    w.close(level, false, '}');
}

// `level` is that of the line on which the bracket opens. The caller has already written the key
// or indentation before it, and `each` gets `level` + 1 so that a record's closing brace lines up
// with its opening one.
template <typename T, typename Each>
void writeArray(Writer &w, int level, const QList<T> &items, Each each) {
    w.raw("[\n");
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            w.raw(",\n");
        w.indent(level + 1);
        each(w, level + 1, items[i]);
    }
    w.close(level, items.isEmpty(), ']');
}

void writeStrings(Writer &w, int level, const QStringList &items) {
    writeArray(w, level, items, [](Writer &out, int, const QString &s) { out.string(s); });
}

void writeContact(Writer &w, int level, const Contact &c) {
    bool first = true;
    w.raw("{\n");
    w.key(level + 1, ConfigKeys::email, first);
    w.string(c.email);
    if (c.external) {
        w.key(level + 1, ConfigKeys::external, first);
        w.boolean(*c.external);
    }
    if (c.extraActions) {
        w.key(level + 1, ConfigKeys::extraActions, first);
        writeArray(w, level + 1, *c.extraActions, writeAction);
    }
    if (c.hideDefaults) {
        w.key(level + 1, ConfigKeys::hideDefaults, first);
        w.boolean(*c.hideDefaults);
    }
    if (c.info) {
        w.key(level + 1, ConfigKeys::info, first);
        w.raw("{\n");
        // The nested object counts its own members; sharing `first`, already false by now, would
        // put a comma before its first entry.
        bool firstInfo = true;
        for (auto it = c.info->cbegin(); it != c.info->cend(); ++it) {
            w.key(level + 2, it.key(), firstInfo);
            w.string(it.value());
        }
        // This object can be empty, so the real state is passed on.
        w.close(level + 1, c.info->isEmpty(), '}');
    }
    w.key(level + 1, ConfigKeys::name, first);
    w.string(c.name);
    if (c.note) {
        w.key(level + 1, ConfigKeys::note, first);
        w.string(*c.note);
    }
    w.close(level, false, '}');
}

void writeGroup(Writer &w, int level, const ContactGroup &g) {
    bool first = true;
    w.raw("{\n");
    if (g.extraActions) {
        w.key(level + 1, ConfigKeys::extraActions, first);
        writeArray(w, level + 1, *g.extraActions, writeAction);
    }
    if (g.hideDefaults) {
        w.key(level + 1, ConfigKeys::hideDefaults, first);
        w.boolean(*g.hideDefaults);
    }
    w.key(level + 1, ConfigKeys::members, first);
    writeStrings(w, level + 1, g.members);
    w.key(level + 1, ConfigKeys::name, first);
    w.string(g.name);
    if (g.note) {
        w.key(level + 1, ConfigKeys::note, first);
        w.string(*g.note);
    }
    if (g.sendMode) {
        w.key(level + 1, ConfigKeys::sendMode, first);
        w.string(*g.sendMode);
    }
    w.close(level, false, '}');
}

// A value of a key this program does not know, as QJsonDocument writes it one level down.
QByteArray otherValue(const QJsonValue &value) {
    // The array wrapper lets QJsonDocument write a bare value, and indents nested lines for a
    // member at level 1. Cut off are 6 bytes in front (bracket, line break, four spaces) and 3 at
    // the end: for true, 13 bytes leave the 4 of "true".
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Indented);
    // "[\n    <value>\n]\n"
    return wrapped.mid(6, wrapped.size() - 6 - 3);
}

} // namespace

QByteArray ConfigEncoder::encode(const AppConfig &config, const QJsonObject &others) {
    using Member = std::pair<QString, std::function<void(Writer &)>>;
    // The order of this list is free, as it is sorted below. The functions refer to `config` and
    // run before encode() returns.
    std::vector<Member> members{
        {QString::fromLatin1(ConfigKeys::autoSend), [&](Writer &w) { w.boolean(config.autoSend); }},
        {QString::fromLatin1(ConfigKeys::contacts),
         [&](Writer &w) { writeArray(w, 1, config.contacts, writeContact); }},
        {QString::fromLatin1(ConfigKeys::defaultActions),
         [&](Writer &w) { writeArray(w, 1, config.defaultActions, writeAction); }},
        {QString::fromLatin1(ConfigKeys::groups),
         [&](Writer &w) { writeArray(w, 1, config.groups, writeGroup); }},
        {QString::fromLatin1(ConfigKeys::linkScheme),
         [&](Writer &w) { w.string(config.linkScheme); }},
        {QString::fromLatin1(ConfigKeys::hotkey), [&](Writer &w) { w.string(config.hotkey); }},
        {QString::fromLatin1(ConfigKeys::meetingMinutes),
         [&](Writer &w) { w.integer(config.meetingMinutes); }},
        {QString::fromLatin1(ConfigKeys::myName), [&](Writer &w) { w.string(config.myName); }},
        {QString::fromLatin1(ConfigKeys::pasteDelayMs),
         [&](Writer &w) { w.integer(config.pasteDelayMs); }},
        {QString::fromLatin1(ConfigKeys::setupComplete),
         [&](Writer &w) { w.boolean(config.setupComplete); }},
    };
    // Taken before unknown keys are appended, so that the search below covers just the program's
    // own. An index bound also stays valid when push_back() reallocates, which an iterator would
    // not.
    const qsizetype known = qsizetype(members.size());
    for (auto it = others.begin(); it != others.end(); ++it) {
        const QString key = it.key();
        const bool ours = std::any_of(members.begin(), members.begin() + known,
                                      [&](const Member &m) { return m.first == key; });
        // A known key in `others` is dropped, so the value from `config` wins and no key appears
        // twice. The value is turned to text now and kept in the function, independent of the
        // iterator.
        if (!ours)
            members.push_back({key, [value = otherValue(it.value())](Writer &w) { w.raw(value); }});
    }
    // Compares by character code, so upper-case letters come before lower-case ones. From here on
    // the first `known` entries are no longer just the program's own.
    std::sort(members.begin(), members.end(),
              [](const Member &a, const Member &b) { return a.first < b.first; });

    // A rough size guess: 10 contacts and 2 groups reserve 256 * 12 + 4096 = 7168 bytes.
    Writer w(256 * (config.contacts.size() + config.groups.size()) + 4096);
    w.raw("{\n");
    bool first = true;
    for (const Member &m : members) {
        w.key(1, m.first, first);
        m.second(w);
    }
    // The root always has members, so the line break before the brace is fixed; the one after it
    // ends the file as QJsonDocument does.
    w.raw("\n}\n");
    return w.take();
}
