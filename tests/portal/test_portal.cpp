// A small stand-in for the desktop portal's GlobalShortcuts interface (version 1 or 2), for the
// tests on a private session bus, as the fake Teams stands in for Teams. It answers requests the
// documented way (a Response signal on the request object), binds what it is asked to with the
// preferred trigger, and takes orders from the test on its own control interface.
//
//   test_portal [--version N] [--refuse] [--registry] [--app-id-required] [--session-shortcuts]
//
// --registry: offers org.freedesktop.host.portal.Registry, as xdg-desktop-portal 1.19 and later
//   do: Register(app_id) must be a connection's first call, and an empty id is refused.
// --app-id-required: as from 1.21, a session is refused to a connection that did not register
//   (implies --registry).
// --session-shortcuts: binds the shortcuts CreateSession's options list and ignores those of
//   BindShortcuts, as the KDE backend does up to Plasma 6.0.
#include "platform/portal/PortalShortcut.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDateTime>
#include <QSet>
#include <QTimer>

namespace {
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

// A session starts with an empty shortcuts list, which stays empty until a BindShortcuts call on
// it succeeds.
struct Session {
    QString path;
    PortalShortcuts shortcuts;
};
} // namespace

// The state of the portal, shared by its interfaces.
class Portal : public QObject {
    Q_OBJECT
public:
    uint version = 2;
    bool refuse = false;
    bool registry = false;
    bool appIdRequired = false;
    bool sessionShortcuts = false;
    QMap<QString, QString> appIds; // connection → the app id it registered
    QSet<QString> callers;         // connections that made a portal call already
    QList<Session> sessions;
    // Entries stay here when a session closes or is bound again, so a test can count the binds
    // made so far and compare the last one with the sessions still open.
    QStringList bindings;             // "session|id|preferred trigger", in order
    QObject *sessionObject = nullptr; // answers Close on every session's path

    // Gives null for a path that was never opened or is already closed. The pointer leads into the
    // sessions list, so it must not be kept across an append or a removal.
    Session *session(const QString &path) {
        for (Session &s : sessions) {
            if (s.path == path)
                return &s;
        }
        return nullptr;
    }

    // Answers a request on its object, after the method call's own reply has gone out.
    QDBusObjectPath respond(const QDBusMessage &call, const QVariantMap &options, uint response,
                            const QVariantMap &results) {
        // The sender's unique bus name becomes a path element: ":1.42" loses its colon and its dot
        // turns into an underscore, giving "1_42". With the client's token "t1" the path ends in
        // "/request/1_42/t1", which the client can work out, and listen on, before it calls.
        QString sender = call.service().mid(1);
        sender.replace(u'.', u'_');
        const QString path = kPath + QStringLiteral("/request/") + sender + u'/' +
                             options.value(QStringLiteral("handle_token")).toString();
        // The lambda runs once control is back in the event loop, when the caller's locals are
        // gone, so it holds copies of the path, the code and the results.
        QTimer::singleShot(0, this, [path, response, results] {
            QDBusMessage signal = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            signal << response << results;
            QDBusConnection::sessionBus().send(signal);
        });
        return QDBusObjectPath(path);
    }
};

class GlobalShortcutsAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
    Q_PROPERTY(uint version READ version)
public:
    explicit GlobalShortcutsAdaptor(Portal *portal)
        : QDBusAbstractAdaptor(portal)
        , m_portal(portal) {}
    uint version() const { return m_portal->version; }

public Q_SLOTS:
    QDBusObjectPath CreateSession(const QVariantMap &options, const QDBusMessage &call) {
        m_portal->callers.insert(call.service());
        if (m_portal->appIdRequired && !m_portal->appIds.contains(call.service())) {
            call.setDelayedReply(true); // the error is the answer
            QDBusConnection::sessionBus().send(
                call.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotAllowed"),
                                      QStringLiteral("An app id is required")));
            return {};
        }
        QString sender = call.service().mid(1);
        sender.replace(u'.', u'_');
        const QString path = kPath + QStringLiteral("/session/") + sender + u'/' +
                             options.value(QStringLiteral("session_handle_token")).toString();
        PortalShortcuts listed;
        if (m_portal->sessionShortcuts && options.contains(QStringLiteral("shortcuts")))
            listed = qdbus_cast<PortalShortcuts>(options.value(QStringLiteral("shortcuts")));
        m_portal->sessions.append({path, listed});
        QDBusConnection::sessionBus().registerObject(path, m_portal->sessionObject,
                                                     QDBusConnection::ExportAllSlots);
        return m_portal->respond(call, options, 0, {{QStringLiteral("session_handle"), path}});
    }

    QDBusObjectPath BindShortcuts(const QDBusObjectPath &sessionHandle,
                                  const QList<PortalShortcut> &shortcuts, const QString &,
                                  const QVariantMap &options, const QDBusMessage &call) {
        m_portal->callers.insert(call.service());
        Session *session = m_portal->session(sessionHandle.path());
        if (!session || m_portal->refuse)
            return m_portal->respond(call, options, session ? 1 : 2, {});
        PortalShortcuts bound;
        // The old KDE backend binds what the session was created with, and nothing else.
        const PortalShortcuts wanted = m_portal->sessionShortcuts ? session->shortcuts : shortcuts;
        for (const PortalShortcut &shortcut : wanted) {
            const QString trigger =
                shortcut.properties.value(QStringLiteral("preferred_trigger")).toString();
            m_portal->bindings << session->path + u'|' + shortcut.id + u'|' + trigger;
            bound.append({shortcut.id,
                          {{QStringLiteral("description"),
                            shortcut.properties.value(QStringLiteral("description"))},
                           {QStringLiteral("trigger_description"), trigger}}});
        }
        session->shortcuts = bound;
        return m_portal->respond(call, options, 0,
                                 {{QStringLiteral("shortcuts"), QVariant::fromValue(bound)}});
    }

