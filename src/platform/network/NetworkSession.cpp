/*
 * Fetches an https address and hands back one response, either a received answer or a failure with
 * its reason. The get method turns away other addresses, sets up the request and passes the reply
 * to watch, whose signal handlers share the body collected so far and the first reason for
 * refusal. A refusal aborts the reply, and the finished handler delivers the outcome, so size
 * limits, redirects and network errors all end in one place.
 */
#include "platform/network/NetworkSession.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>
#include <memory>

namespace {

// Calls `done` unless the caller's context went away meanwhile.
struct Delivery {
    QPointer<QObject> context;
    // The pointer is null both when no context was given and when the context has died; this flag
    // tells the two apart, and only the second silences the answer.
    bool hadContext = false;
    std::function<void(const HttpResponse &)> done;

    void operator()(const HttpResponse &response) const {
        if (done && (!hadContext || context))
            done(response);
    }
};

HttpResponse failure(const QString &why) {
    HttpResponse response;
    response.failure = why;
    return response;
}

// An HTTP answer arrived whole. Qt reports 4xx and 5xx statuses as errors, but their bodies
// count; any other error (a failed decompression of a 200, say) means no usable answer.
bool isHttpAnswer(QNetworkReply *reply) {
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError)
        return true;
    // A 404 arrives as a content error with status 404 and counts as an answer; a refused
    // connection lies outside both ranges and does not.
    const bool statusError =
        (error >= QNetworkReply::ContentAccessDenied &&
         error <= QNetworkReply::UnknownContentError) ||
        (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    return statusError && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
}

} // namespace

NetworkSession::NetworkSession(std::chrono::milliseconds transferTimeout, QObject *parent)
    : QObject(parent)
    , m_timeout(transferTimeout) {
    // The manager has no disk cache unless given one, and each request below keeps cookies and
    // credentials out of it; a server that asks for credentials gets none.
    m_manager.setAutoDeleteReplies(true);
    // Under this policy a redirect waits until redirectAllowed is emitted, which watch does only
    // for https targets with a host.
    m_manager.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

QByteArray NetworkSession::userAgent() {
    const bool mac = QSysInfo::productType() == u"macos";
    return (mac ? QByteArrayLiteral("Hailstand-Mac/") : QByteArrayLiteral("Hailstand-Linux/")) +
           QByteArrayLiteral(HAILSTAND_VERSION);
}

void NetworkSession::get(const QUrl &url, qint64 maxBytes, QObject *context,
                         std::function<void(const HttpResponse &)> done) {
    const Delivery deliver{context, context != nullptr, std::move(done)};
    if (url.scheme() != u"https" || url.host().isEmpty()) {
        // The zero timer puts this failure off to the event loop, so the callback does not run
        // before get has returned.
        QTimer::singleShot(0, this, [deliver] { deliver(failure(QStringLiteral("not https"))); });
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setTransferTimeout(static_cast<int>(m_timeout.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    watch(m_manager.get(request), maxBytes, context, deliver.done);
}

void NetworkSession::watch(QNetworkReply *reply, qint64 maxBytes, QObject *context,
                           std::function<void(const HttpResponse &)> done) {
    struct State {
        QByteArray body;
        QString refusal;
    };
    // Shared ownership keeps the state alive for the handlers, which run after this function has
    // returned.
    auto state = std::make_shared<State>();
    const Delivery deliver{context, context != nullptr, std::move(done)};
    // Decompressed data is held back in small portions, so a compressed bomb never piles up.
    reply->setReadBufferSize(64 * 1024);

    // Keeps the first reason only. It is stored before the abort, because aborting makes the reply
    // emit finished, and that handler reads the reason.
    const auto refuse = [reply, state](const QString &why) {
        if (state->refusal.isEmpty())
            state->refusal = why;
        reply->abort();
    };
    connect(reply, &QNetworkReply::redirected, reply, [reply, refuse](const QUrl &target) {
        if (target.scheme() == u"https" && !target.host().isEmpty())
            Q_EMIT reply->redirectAllowed();
        else
            refuse(QStringLiteral("redirect away from https"));
    });
    // A declared length over the limit ends the transfer before the body is collected; a body
    // without a declared length is caught by the count in the next handler.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, refuse] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes)
            refuse(QStringLiteral("too large"));
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, maxBytes, state, refuse] {
        if (!state->refusal.isEmpty())
            return;
        // Asks for at most one byte past the limit, enough to show that it was exceeded: with
        // maxBytes 1000 and 900 bytes held, it reads up to 101, and 1001 held means too large.
        state->body += reply->read(maxBytes + 1 - state->body.size());
        if (state->body.size() > maxBytes)
            refuse(QStringLiteral("too large"));
    });
    connect(reply, &QNetworkReply::finished, reply, [reply, maxBytes, state, deliver] {
        // Collects what is still buffered when the transfer ends. An aborted reply is closed, so
        // it must not be read here.
        if (state->refusal.isEmpty() && state->body.size() <= maxBytes && reply->isOpen())
            state->body += reply->read(maxBytes + 1 - state->body.size());
        // An empty refusal here means that the last read above went over the limit, so the reason
        // is filled in now.
        if (!state->refusal.isEmpty() || state->body.size() > maxBytes) {
            deliver(
                failure(state->refusal.isEmpty() ? QStringLiteral("too large") : state->refusal));
            return;
        }
        if (!isHttpAnswer(reply)) {
            deliver(failure(reply->errorString()));
            return;
        }
        HttpResponse response;
        response.received = true;
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Parameters are cut off and case is evened out: "Application/JSON; charset=utf-8" becomes
        // "application/json".
        response.mimeType = reply->header(QNetworkRequest::ContentTypeHeader)
                                .toString()
                                .section(u';', 0, 0)
                                .trimmed()
                                .toLower();
        response.body = std::move(state->body);
        deliver(response);
    });
}
