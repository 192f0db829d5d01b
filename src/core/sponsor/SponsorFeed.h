#pragma once

#include "core/sponsor/SponsorAd.h"

#include <QByteArray>
#include <QTimeZone>
#include <optional>

// The sponsor feed document: its settings and its messages, decoded tolerantly (a value of the
// wrong type counts as missing). Images are not fetched here; `imageURL` says where they are.
struct SponsorFeed {
    static constexpr qint64 defaultOffsetMinutes = 180;

    bool localTime = true;
    qint64 tzOffsetMinutes = defaultOffsetMinutes;
    bool confirmEveryTime = false;
    QList<SponsorAd> ads;

    // Nothing when the body is not JSON or its top level is not an object. `deviceZone` is the
    // zone date-only bounds are read in when the feed asks for local time.
    static std::optional<SponsorFeed> parse(const QByteArray &body, const QTimeZone &deviceZone);

    // The zone schedules are read in: the device's, or the fixed offset when it is usable.
    static QTimeZone scheduleZone(bool localTime, qint64 tzOffsetMinutes,
                                  const QTimeZone &deviceZone);
    // A bound of the feed: an internet date-time with its zone, else "yyyy-MM-dd" at midnight in
    // `zone`, else nothing.
    static std::optional<QDateTime> parseDate(const QString &text, const QTimeZone &zone);
    // Whether `text` is an address of scheme exactly "https" (no other letter case).
    static std::optional<QUrl> httpsUrl(const QString &text);
};
