#pragma once

#include "core/sponsor/SponsorAd.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QTimeZone>
#include <memory>
#include <optional>

class Clock;
class Desktop;
class HttpSession;
class Scheduler;
class UserDefaults;
struct SponsorFeed;

// The model behind the sponsor strip: fetches the feed, decides which messages are on air,
// rotates through them while the pager is open and pings their view addresses. Lives in memory
// only; the hosts the user agreed to open are the one thing kept across launches.
class Sponsor : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 refetchAfterSecs = 600;
    static constexpr qint64 viewThrottleSecs = 1800;
    static constexpr qint64 idleIntervalSecs = 8;
    static inline const QString feedPath = QStringLiteral("/feeds/hailstand/sponsor.json");
    // User-defaults key that overrides the built-in feed host.
    static inline const QString feedHostKey = QStringLiteral("sponsorFeedHost");
    // User-defaults key of the link hosts the user agreed to open.
    static inline const QString openedHostsKey = QStringLiteral("openedSponsorHosts");

    // `feed` may be empty: then nothing is ever fetched and there is never a message.
    Sponsor(HttpSession &session, UserDefaults &defaults, Desktop &desktop, const Clock &clock,
            Scheduler &scheduler, QUrl feed, QObject *parent = nullptr);
    ~Sponsor() override;

    // The feed address on `host` ("name" or "name:port"), or an empty address when the host is
    // empty or is more than a host.
    static QUrl feedUrl(const QString &host);
    // The host from the user defaults when set there, else the built-in one.
    static QString feedHost(const UserDefaults &defaults,
                            const QString &builtIn = QStringLiteral(HAILSTAND_SPONSOR_FEED_HOST));

    const std::optional<SponsorAd> &current() const { return m_current; }
    const QList<SponsorAd> &ads() const { return m_ads; }
    QDateTime lastFetch() const { return m_lastFetch; }
    qint64 rotation() const { return m_rotation; }
    bool localTime() const { return m_localTime; }
    qint64 tzOffsetMinutes() const { return m_tzOffsetMinutes; }
    bool confirmEveryTime() const { return m_confirmEveryTime; }
    bool isRotating() const { return m_timer != nullptr; }
    const QUrl &feed() const { return m_feed; }

    // Downloads the feed and applies it when it arrives; silent on every failure.
    void fetch();
    // Replaces the settings and the messages, and restarts the rotation (or clears the message).
    void apply(const SponsorFeed &feed);

    // The pager opened: refetch when stale, show the next message, start the rotation.
    void pagerOpened();
    // The pager hid: the rotation stops; the message stays until a fetch clears it.
    void pagerClosed();
    // Publishes the next message on air now, or none.
    void next();

    // Whether `ad` may be shown at `now`; moves the per-day counts on at a day change.
    bool onAir(const SponsorAd &ad, const QDateTime &now);
    QTimeZone scheduleZone() const;
    // year × 10000 + month × 100 + day of `instant` in `zone`.
    static qint64 dayNumber(const QDateTime &instant, const QTimeZone &zone);
    // Pings the view address of `ad`, at most once in 30 minutes per message id.
    void countView(const SponsorAd &ad);

    // A click on the message: opens its link at once for a known host, else asks first.
    void open(const SponsorAd &ad);
    // The user agreed to open `ad`: its host becomes known and the link goes to the browser.
    void confirmOpen(const SponsorAd &ad);

Q_SIGNALS:
    void currentChanged();
    // A fetch ended: with the feed applied, or (false) with nothing changed.
    void fetchFinished(bool applied);
    // Ask the user whether to open `ad`, whose link leads to `host`.
    void confirmationRequested(const SponsorAd &ad, const QString &host);

private:
    void setCurrent(std::optional<SponsorAd> ad);
    void tick(qint64 intervalMs);

    HttpSession &m_session;
    UserDefaults &m_defaults;
    Desktop &m_desktop;
    const Clock &m_clock;
    Scheduler &m_scheduler;
    QUrl m_feed;

    std::optional<SponsorAd> m_current;
    QList<SponsorAd> m_ads;
    QDateTime m_lastFetch; // invalid: never
    qint64 m_rotation = -1;
    QHash<qint64, QDateTime> m_lastViews;
    std::unique_ptr<QObject> m_timer; // present while rotating; its ticks die with it
    bool m_localTime = true;
    qint64 m_tzOffsetMinutes = 180;
    bool m_confirmEveryTime = false;
    QString m_shownDay;
    QHash<qint64, qint64> m_shownToday;
};
