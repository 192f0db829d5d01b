/*
 * Forwards requests to a session that a loadable module makes on first use, or answers them itself
 * with the reason the load failed.
 */
#include "core/modules/ModuleHttpSession.h"

#include "core/modules/HttpSessionModule.h"
#include "core/modules/LoadableModule.h"

#include <QPointer>
#include <QTimer>
#include <QtDebug>

ModuleHttpSession::ModuleHttpSession(QString modulePath)
    : m_modulePath(std::move(modulePath)) {}

void ModuleHttpSession::get(const QUrl &url, qint64 maxBytes, QObject *context,
                            std::function<void(const HttpResponse &)> done) {
    // Asks whether a load was tried, not whether there is a session, so a failed load is not
    // repeated at every request.
    if (!m_tried)
        load();
    if (m_session) {
        m_session->get(url, maxBytes, context, std::move(done));
        return;
    }
    if (!done)
        return;
    HttpResponse response;
    response.failure = m_failure;
    // Later, as a network failure would come, and not at all once the caller is gone.
    QTimer::singleShot(0, &m_answers,
                       [guard = QPointer<QObject>(context), hadContext = context != nullptr,
                        done = std::move(done), response = std::move(response)] {
                           // A guard that is null could mean a destroyed context or none given;
                           // hadContext tells them apart, so a request made without a context is
                           // still answered.
                           if (!hadContext || guard)
                               done(response);
                       });
}

void ModuleHttpSession::load() {
    m_tried = true;
    LoadableModule::Made<HttpSession> made = LoadableModule::make<HttpSession>(
        m_modulePath, HttpSessionModule::entryPoint, HttpSessionModule::interfaceVersion);
    m_session = std::move(made.object);
    if (m_session)
        return;
    m_failure = made.failure;
    qWarning("Network unavailable: %s", qUtf8Printable(m_failure));
}
