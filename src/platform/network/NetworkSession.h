#pragma once

#include "core/ports/HttpSession.h"

#include <QNetworkAccessManager>
#include <chrono>

class QNetworkReply;

// The one network access manager of the sponsor: feed, images and view pings. Nothing is kept
// between requests (no disk cache, no cookies, no credentials), only https is ever contacted,
// redirects included, and each transfer that stalls for the time-out is dropped.
class NetworkSession final : public QObject, public HttpSession {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTimeout{15000};

    explicit NetworkSession(std::chrono::milliseconds transferTimeout = defaultTimeout,
                            QObject *parent = nullptr);

    // "Hailstand-Linux/1.0.0" (or the Mac form on macOS).
    static QByteArray userAgent();

    void get(const QUrl &url, qint64 maxBytes, QObject *context,
             std::function<void(const HttpResponse &)> done) override;

private:
    void watch(QNetworkReply *reply, qint64 maxBytes, QObject *context,
               std::function<void(const HttpResponse &)> done);

    QNetworkAccessManager m_manager;
    std::chrono::milliseconds m_timeout;
};
