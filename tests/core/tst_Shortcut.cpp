/*
 * Checks how shortcut text such as Ctrl+Option+Space turns into a key code with modifier bits, and
 * how it is shown to the user. parse() gives nothing unless a known key and a modifier are left at
 * the end, while display() works on the pieces of the text and shows even what parse() refuses.
 * keyCode() and keyName() translate between lower-case names and codes. Table rows in a _data
 * function feed the test of the same name.
 */
#include "core/hotkey/Shortcut.h"

#include <QTest>

// Lets the enum be a test data column and be fetched again; it must stand outside any namespace
// and before its first use.
Q_DECLARE_METATYPE(ShortcutStyle)

namespace {
// Bit flags, combined with | in the rows. They are quint32 because a data row accepts only values
// of exactly its column's type.
constexpr quint32 Ctrl = Shortcut::Control;
constexpr quint32 Opt = Shortcut::Option;
constexpr quint32 Cmd = Shortcut::Command;
constexpr quint32 Shift = Shortcut::Shift;
} // namespace

class TestShortcut : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("modifiers");
        // The u suffix matters: a plain 49 is an int and would not fit the quint32 column.
        QTest::newRow("default") << "Ctrl+Option+Space" << true << 49u << (Ctrl | Opt);
        QTest::newRow("lower case") << "ctrl+option+space" << true << 49u << (Ctrl | Opt);
        QTest::newRow("long names") << "Control+Alt+Space" << true << 49u << (Ctrl | Opt);
        QTest::newRow("shouting") << "CTRL+option+SPACE" << true << 49u << (Ctrl | Opt);
        // Cmd and Command set the same bit, so naming a modifier twice changes nothing.
        QTest::newRow("all four") << "Shift+Cmd+Command+Option+Ctrl+K" << true << 40u
                                  << (Ctrl | Opt | Cmd | Shift);
        QTest::newRow("modifiers after the key") << "P+Ctrl" << true << 35u << Ctrl;
        // Code 0 is a real key, so "no key found" cannot be expressed as 0.
        QTest::newRow("letter a is code 0") << "Cmd+a" << true << 0u << Cmd;
        // Splitting at the plus signs gives empty pieces at both ends and in the middle; they are
        // skipped and do not count as unknown keys.
        QTest::newRow("empty tokens dropped") << "+Ctrl++Space+" << true << 49u << Ctrl;
        // P sets code 35, then Q replaces it with 12.
        QTest::newRow("last key wins") << "Ctrl+P+Q" << true << 12u << Ctrl;
        // An unknown piece clears the key found so far but does not end the parsing: F1 leaves no
        // key, then Space sets 49. In the next row the order is reversed, so no key is left and
        // the text is invalid.
        QTest::newRow("key after an unknown token") << "Ctrl+F1+Space" << true << 49u << Ctrl;
        QTest::newRow("unknown token clears the key") << "Ctrl+Space+F1" << false << 0u << 0u;
        QTest::newRow("digits are not keys") << "Ctrl+1" << false << 0u << 0u;
        QTest::newRow("no modifier") << "Space" << false << 0u << 0u;
        QTest::newRow("no key") << "Ctrl+Option" << false << 0u << 0u;
        QTest::newRow("empty") << "" << false << 0u << 0u;
        QTest::newRow("only separators") << "+++" << false << 0u << 0u;
        // Pieces are not trimmed, so a blank followed by Space is an unknown name.
        QTest::newRow("blank before the key name") << "Ctrl+ Space" << false << 0u << 0u;
        // Only the plus sign separates; the whole text is one unknown piece, with neither modifier
        // nor key.
        QTest::newRow("other separators") << "Ctrl-Space" << false << 0u << 0u;
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(quint32, keyCode);
        QFETCH(quint32, modifiers);
        const std::optional<KeyCombination> parsed = Shortcut::parse(text);
        QCOMPARE(parsed.has_value(), valid);
        // A wrong has_value() has already ended the test above, so there is a value to dereference
        // here.
        if (valid)
            QCOMPARE(*parsed, (KeyCombination{keyCode, modifiers}));
    }

    void keyCodes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code"); // -1: not a key
        // The codes are int here so that -1 can mark a name without a key. "A" is refused because
        // keyCode() knows lower-case names only; ignoring letter case is up to parse().
        const QList<std::pair<const char *, int>> keys{
            {"space", 49}, {"a", 0},   {"s", 1},  {"d", 2},       {"f", 3},  {"h", 4},  {"g", 5},
            {"z", 6},      {"x", 7},   {"c", 8},  {"v", 9},       {"b", 11}, {"q", 12}, {"w", 13},
            {"e", 14},     {"r", 15},  {"y", 16}, {"t", 17},      {"o", 31}, {"u", 32}, {"i", 34},
            {"p", 35},     {"l", 37},  {"j", 38}, {"k", 40},      {"n", 45}, {"m", 46}, {"A", -1},
            {"1", -1},     {"f1", -1}, {"", -1},  {"return", -1}, {"ä", -1},
        };
        // The empty name needs a visible row title, and the names are read as UTF-8 for the one
        // that is not ASCII.
        for (const auto &[name, code] : keys)
            QTest::newRow(*name ? name : "(empty)") << QString::fromUtf8(name) << code;
    }
    void keyCodes() {
        QFETCH(QString, name);
        QFETCH(int, code);
        const std::optional<quint32> found = Shortcut::keyCode(name);
        if (code < 0) {
            QVERIFY(!found);
            return;
        }
        QCOMPARE(found, std::optional<quint32>(quint32(code)));
        // The way back must give the same lower-case name, so no two keys may share a code.
        QCOMPARE(Shortcut::keyName(quint32(code)), name);
    }

    void keyNameOfUnnamedCodes() {
        // Code 10 is a gap between v at 9 and b at 11, and 1000 lies far beyond the table; both
        // give an empty name instead of an error.
        for (quint32 code : {10u, 18u, 36u, 48u, 50u, 53u, 1000u})
            QCOMPARE(Shortcut::keyName(code), QString());
    }

    void display_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ShortcutStyle>("style");
        QTest::addColumn<QString>("expected");
        const auto sym = ShortcutStyle::Symbols;
        const auto words = ShortcutStyle::Words;
        // Symbols are joined without a separator, and the key name gets a capital first letter.
        QTest::newRow("symbols: default") << "Ctrl+Option+Space" << sym << "⌃⌥Space";
        QTest::newRow("symbols: three modifiers") << "Ctrl+Option+Cmd+P" << sym << "⌃⌥⌘P";
        // Modifiers are not sorted: Shift stays in front of Command because the text has it there.
        QTest::newRow("symbols: order as written") << "shift+cmd+k" << sym << "⇧⌘K";
        QTest::newRow("symbols: long names") << "control+alt+command+space" << sym << "⌃⌥⌘Space";
        // parse() refuses this text, yet display() still shows the unknown piece.
        QTest::newRow("symbols: invalid shown too") << "Ctrl+F1" << sym << "⌃F1";
        QTest::newRow("symbols: empty tokens") << "++Ctrl++x" << sym << "⌃X";
        QTest::newRow("words: default") << "Ctrl+Option+Space" << words << "Ctrl+Alt+Space";
        // In words, Option becomes Alt and Command becomes Super, joined by plus signs.
        QTest::newRow("words: command is super")
            << "Ctrl+Option+Cmd+P" << words << "Ctrl+Alt+Super+P";
        QTest::newRow("words: order as written") << "shift+cmd+k" << words << "Shift+Super+K";
        QTest::newRow("words: long names")
            << "CONTROL+alt+Command+SPACE" << words << "Ctrl+Alt+Super+Space";
        QTest::newRow("words: invalid shown too") << "Ctrl+f1" << words << "Ctrl+F1";
        QTest::newRow("words: empty tokens") << "+Option++t+" << words << "Alt+T";
        QTest::newRow("empty") << "" << words << "";
    }
    void display() {
        QFETCH(QString, text);
        QFETCH(ShortcutStyle, style);
        QFETCH(QString, expected);
        QCOMPARE(Shortcut::display(text, style), expected);
    }

    void displayDefaultsToThePlatformStyle() {
        QCOMPARE(Shortcut::display("Ctrl+Option+Space"),
                 Shortcut::display("Ctrl+Option+Space", Shortcut::platformStyle()));
#ifdef Q_OS_LINUX
        // Only Linux has its style fixed here; elsewhere the test asks just that the default and
        // platformStyle() agree.
        QCOMPARE(Shortcut::platformStyle(), ShortcutStyle::Words);
#endif
    }

    void presetsAreValidAndInOrder() {
        const QStringList expected{"Ctrl+Option+Space", "Ctrl+Option+P", "Ctrl+Option+Cmd+P",
                                   "Ctrl+Shift+Space", "Option+Cmd+T"};
        QCOMPARE(Shortcut::presets(), expected);
        // The preset is passed as the message, so a failure names the text that did not parse.
        for (const QString &preset : expected)
            QVERIFY2(Shortcut::parse(preset), qPrintable(preset));
    }
};

QTEST_GUILESS_MAIN(TestShortcut)
#include "tst_Shortcut.moc"
