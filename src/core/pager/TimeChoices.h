#pragma once

#include "core/pager/Choice.h"

#include <QDateTime>
#include <QList>
#include <QLocale>

// The meeting start times and task due dates offered instead of a date picker. Dates are in the
// time zone of `now`; names and patterns come from `locale`, the weekend from its working days.
class TimeChoices {
public:
    static QList<Choice> meeting(const QDateTime &now, qint64 meetingMinutes,
                                 const QLocale &locale = QLocale());
    static QList<Choice> task(const QDateTime &now, const QLocale &locale = QLocale());
    // The first working day after the day of `from`, at `hour`:00 (or the next time that exists
    // on that day); public holidays are not known.
    static QDateTime nextWorkingDay(const QDateTime &from, int hour,
                                    const QLocale &locale = QLocale());

    // The smallest 5-minute mark, counted from the epoch, that is not earlier than `instant`.
    static QDateTime roundUpToFiveMinutes(const QDateTime &instant);
};
