#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

#include <array>
#include <optional>
#include <utility>

// One sponsored message of the feed, as the strip shows it and the schedule judges it.
struct SponsorAd {
    qint64 id = 0; // identity for the per-day cap and the view throttle; shared by all without one
    QString text;
    std::optional<QUrl> link;       // only https links are kept
    std::optional<QUrl> viewURL;    // pinged when the message is shown
    qint64 seconds = 8;             // display duration, 2 to 120
    std::optional<QDateTime> start; // first day on air (whole days in the schedule zone)
    std::optional<QDateTime> end;   // last day on air
    std::array<bool, 7> days{true, true, true, true, true, true, true}; // 0 = Sunday
    QList<std::pair<qint64, qint64>> windows; // minutes after midnight [start, end)
    bool exclusive = false;
    qint64 capPerDay = 0; // 0 or less: no cap
    QImage image;         // null when the message has none

    // Where the picture comes from while the feed is being fetched; not shown.
    std::optional<QUrl> imageURL;
};
