#include "core/pager/TimeChoices.h"

#include "core/config/Limits.h"

#include <QCoreApplication>
#include <QTimeZone>

namespace {

// How a meeting's start and a task's due date read: each language writes its own order.
QString meetingPattern() {
    return QCoreApplication::translate("TimeChoices", "dddd d MMM, h:mm AP",
                                       "date and time format of QLocale::toString: "
                                       "weekday, day, month, time");
}
QString taskPattern() {
    return QCoreApplication::translate("TimeChoices", "dddd d MMM",
                                       "date format of QLocale::toString: weekday, day, month");
}
constexpr qint64 kFiveMinutesMs = 300'000;

// The zone the dates of a list live in: that of the instant they are computed from. A broken
// system zone (an unknown TZ, a missing zone file) would make every date invalid, and links
// would carry empty times: UTC stands in for it.
QTimeZone zoneOf(const QDateTime &instant) {
    const QTimeZone zone = instant.timeZone();
    return zone.isValid() ? zone : QTimeZone::utc();
}

QDateTime startOfDay(const QDate &day, const QTimeZone &zone) {
    return day.startOfDay(zone);
}

// `time` on `day`; when a clock change skips it, the first moment after the skipped hours.
// Invalid only when the day has no such wall time at all and no later one either.
QDateTime timeOnDay(const QDate &day, const QTime &time, const QTimeZone &zone) {
    const QDateTime exact(day, time, zone);
    if (exact.isValid())
        return exact;
    QDateTime from = startOfDay(day, zone).addSecs(-1);
    for (int i = 0; i < 4 && from.isValid(); ++i) {
        const QTimeZone::OffsetData next = zone.nextTransition(from);
        if (!next.atUtc.isValid())
            break;
        const QDateTime local = next.atUtc.toTimeZone(zone);
        if (local.date() > day)
            break;
        if (local.date() == day && local.time() > time)
            return local;
        from = next.atUtc;
    }
    return {};
}

bool isWorkingDay(const QDate &day, const QLocale &locale) {
    return locale.weekdays().contains(Qt::DayOfWeek(day.dayOfWeek()));
}

} // namespace

QDateTime TimeChoices::roundUpToFiveMinutes(const QDateTime &instant) {
    const qint64 ms = instant.toMSecsSinceEpoch();
    qint64 remainder = ms % kFiveMinutesMs;
    if (remainder < 0)
        remainder += kFiveMinutesMs;
    return remainder == 0 ? instant : instant.addMSecs(kFiveMinutesMs - remainder);
}

QDateTime TimeChoices::nextWorkingDay(const QDateTime &from, int hour, const QLocale &locale) {
    const QTimeZone zone = zoneOf(from);
    QDate day = from.toTimeZone(zone).date().addDays(1);
    // A locale without working days would otherwise loop for ever.
    for (int i = 0; i < 7 && !isWorkingDay(day, locale); ++i)
        day = day.addDays(1);
    const QDateTime at = timeOnDay(day, QTime(hour, 0), zone);
    return at.isValid() ? at : startOfDay(day, zone);
}

QList<Choice> TimeChoices::meeting(const QDateTime &now, qint64 meetingMinutes,
                                   const QLocale &locale) {
    QList<std::pair<QString, QDateTime>> rows{
        {QCoreApplication::translate("TimeChoices", "Now"), roundUpToFiveMinutes(now)},
        {QCoreApplication::translate("TimeChoices", "In 15 minutes"),
         roundUpToFiveMinutes(now.addSecs(900))},
        {QCoreApplication::translate("TimeChoices", "In 30 minutes"),
         roundUpToFiveMinutes(now.addSecs(1800))},
        {QCoreApplication::translate("TimeChoices", "In 1 hour"),
         roundUpToFiveMinutes(now.addSecs(3600))},
    };
    const QTimeZone zone = zoneOf(now);
    const QDateTime afternoon = timeOnDay(now.toTimeZone(zone).date(), QTime(14, 0), zone);
    if (afternoon.isValid() && afternoon > now)
        rows.append({QCoreApplication::translate("TimeChoices", "This afternoon"), afternoon});
    rows.append({QCoreApplication::translate("TimeChoices", "Next working day"),
                 nextWorkingDay(now, 9, locale)});

    const int minutes = int(Limits::meetingMinutes(meetingMinutes));
    const QString length =
        QStringLiteral(" \u00B7 ") +
        QCoreApplication::translate("TimeChoices", "%n minutes", nullptr, minutes);
    QList<Choice> choices;
    for (const auto &[title, date] : rows) {
        choices.append(
            Choice{choices.size(), title, locale.toString(date, meetingPattern()) + length, date});
    }
    return choices;
}

QList<Choice> TimeChoices::task(const QDateTime &now, const QLocale &locale) {
    const QTimeZone zone = zoneOf(now);
    const QDate today = now.toTimeZone(zone).date();
    const auto inDays = [&](int days) { return startOfDay(today.addDays(days), zone); };
    const QList<std::pair<QString, QDateTime>> rows{
        {QCoreApplication::translate("TimeChoices", "Due tomorrow"), inDays(1)},
        {QCoreApplication::translate("TimeChoices", "Due next working day"),
         startOfDay(nextWorkingDay(now, 9, locale).date(), zone)},
        {QCoreApplication::translate("TimeChoices", "Due today"), inDays(0)},
        {QCoreApplication::translate("TimeChoices", "Due in 2 days"), inDays(2)},
        {QCoreApplication::translate("TimeChoices", "Due next week"), inDays(7)},
    };
    QList<Choice> choices;
    for (const auto &[title, date] : rows) {
        Choice c{choices.size(), title, QString(), std::nullopt};
        if (date.isValid()) {
            c.detail = locale.toString(date, taskPattern());
            c.date = date;
        } else {
            c.detail = QCoreApplication::translate("TimeChoices", "Sent as a Teams message");
        }
        choices.append(c);
    }
    choices.append(Choice{choices.size(), QCoreApplication::translate("TimeChoices", "No due date"),
                          QCoreApplication::translate("TimeChoices", "Sent as a Teams message"),
                          std::nullopt});
    return choices;
}
