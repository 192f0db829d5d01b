#include "core/sponsor/HostName.h"

#include <QStringList>
#include <QUrl>

#include <optional>

namespace {

// Scripts whose letters pass for Latin ones: "аррӏе" (Cyrillic) reads as "apple".
bool looksLikeLatin(QChar::Script script) {
    switch (script) {
    case QChar::Script_Cyrillic:
    case QChar::Script_Greek:
    case QChar::Script_Armenian:
    case QChar::Script_Cherokee:
    case QChar::Script_Coptic:
        return true;
    default:
        return false;
    }
}

// The one script of the letters of `label`, Common and Inherited aside (digits, hyphens,
// combining marks); Unknown when it has none, nothing when it has several.
std::optional<QChar::Script> scriptOf(const QString &label) {
    QChar::Script found = QChar::Script_Unknown;
    for (qsizetype i = 0; i < label.size(); ++i) {
        char32_t code = label.at(i).unicode();
        if (label.at(i).isHighSurrogate() && i + 1 < label.size()) {
            code = QChar::surrogateToUcs4(label.at(i), label.at(i + 1));
            ++i;
        }
        QChar::Script script = QChar::script(code);
        if (script == QChar::Script_Common || script == QChar::Script_Inherited)
            continue;
        // The scripts that are written together in Chinese, Japanese and Korean count as one.
        if (script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
            script == QChar::Script_Hangul || script == QChar::Script_Bopomofo)
            script = QChar::Script_Han;
        if (found != QChar::Script_Unknown && found != script)
            return std::nullopt;
        found = script;
    }
    return found;
}

} // namespace

QString HostName::forDisplay(const QUrl &url) {
    const QString ascii = url.host(QUrl::FullyEncoded);
    if (!ascii.contains(QLatin1String("xn--"), Qt::CaseInsensitive))
        return ascii;
    const QStringList labels = ascii.split(u'.');
    const QString top = labels.isEmpty() ? QString() : labels.last();
    const bool latinTop = !top.startsWith(QLatin1String("xn--"), Qt::CaseInsensitive);
    QStringList shown;
    for (const QString &label : labels) {
        // Decoded whatever Qt's own list of trusted domains says: the rules above decide.
        const QString unicode = QUrl::fromAce(label.toLatin1(), QUrl::IgnoreIDNWhitelist);
        const std::optional<QChar::Script> script = scriptOf(unicode);
        if (!script || (latinTop && looksLikeLatin(*script)))
            return ascii;
        shown << unicode;
    }
    return shown.join(u'.');
}

QString HostName::withoutDirectionControls(QString text) {
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
               (u >= 0x2066 && u <= 0x2069);
    });
    return text;
}
