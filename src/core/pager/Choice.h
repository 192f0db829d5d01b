#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// One row of the meeting-time or due-date list.
struct Choice {
    qint64 id = 0;                 // position in its list, from 0
    QString title;                 // "In 15 minutes"
    QString detail;                // a formatted date, or an explanation
    std::optional<QDateTime> date; // absent only for "No due date"

    friend bool operator==(const Choice &, const Choice &) = default;
};
