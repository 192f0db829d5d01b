/*
 * Translates shortcut texts into key codes with modifier bits, and into the words or symbols shown
 * to the user. parse() and display() split the text at "+" in the same way and both recognise
 * modifiers through modifierBit(), so an alias added there works for both. Only parse() consults
 * the key table, by way of keyCode().
 */
#include "core/hotkey/Shortcut.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <array>

namespace Shortcut {
namespace {

struct NamedKey {
    char16_t name;
    quint32 code;
};

constexpr quint32 SpaceCode = 49;

// Virtual key codes of the ANSI layout.
constexpr std::array<NamedKey, 26> Letters{{
    {u'a', 0},  {u's', 1},  {u'd', 2},  {u'f', 3},  {u'h', 4},  {u'g', 5},  {u'z', 6},
    {u'x', 7},  {u'c', 8},  {u'v', 9},  {u'b', 11}, {u'q', 12}, {u'w', 13}, {u'e', 14},
    {u'r', 15}, {u'y', 16}, {u't', 17}, {u'o', 31}, {u'u', 32}, {u'i', 34}, {u'p', 35},
    {u'l', 37}, {u'j', 38}, {u'k', 40}, {u'n', 45}, {u'm', 46},
}};

// Expects lower-case text. Zero means the token is no modifier, which parse() then takes as a key
// name.
quint32 modifierBit(const QString &lowered) {
    if (lowered == u"ctrl" || lowered == u"control")
        return Control;
    if (lowered == u"option" || lowered == u"alt")
        return Option;
    if (lowered == u"cmd" || lowered == u"command")
        return Command;
    if (lowered == u"shift")
        return Shift;
    return 0;
}

// A key's name as Qt's own translations give it ("Strg", "Maj"): the words the desktop's other
// shortcuts are shown with.
QString keyWord(const char *word) {
    return QCoreApplication::translate("QShortcut", word);
}

// Aliases collapse to one form here: "cmd" and "command" both show as ⌘ or as the word for Super.
// Space is written as a word in both styles.
QString shownToken(const QString &token, ShortcutStyle style) {
    const bool symbols = style == ShortcutStyle::Symbols;
    switch (modifierBit(token.toLower())) {
    case Control:
        return symbols ? QStringLiteral("\u2303") : keyWord("Ctrl");
    case Option:
        return symbols ? QStringLiteral("\u2325") : keyWord("Alt");
    case Command:
        return symbols ? QStringLiteral("\u2318") : keyWord("Super");
    case Shift:
        return symbols ? QStringLiteral("\u21e7") : keyWord("Shift");
    default:
        break;
    }
    if (token.toLower() == u"space")
        return keyWord("Space");
    return token.toUpper();
}

} // namespace

std::optional<KeyCombination> parse(const QString &text) {
    quint32 modifiers = 0;
    std::optional<quint32> key;
    for (const QString &token : text.split(u'+', Qt::SkipEmptyParts)) {
        const QString lowered = token.toLower();
        // Bits are combined with OR, so order and repetition do not matter: "Ctrl+Option+Space"
        // gives 4096 | 2048 = 6144 with key code 49.
        if (const quint32 bit = modifierBit(lowered))
            modifiers |= bit;
        else
            key = keyCode(lowered); // an unknown token clears the key found so far
    }
    // The test is for the presence of a key, not for a non-zero code, because the letter "a" has
    // code 0.
    if (!key || modifiers == 0)
        return std::nullopt;
    return KeyCombination{*key, modifiers};
}

ShortcutStyle platformStyle() {
    return QSysInfo::kernelType() == u"darwin" ? ShortcutStyle::Symbols : ShortcutStyle::Words;
}

// Tokens keep the order of the text. Symbols are joined without a separator, words with "+":
// "Ctrl+Option+P" becomes "⌃⌥P" or, untranslated, "Ctrl+Alt+P".
QString display(const QString &text, ShortcutStyle style) {
    QStringList shown;
    for (const QString &token : text.split(u'+', Qt::SkipEmptyParts))
        shown.append(shownToken(token, style));
    return shown.join(style == ShortcutStyle::Symbols ? QString() : QStringLiteral("+"));
}

const QStringList &presets() {
    static const QStringList list{
        QStringLiteral("Ctrl+Option+Space"), QStringLiteral("Ctrl+Option+P"),
        QStringLiteral("Ctrl+Option+Cmd+P"), QStringLiteral("Ctrl+Shift+Space"),
        QStringLiteral("Option+Cmd+T"),
    };
    return list;
}

// Matches lower case only, so callers lower the text first, as parse() does.
std::optional<quint32> keyCode(const QString &name) {
    if (name == u"space")
        return SpaceCode;
    if (name.size() == 1) {
        for (const NamedKey &key : Letters) {
            if (name.front() == QChar(key.name))
                return key.code;
        }
    }
    return std::nullopt;
}

// The inverse of keyCode(): 35 gives "p", which keyCode() turns back into 35.
QString keyName(quint32 code) {
    if (code == SpaceCode)
        return QStringLiteral("space");
    for (const NamedKey &key : Letters) {
        if (key.code == code)
            return QString(QChar(key.name));
    }
    return {};
}

} // namespace Shortcut
