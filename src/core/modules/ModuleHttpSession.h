#pragma once

#include "core/ports/HttpSession.h"

#include <QObject>
#include <QString>
#include <memory>

// The session of a network module (see HttpSessionModule.h), loaded on the first request and
// once only; use it on the main thread. A module that is missing or cannot be loaded (Qt
// Network is not installed, say) makes every request fail as an unreachable network would: the
// answer still comes later, with the reason, and the reason goes to the log once. The module
// stays loaded for the rest of the process.
class ModuleHttpSession final : public HttpSession {
public:
    // `modulePath` must be absolute: a module is never looked for in the current folder or the
    // library search path.
    explicit ModuleHttpSession(QString modulePath);

    void get(const QUrl &url, qint64 maxBytes, QObject *context,
             std::function<void(const HttpResponse &)> done) override;

private:
    void load();

    const QString m_modulePath;
    bool m_tried = false;
    std::unique_ptr<HttpSession> m_session;
    QString m_failure; // why there is no session, once tried
    // Failures are answered through this, so none arrives once the session is gone.
    QObject m_answers;
};
