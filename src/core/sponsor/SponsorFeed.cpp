/*
 * Turns the JSON body of a sponsor feed into settings and a list of messages. The time settings
 * are read first, because they choose the zone in which the date-only bounds of the messages are
 * then understood. Small typed readers answer nothing for a value of another type, and the decoder
 * then leaves a default, so one bad field costs neither its message nor the feed.
 */
#include "core/sponsor/SponsorFeed.h"

#include "core/sponsor/HostName.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

std::optional<qint64> integer(const QJsonValue &value) {
    if (!value.isDouble())
        return std::nullopt;
    // The bound 9.0e15 lies below 2^53 (about 9.007e15), so whole numbers within it are exact in a
    // double and fit a qint64. Thus 3.0 gives 3, while 3.5 and 1e16 give nothing.
    const double d = value.toDouble();
    // JSON numbers arrive as doubles: a whole number in range is an integer, anything else is not.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15)
        return std::nullopt;
    return static_cast<qint64>(d);
}

std::optional<QString> string(const QJsonValue &value) {
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// One bad item refuses the whole list: [1, "2"] gives nothing, while [] gives an empty list.
std::optional<QList<qint64>> integers(const QJsonValue &value) {
    if (!value.isArray())
        return std::nullopt;
    QList<qint64> list;
    for (const QJsonValue &item : value.toArray()) {
        const std::optional<qint64> n = integer(item);
        if (!n)
            return std::nullopt;
        list.append(*n);
    }
    return list;
}

std::optional<QUrl> anyUrl(const QString &text) {
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}

SponsorAd decodeAd(const QJsonObject &o, const QTimeZone &zone) {
    SponsorAd ad;
    ad.id = integer(o.value(u"id")).value_or(0);
    // The text may stay empty here, since a picture can still stand for it; SponsorFetch drops
    // messages that end with neither.
    ad.text = HostName::withoutDirectionControls(string(o.value(u"text")).value_or(QString()));
    if (const auto link = string(o.value(u"link")))
        ad.link = SponsorFeed::httpsUrl(*link);
    if (const auto view = string(o.value(u"view")))
        ad.viewURL = anyUrl(*view);
    // A missing value becomes 8; others are pulled into range, so 0 gives 2 and 500 gives 120.
    ad.seconds = std::clamp<qint64>(integer(o.value(u"seconds")).value_or(8), 2, 120);
    if (const auto start = string(o.value(u"start")))
        ad.start = SponsorFeed::parseDate(*start, zone);
    if (const auto until = string(o.value(u"until")))
        ad.end = SponsorFeed::parseDate(*until, zone);
    if (const auto days = integers(o.value(u"days"))) {
        // The default days are cleared only once a well-typed list is at hand. [1, 9] then leaves
        // just day 1 set, and [] leaves no day set.
        ad.days.fill(false);
        for (qint64 day : *days) {
            if (day >= 0 && day <= 6)
                ad.days[static_cast<size_t>(day)] = true;
        }
    }
    const QJsonValue windows = o.value(u"windows");
    if (windows.isArray()) {
        QList<std::pair<qint64, qint64>> pairs;
        // One entry that is not a list of integers discards them all and keeps the default, while
        // a list of another length than two is skipped alone: [[60, 120], [5]] gives one pair.
        bool wellTyped = true;
        for (const QJsonValue &inner : windows.toArray()) {
            const auto bounds = integers(inner);
            if (!bounds) {
                wellTyped = false;
                break;
            }
            if (bounds->size() == 2)
                pairs.append({bounds->at(0), bounds->at(1)});
        }
        if (wellTyped)
            ad.windows = pairs;
    }
    const QJsonValue exclusive = o.value(u"exclusive");
    ad.exclusive = exclusive.isBool() && exclusive.toBool();
    ad.capPerDay = integer(o.value(u"capPerPcDay")).value_or(0);
    if (const auto image = string(o.value(u"image")))
        ad.imageURL = SponsorFeed::httpsUrl(*image);
    return ad;
}

} // namespace

std::optional<SponsorFeed> SponsorFeed::parse(const QByteArray &body, const QTimeZone &deviceZone) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();

    SponsorFeed feed;
    // Any value but the string "local", of whatever type, asks for the fixed offset.
    if (root.contains(u"scheduleTime"))
        feed.localTime = root.value(u"scheduleTime") == QJsonValue(QStringLiteral("local"));
    // Kept as given, even when out of range; scheduleZone decides whether it is usable.
    feed.tzOffsetMinutes = integer(root.value(u"tzOffsetMinutes")).value_or(defaultOffsetMinutes);
    const QJsonValue confirm = root.value(u"display").toObject().value(u"confirm");
    feed.confirmEveryTime = confirm.isBool() && confirm.toBool();

    const QTimeZone zone = scheduleZone(feed.localTime, feed.tzOffsetMinutes, deviceZone);
    const QJsonValue ads = root.value(u"ads");
    if (ads.isArray()) {
        for (const QJsonValue &item : ads.toArray()) {
            if (item.isObject())
                feed.ads.append(decodeAd(item.toObject(), zone));
        }
    }
    return feed;
}

QTimeZone SponsorFeed::scheduleZone(bool localTime, qint64 tzOffsetMinutes,
                                    const QTimeZone &deviceZone) {
    if (localTime)
        return deviceZone;
    // Offsets beyond what any zone uses cannot make a zone: the device's serves instead.
    if (tzOffsetMinutes < -14 * 60 || tzOffsetMinutes > 14 * 60)
        return deviceZone;
    // QTimeZone takes seconds east of UTC: 180 minutes become 10800. The range check above also
    // keeps the product within an int.
    const QTimeZone fixed(static_cast<int>(tzOffsetMinutes * 60));
    return fixed.isValid() ? fixed : deviceZone;
}

std::optional<QDateTime> SponsorFeed::parseDate(const QString &text, const QTimeZone &zone) {
    static const QRegularExpression internet(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:\d{2})$)"));
    if (internet.match(text).hasMatch()) {
        // The pattern checks digits, not their ranges: an hour of 25 matches it but fails here,
        // and the text is then read as a bare date.
        const QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (instant.isValid())
            return instant;
    }
    // A date-time without a zone ends up here too: its time of day is dropped and it means
    // midnight in `zone`.
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return std::nullopt;
    const QDateTime midnight(day, QTime(0, 0), zone);
    if (!midnight.isValid())
        return std::nullopt;
    return midnight;
}

std::optional<QUrl> SponsorFeed::httpsUrl(const QString &text) {
    // Exactly "https": the letter case of the text is checked before QUrl lowers it.
    if (!text.startsWith(QLatin1String("https:")))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https")
        return std::nullopt;
    return url;
}
