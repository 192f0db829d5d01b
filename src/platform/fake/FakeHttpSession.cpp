/*
 * Queues requests and answers them in order from the table, calling each callback directly from
 * answerAll.
 */
#include "platform/fake/FakeHttpSession.h"

void FakeHttpSession::get(const QUrl &url, qint64 maxBytes, QObject *context,
                          std::function<void(const HttpResponse &)> done) {
    requested.append(url);
    m_pending.append(
        Request{url, maxBytes, QPointer<QObject>(context), context != nullptr, std::move(done)});
}

void FakeHttpSession::answerAll() {
    // Taking one request at a time lets a callback queue more, which this same loop then answers.
    while (!m_pending.isEmpty()) {
        const Request request = m_pending.takeFirst();
        HttpResponse response;
        if (answers.contains(request.url)) {
            response = answers.value(request.url);
            // A body of exactly maxBytes passes; one byte more turns the answer into a failure.
            if (response.body.size() > request.maxBytes)
                response = HttpResponse{false, 0, {}, {}, QStringLiteral("too large")};
        } else {
            response.failure = QStringLiteral("unreachable");
        }
        // A request made without a context is still answered; one whose context has died is not.
        if (request.done && (!request.hadContext || request.context))
            request.done(response);
    }
}

HttpResponse FakeHttpSession::ok(const QByteArray &body, const QString &mimeType) {
    HttpResponse response;
    response.received = true;
    response.status = 200;
    response.mimeType = mimeType;
    response.body = body;
    return response;
}
