// A network module for the loader's tests: its session answers every request with the address
// asked for and the number of sessions this module has made, so a test sees whether the module
// was asked more than once.
#include "core/modules/HttpSessionModule.h"

#include <QPointer>
#include <QTimer>

namespace {

int sessionsMade = 0;

class EchoSession final : public HttpSession {
public:
    void get(const QUrl &url, qint64, QObject *context,
             std::function<void(const HttpResponse &)> done) override {
        HttpResponse response;
        response.received = true;
        response.status = 200;
        response.body = url.toEncoded() + ' ' + QByteArray::number(sessionsMade);
        QTimer::singleShot(0, [guard = QPointer<QObject>(context), hadContext = context != nullptr,
                               done = std::move(done), response] {
            if (done && (!hadContext || guard))
                done(response);
        });
    }
};

} // namespace

extern "C" Q_DECL_EXPORT HttpSession *hailstand_create_http_session(int interfaceVersion) {
    if (interfaceVersion != HttpSessionModule::interfaceVersion)
        return nullptr;
    ++sessionsMade;
    return new EchoSession;
}
