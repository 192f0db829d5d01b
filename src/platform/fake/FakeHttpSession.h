#pragma once

#include "core/ports/HttpSession.h"

#include <QHash>
#include <QList>
#include <QPointer>

// A network that answers from a table the test fills, only when the test says so, and notes
// every address asked for.
class FakeHttpSession final : public HttpSession {
public:
    // Answers by address; an address not in the table fails as unreachable.
    QHash<QUrl, HttpResponse> answers;
    // Every address asked for, in order.
    QList<QUrl> requested;

    void get(const QUrl &url, qint64 maxBytes, QObject *context,
             std::function<void(const HttpResponse &)> done) override;

    // Requests asked for and not answered yet.
    qsizetype pending() const { return m_pending.size(); }
    // Answers everything pending, including requests made while answering.
    void answerAll();

    // A received answer with this body and MIME type.
    static HttpResponse ok(const QByteArray &body,
                           const QString &mimeType = QStringLiteral("application/json"));

private:
    struct Request {
        QUrl url;
        qint64 maxBytes;
        QPointer<QObject> context;
        bool hadContext;
        std::function<void(const HttpResponse &)> done;
    };
    QList<Request> m_pending;
};
