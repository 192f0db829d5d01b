#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

// What a GET brought back. `received` means an HTTP answer arrived whole (whatever its status);
// otherwise `failure` says why not.
struct HttpResponse {
    bool received = false;
    int status = 0;
    QString mimeType; // the Content-Type without its parameters
    QByteArray body;
    QString failure;
};

// The sponsor's way onto the network: https GETs only, bodies capped as they arrive. The program
// uses ModuleHttpSession (which loads the network module's session on first use); tests hand in
// their own.
class HttpSession {
public:
    virtual ~HttpSession() = default;
    // Fetches `url`. The transfer is abandoned as soon as its body passes `maxBytes`. `done` runs
    // later on the main thread, unless `context` is gone by then; a null `done` ignores the answer.
    virtual void get(const QUrl &url, qint64 maxBytes, QObject *context,
                     std::function<void(const HttpResponse &)> done) = 0;
};
