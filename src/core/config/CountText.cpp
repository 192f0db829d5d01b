/*
 * Puts a count before its noun, in the translator's wording when there is one and otherwise in
 * English built from the two given nouns.
 */
#include "core/config/CountText.h"

#include <QCoreApplication>

namespace {
// The translation when there is one; otherwise the English words, singular and plural.
QString translatedOr(const QString &translated, const char *source, qint64 count,
                     const QString &one, const QString &many) {
    // With no translation loaded, translate() hands back the source with the number put in. For 1
    // that is "1 people", equal to this text, so of() makes "1 person" instead.
    const QString untranslated =
        QString::fromUtf8(source).replace(QStringLiteral("%n"), QString::number(count));
    return translated != untranslated ? translated : CountText::of(count, one, many);
}
} // namespace

QString CountText::people(qint64 count) {
    return translatedOr(QCoreApplication::translate("CountText", "%n people", nullptr, int(count)),
                        "%n people", count, QStringLiteral("person"), QStringLiteral("people"));
}

QString CountText::groups(qint64 count) {
    return translatedOr(QCoreApplication::translate("CountText", "%n groups", nullptr, int(count)),
                        "%n groups", count, QStringLiteral("group"), QStringLiteral("groups"));
}

QString CountText::of(qint64 count, const QString &one, const QString &many) {
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}
