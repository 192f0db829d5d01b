#include "core/sponsor/SponsorFetch.h"

#include "core/ports/HttpSession.h"
#include "core/sponsor/SponsorImage.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <memory>

namespace {

// Runs `work` on a worker thread and hands its result to `then` back on the main thread,
// unless `context` is gone by then. Decoding a hostile feed or picture never stalls the pager.
template <typename T>
void inBackground(QObject *context, std::function<T()> work, std::function<void(T)> then) {
    const QPointer<QObject> guard(context);
    QThreadPool::globalInstance()->start([guard, work = std::move(work), then = std::move(then)] {
        auto result = std::make_shared<T>(work());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, then, result] {
                if (guard) // read on the main thread, where the context lives
                    then(std::move(*result));
            },
            Qt::QueuedConnection);
    });
}

struct Pending {
    HttpSession &session;
    QObject *context;
    SponsorFeed feed;
    qsizetype index = 0;
    std::function<void(std::optional<SponsorFeed>)> done;
};

void finish(const std::shared_ptr<Pending> &pending) {
    QList<SponsorAd> kept;
    for (SponsorAd &ad : pending->feed.ads) {
        ad.imageURL.reset();
        if (!ad.text.isEmpty() || !ad.image.isNull())
            kept.append(std::move(ad));
    }
    pending->feed.ads = std::move(kept);
    pending->done(std::move(pending->feed));
}

// Fetches the pictures from `index` on, one at a time.
void fetchImages(const std::shared_ptr<Pending> &pending) {
    while (pending->index < pending->feed.ads.size() &&
           !pending->feed.ads.at(pending->index).imageURL)
        ++pending->index;
    if (pending->index >= pending->feed.ads.size()) {
        finish(pending);
        return;
    }
    const QUrl url = *pending->feed.ads.at(pending->index).imageURL;
    // A body of exactly the cap is refused too, so the transfer stops one byte before it.
    pending->session.get(
        url, SponsorImage::maxBytes - 1, pending->context, [pending](const HttpResponse &response) {
            inBackground<QImage>(
                pending->context, [response] { return SponsorImage::decode(response); },
                [pending](QImage image) {
                    pending->feed.ads[pending->index].image = std::move(image);
                    ++pending->index;
                    fetchImages(pending);
                });
        });
}

} // namespace

namespace SponsorFetch {

void run(HttpSession &session, const QUrl &feed, const QTimeZone &deviceZone, QObject *context,
         std::function<void(std::optional<SponsorFeed>)> done) {
    session.get(feed, maxFeedBytes, context,
                [&session, context, deviceZone, done](const HttpResponse &response) {
                    if (!response.received) {
                        done(std::nullopt);
                        return;
                    }
                    const QByteArray body = response.body;
                    inBackground<std::optional<SponsorFeed>>(
                        context,
                        [body, deviceZone] { return SponsorFeed::parse(body, deviceZone); },
                        [&session, context, done](std::optional<SponsorFeed> parsed) {
                            if (!parsed) {
                                done(std::nullopt);
                                return;
                            }
                            auto pending = std::make_shared<Pending>(
                                Pending{session, context, std::move(*parsed), 0, done});
                            fetchImages(pending);
                        });
                });
}

} // namespace SponsorFetch
