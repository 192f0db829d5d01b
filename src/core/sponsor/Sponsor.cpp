/*
 * Keeps the messages of the last feed and publishes one of them at a time. A fetch hands its feed
 * to apply, which replaces the list; opening the pager starts ticks that call next, and next
 * filters the list by schedule, publishes a message and counts its view. Clicks go either straight
 * to the desktop or through a confirmation signal that confirmOpen answers. Whether the timer
 * object exists is also the flag for rotating, so apply, tick and the pager calls all depend on
 * it.
 */
#include "core/sponsor/Sponsor.h"

#include "core/ports/Clock.h"
#include "core/ports/Desktop.h"
#include "core/ports/HttpSession.h"
#include "core/ports/Scheduler.h"
#include "core/sponsor/HostName.h"
#include "core/sponsor/SponsorFeed.h"
#include "core/sponsor/SponsorFetch.h"
#include "core/storage/UserDefaults.h"

#include <QSet>
#include <algorithm>

namespace {
// View pings are fire-and-forget; their bodies are never read.
constexpr qint64 maxPingBytes = 64 * 1024;
} // namespace

Sponsor::Sponsor(HttpSession &session, UserDefaults &defaults, Desktop &desktop, const Clock &clock,
                 Scheduler &scheduler, QUrl feed, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_defaults(defaults)
    , m_desktop(desktop)
    , m_clock(clock)
    , m_scheduler(scheduler)
    , m_feed(std::move(feed)) {}

Sponsor::~Sponsor() = default;

// Builds the address and then compares its parts with what was put in. "name:8443" comes back as
// the same authority and passes, while "user@name" is refused for its user information.
QUrl Sponsor::feedUrl(const QString &host) {
    const QString trimmed = host.trimmed();
    if (trimmed.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(trimmed, QUrl::StrictMode);
    url.setPath(feedPath);
    // A host that carries a path, a query, user information or anything else is refused.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        url.path() != feedPath || url.hasQuery() || url.hasFragment() ||
        url.authority().compare(trimmed, Qt::CaseInsensitive) != 0)
        return {};
    return url;
}

QString Sponsor::feedHost(const UserDefaults &defaults, const QString &builtIn) {
    const QString stored = defaults.stringValue(feedHostKey).trimmed();
    return stored.isEmpty() ? builtIn : stored;
}

void Sponsor::fetch() {
    if (m_feed.isEmpty())
        return;
    // Noted when the request starts, not when it succeeds, so after a failed fetch pagerOpened
    // also waits out the refetch interval.
    m_lastFetch = m_clock.now();
    SponsorFetch::run(m_session, m_feed, m_clock.now().timeZone(), this,
                      [this](std::optional<SponsorFeed> feed) {
                          if (feed)
                              apply(*feed);
                          Q_EMIT fetchFinished(feed.has_value());
                      });
}

void Sponsor::apply(const SponsorFeed &feed) {
    m_localTime = feed.localTime;
    m_tzOffsetMinutes = feed.tzOffsetMinutes;
    m_confirmEveryTime = feed.confirmEveryTime;
    m_ads = feed.ads;
    // next adds one before it picks, so -1 makes the new list start at its first message.
    m_rotation = -1;
    if (isRotating())
        next();
    else
        setCurrent(std::nullopt);
}

void Sponsor::pagerOpened() {
    if (!m_feed.isEmpty() &&
        (!m_lastFetch.isValid() || m_lastFetch.secsTo(m_clock.now()) > refetchAfterSecs))
        fetch();
    next();
    // The interval comes from the message just published, with a floor of 2 seconds; with none on
    // air, the list is looked at again every 8.
    const qint64 seconds = m_current ? std::max<qint64>(m_current->seconds, 2) : idleIntervalSecs;
    // A new object replaces any earlier one, which ends the ticks bound to it, so opening twice
    // does not leave two rotations running.
    m_timer = std::make_unique<QObject>();
    tick(seconds * 1000);
}

void Sponsor::pagerClosed() {
    m_timer.reset();
}

void Sponsor::tick(qint64 intervalMs) {
    // The interval stays as it was at the opening, whatever later messages ask for.
    m_scheduler.after(intervalMs, m_timer.get(), [this, intervalMs] {
        next();
        // Asked again because next emits a signal, and a listener may have closed the pager in the
        // meantime.
        if (isRotating())
            tick(intervalMs);
    });
}

void Sponsor::next() {
    const QDateTime now = m_clock.now();
    QList<const SponsorAd *> eligible;
    bool anyExclusive = false;
    for (const SponsorAd &ad : std::as_const(m_ads)) {
        if (onAir(ad, now)) {
            eligible.append(&ad);
            anyExclusive = anyExclusive || ad.exclusive;
        }
    }
    // One exclusive message on air pushes out those that are not: with A, B and C on air and only
    // B exclusive, the pool is B alone.
    QList<const SponsorAd *> pool;
    for (const SponsorAd *ad : std::as_const(eligible)) {
        if (!anyExclusive || ad->exclusive)
            pool.append(ad);
    }
    if (pool.isEmpty()) {
        setCurrent(std::nullopt);
        return;
    }
    // The pool can shrink between calls, and the remainder keeps the index inside it: after index
    // 2, a pool of two gives (2 + 1) % 2 = 1.
    m_rotation = (m_rotation + 1) % pool.size();
    // Copied because the pool points into m_ads, which a listener to currentChanged could replace
    // through apply while the message is still needed below.
    const SponsorAd chosen = *pool.at(m_rotation);
    setCurrent(chosen);
    ++m_shownToday[chosen.id];
    countView(chosen);
}

bool Sponsor::onAir(const SponsorAd &ad, const QDateTime &now) {
    const QTimeZone zone = scheduleZone();
    const qint64 today = dayNumber(now, zone);
    if (ad.start && today < dayNumber(*ad.start, zone))
        return false;
    if (ad.end && dayNumber(*ad.end, zone) < today)
        return false;
    const QDateTime local = now.toTimeZone(zone);
    // Qt counts Monday 1 … Sunday 7; the feed counts Sunday 0 … Saturday 6.
    const int weekday = local.date().dayOfWeek() % 7;
    if (!ad.days[static_cast<size_t>(weekday)])
        return false;
    if (!ad.windows.isEmpty()) {
        const qint64 m = local.time().hour() * 60 + local.time().minute();
        const bool inWindow =
            std::any_of(ad.windows.cbegin(), ad.windows.cend(), [m](const auto &window) {
                const auto [s, e] = window;
                // A window whose start is not before its end runs past midnight: for 1320 to 120,
                // minutes 1380 and 60 are inside and 600 is not. Equal ends cover the whole day.
                return s < e ? (s <= m && m < e) : (m >= s || m < e);
            });
        if (!inWindow)
            return false;
    }
    const QString day = QString::number(today);
    if (day != m_shownDay) {
        m_shownDay = day;
        m_shownToday.clear();
    }
    // With a cap of 3, a message shown twice today passes and one shown three times does not; one
    // without an entry has not been shown today and passes below.
    if (ad.capPerDay > 0 && m_shownToday.contains(ad.id))
        return m_shownToday.value(ad.id) < ad.capPerDay;
    return true;
}

QTimeZone Sponsor::scheduleZone() const {
    return SponsorFeed::scheduleZone(m_localTime, m_tzOffsetMinutes, m_clock.now().timeZone());
}

// 9 March 2025 becomes 20250309, so numbers compare in date order, but their difference is not a
// count of days. An invalid date gives 0, earlier than any real day on air.
qint64 Sponsor::dayNumber(const QDateTime &instant, const QTimeZone &zone) {
    const QDate date = instant.toTimeZone(zone).date();
    if (!date.isValid())
        return 0;
    return qint64(date.year()) * 10000 + date.month() * 100 + date.day();
}

void Sponsor::countView(const SponsorAd &ad) {
    if (!ad.viewURL || ad.viewURL->scheme() != u"https")
        return;
    const QDateTime now = m_clock.now();
    const auto last = m_lastViews.constFind(ad.id);
    // A view 1799 seconds after the last ping is skipped and does not move the stored time, so
    // frequent showings cannot put off the next ping forever.
    if (last != m_lastViews.cend() && last->secsTo(now) < viewThrottleSecs)
        return;
    m_lastViews.insert(ad.id, now);
    m_session.get(*ad.viewURL, maxPingBytes, this, nullptr);
}

void Sponsor::open(const SponsorAd &ad) {
    if (!ad.link || ad.link->scheme() != u"https" || ad.link->host().isEmpty())
        return;
    const QString host = ad.link->host();
    const QStringList known = m_defaults.stringList(openedHostsKey);
    // The stored list is matched against the link's plain host; the display form serves only the
    // question. The feed's confirmEveryTime setting asks even for a known host.
    if (known.contains(host) && !m_confirmEveryTime) {
        m_desktop.openUrl(*ad.link);
        return;
    }
    // Asked with the host as it can be trusted to read: a look-alike in its "xn--" form.
    Q_EMIT confirmationRequested(ad, HostName::forDisplay(*ad.link));
}

void Sponsor::confirmOpen(const SponsorAd &ad) {
    // Checks the link again, since the message arrives as an argument and need not have passed
    // through open.
    if (!ad.link || ad.link->scheme() != u"https" || ad.link->host().isEmpty())
        return;
    QStringList known = m_defaults.stringList(openedHostsKey);
    if (!known.contains(ad.link->host())) {
        known.append(ad.link->host());
        m_defaults.setStringList(openedHostsKey, known);
    }
    m_desktop.openUrl(*ad.link);
}

void Sponsor::setCurrent(std::optional<SponsorAd> ad) {
    m_current = std::move(ad);
    // Emitted even when the same message is published again, as happens on each tick with a pool
    // of one.
    Q_EMIT currentChanged();
}
