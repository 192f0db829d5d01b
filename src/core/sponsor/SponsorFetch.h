#pragma once

#include "core/sponsor/SponsorFeed.h"

#include <functional>

class HttpSession;
class QObject;

// One download of the feed: the document, then each message's picture in feed order, one after
// another. Messages left with neither text nor picture are dropped. The transfers are Qt's own;
// the JSON and the pictures are decoded on worker threads.
namespace SponsorFetch {
// A feed larger than this is not a feed.
constexpr qint64 maxFeedBytes = 4 * 1024 * 1024;

// `done` gets the finished feed, or nothing when the transfer failed or the body is not a JSON
// object. It runs on the main thread, unless `context` is gone by then.
void run(HttpSession &session, const QUrl &feed, const QTimeZone &deviceZone, QObject *context,
         std::function<void(std::optional<SponsorFeed>)> done);
} // namespace SponsorFetch
