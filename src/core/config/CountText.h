#pragma once

#include <QString>

// A number with the noun that goes with it in English: "1 person", "0 people", "2 people".
namespace CountText {

QString of(qint64 count, const QString &one, const QString &many);

inline QString people(qint64 count) {
    return of(count, QStringLiteral("person"), QStringLiteral("people"));
}
inline QString groups(qint64 count) {
    return of(count, QStringLiteral("group"), QStringLiteral("groups"));
}

} // namespace CountText
