#pragma once

#include <QCoreApplication>
#include <QString>

// A number with the noun that goes with it in English: "1 person", "0 people", "2 people".
namespace CountText {

QString of(qint64 count, const QString &one, const QString &many);

// The same in the user's language, with its plural rules; English needs no translation file.
QString people(qint64 count);
QString groups(qint64 count);

} // namespace CountText