Q_SIGNALS:
    // Emitting this on the adaptor sends it over the bus from the object the adaptor's parent is
    // registered as, so Control only needs the adaptor's pointer.
    void Activated(const QDBusObjectPath &session_handle, const QString &shortcut_id,
                   qulonglong timestamp, const QVariantMap &options);

private:
    Portal *m_portal;
};

// How an unsandboxed program tells newer portals who it is.
class RegistryAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.host.portal.Registry")
    Q_PROPERTY(uint version READ version)
public:
    explicit RegistryAdaptor(Portal *portal)
        : QDBusAbstractAdaptor(portal)
        , m_portal(portal) {}
    uint version() const { return 1; }

public Q_SLOTS:
    void Register(const QString &appId, const QVariantMap &, const QDBusMessage &call) {
        const QString caller = call.service();
        QString refusal;
        if (appId.isEmpty())
            refusal = QStringLiteral("App id is empty");
        else if (m_portal->appIds.contains(caller) || m_portal->callers.contains(caller))
            refusal = QStringLiteral("Connection already associated with an application ID");
        m_portal->callers.insert(caller);
        if (!refusal.isEmpty()) {
            call.setDelayedReply(true); // the error is the answer
            QDBusConnection::sessionBus().send(call.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.InvalidArgument"), refusal));
            return;
        }
        m_portal->appIds.insert(caller, appId);
    }

private:
    Portal *m_portal;
};

// Closing a session: registered on each session's path.
class SessionObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Session")
public:
    explicit SessionObject(Portal *portal)
        : m_portal(portal) {}

public Q_SLOTS:
    void Close(const QDBusMessage &call) {
        // The path the call was addressed to names the session. Its shortcuts go with it, so
        // Activate no longer reaches them.
        m_portal->sessions.removeIf([&](const Session &s) { return s.path == call.path(); });
        QDBusConnection::sessionBus().unregisterObject(call.path());
    }

private:
    Portal *m_portal;
};

// What the test asks of the portal.
class Control : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.hailstand.TestPortal")
public:
    Control(Portal *portal, GlobalShortcutsAdaptor *shortcuts)
        : m_portal(portal)
        , m_shortcuts(shortcuts) {}

public Q_SLOTS:
    QStringList Bindings() { return m_portal->bindings; }
    QStringList OpenSessions() {
        QStringList paths;
        for (const Session &s : std::as_const(m_portal->sessions))
            paths << s.path;
        return paths;
    }
    void SetRefuse(bool refuse) { m_portal->refuse = refuse; }
    // The app ids the connections registered, in no particular order.
    QStringList AppIds() { return m_portal->appIds.values(); }
    // The user presses the key the desktop bound to `id` in any open session.
    int Activate(const QString &id) {
        int sent = 0;
        for (const Session &s : std::as_const(m_portal->sessions)) {
            for (const PortalShortcut &shortcut : s.shortcuts) {
                if (shortcut.id == id) {
                    Q_EMIT m_shortcuts->Activated(QDBusObjectPath(s.path), id,
                                                  quint64(QDateTime::currentMSecsSinceEpoch()), {});
                    ++sent;
                }
            }
        }
        return sent;
    }
    // The desktop's signal for `id` in the session at `path`, whoever bound what: it reaches
    // every program listening, as another program's shortcut does.
    void Emit(const QString &path, const QString &id) {
        Q_EMIT m_shortcuts->Activated(QDBusObjectPath(path), id,
                                      quint64(QDateTime::currentMSecsSinceEpoch()), {});
    }

private:
    Portal *m_portal;
    GlobalShortcutsAdaptor *m_shortcuts;
};

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    registerPortalShortcutTypes();
    Portal portal;
    const QStringList args = app.arguments();
    if (const qsizetype i = args.indexOf(QStringLiteral("--version")); i > 0 && i + 1 < args.size())
        portal.version = args.at(i + 1).toUInt();
    portal.refuse = args.contains(QStringLiteral("--refuse"));
    portal.appIdRequired = args.contains(QStringLiteral("--app-id-required"));
    portal.registry = portal.appIdRequired || args.contains(QStringLiteral("--registry"));
    portal.sessionShortcuts = args.contains(QStringLiteral("--session-shortcuts"));

    auto *shortcuts = new GlobalShortcutsAdaptor(&portal);
    if (portal.registry)
        new RegistryAdaptor(&portal);
    Control control(&portal, shortcuts);
    SessionObject sessions(&portal);
    portal.sessionObject = &sessions;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(kPath, &portal) ||
        !bus.registerObject(QStringLiteral("/test"), &control, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        qCritical("test_portal: cannot serve on the session bus: %s",
                  qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}

#include "test_portal.moc"
