#include "platform/portal/PortalHotkey.h"

#include "platform/portal/PortalShortcut.h"
#include "platform/portal/PortalTrigger.h"

#include <QCoreApplication>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include <atomic>

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");
const QString kRegistry = QStringLiteral("org.freedesktop.host.portal.Registry");

// A name for each backend's own connection to the session bus.
QString newConnectionName() {
    static std::atomic<int> count = 0;
    return QStringLiteral("hailstand-portal-%1").arg(++count);
}

// An object path as the portal hands it over: some send the session handle as "o", the
// documentation says "s".
QString pathOf(const QVariant &value) {
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}
} // namespace

void registerPortalShortcutTypes() {
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<PortalShortcuts>();
}

PortalHotkey::PortalHotkey(QString appId, QObject *parent)
    : HotkeyBackend(parent)
    , m_appId(std::move(appId))
    , m_connectionName(newConnectionName())
    , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName)) {
    registerPortalShortcutTypes();
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                  SLOT(onActivated(QDBusMessage)));
    auto *watcher =
        new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &PortalHotkey::onPortalOwnerChanged);
}

PortalHotkey::~PortalHotkey() {
    stopListening();
    // Waits for the portal to close the session: the connection goes with this object, and a
    // message still queued on it would be lost.
    closeSession(QDBus::Block);
    m_bus.disconnect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                     SLOT(onActivated(QDBusMessage)));
    QDBusConnection::disconnectFromBus(m_connectionName);
}

uint PortalHotkey::portalVersion(QDBusConnection bus) {
    // 0 stands for no usable portal: no bus, an error reply or an empty one.
    if (!bus.isConnected())
        return 0;
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get.setArguments({kInterface, QStringLiteral("version")});
    // The portal may be started on demand by this very call: allow it a moment.
    const QDBusMessage reply = bus.call(get, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    // The property arrives wrapped in a D-Bus variant, so it is unwrapped before conversion; a
    // value that is not a number also gives 0.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt();
}

HotkeyResult PortalHotkey::grab(quint32 keyCode, quint32 modifiers) {
    ungrab();
    if (!m_bus.isConnected())
        return HotkeyResult::failed(HotkeyFailure::NoSession);
    m_wanted = KeyCombination{keyCode, modifiers};
    start();
    if (m_step == Step::Idle) {
        ungrab();
        return HotkeyResult::failed(HotkeyFailure::NoSession);
    }
    return HotkeyResult::ok();
}

void PortalHotkey::start() {
    if (m_registered)
        createSession();
    else
        registerApp();
}

void PortalHotkey::registerApp() {
    m_step = Step::Registering;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kRegistry, QStringLiteral("Register"));
    call.setArguments({m_appId, QVariantMap()});
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                if (m_step != Step::Registering)
                    return; // dropped or replaced meanwhile
                // Portals before 1.19 offer no registry and need none; any other refusal
                // shows in the session's answer, where it is reported.
                m_registered = true;
                if (finished->isError() &&
                    finished->error().type() != QDBusError::UnknownInterface &&
                    finished->error().type() != QDBusError::UnknownMethod &&
                    finished->error().type() != QDBusError::UnknownObject)
                    qInfo("The desktop portal did not register the program: %s",
                          qPrintable(finished->error().message()));
                createSession();
            });
    if (!m_bus.isConnected())
        m_step = Step::Idle;
}

void PortalHotkey::createSession() {
    // Each shortcut gets a session of its own: desktops bind a session's shortcuts once, so a
    // new choice of key is a new session with the new preferred trigger. The shortcut is listed
    // here too: the KDE backend up to Plasma 6.0 binds only what the session was created with,
    // and newer portals pass over option keys they do not know.
    m_step = Step::CreatingSession;
    const QString sessionToken = QStringLiteral("hailstand_session_%1_%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(++m_tokens);
    if (!request(QStringLiteral("CreateSession"), {},
                 {{QStringLiteral("session_handle_token"), sessionToken},
                  {QStringLiteral("shortcuts"), QVariant::fromValue(wantedShortcuts())}}))
        m_step = Step::Idle;
}

PortalShortcuts PortalHotkey::wantedShortcuts() const {
    return {{QString::fromLatin1(kShortcutId),
             {{QStringLiteral("description"), QString::fromLatin1(kDescription)},
              {QStringLiteral("preferred_trigger"), PortalTrigger::fromCombination(*m_wanted)}}}};
}

void PortalHotkey::ungrab() {
    // Clearing the request path also makes the watcher of a call still under way ignore its reply.
    stopListening();
    closeSession();
    m_wanted.reset();
    m_step = Step::Idle;
    m_boundTrigger.clear();
}

bool PortalHotkey::request(const QString &method, QList<QVariant> arguments, QVariantMap options) {
    stopListening();
    const QString token =
        QStringLiteral("hailstand_%1_%2").arg(QCoreApplication::applicationPid()).arg(++m_tokens);
    options.insert(QStringLiteral("handle_token"), token);
    // The request object's path is known in advance, so we listen before asking: the answer
    // cannot slip past.
    QString sender = m_bus.baseService().mid(1);
    // The portal's path uses the unique bus name without its colon and with underscores for dots:
    // ":1.42" becomes "1_42".
    sender.replace(u'.', u'_');
    m_requestPath = kPath + QStringLiteral("/request/") + sender + u'/' + token;
    m_bus.connect(QString(), m_requestPath, kRequest, QStringLiteral("Response"), this,
                  SLOT(onResponse(QDBusMessage)));

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    // The options go last in the argument list of both portal methods called here.
    arguments.append(options);
    call.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    const QString expected = m_requestPath;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, expected](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                // The paths also differ when the Response overtook this reply: `onResponse` has
                // then cleared the path or already started the next request.
                if (expected != m_requestPath)
                    return; // a later grab or an ungrab replaced this request
                if (reply.isError()) {
                    refuse();
                    return;
                }
                // Older portals choose the request path themselves.
                if (const QString path = reply.value().path(); path != m_requestPath) {
                    stopListening();
                    m_requestPath = path;
                    m_bus.connect(QString(), m_requestPath, kRequest, QStringLiteral("Response"),
                                  this, SLOT(onResponse(QDBusMessage)));
                }
            });
    return m_bus.isConnected();
}

void PortalHotkey::stopListening() {
    if (m_requestPath.isEmpty())
        return;
    m_bus.disconnect(QString(), m_requestPath, kRequest, QStringLiteral("Response"), this,
                     SLOT(onResponse(QDBusMessage)));
    m_requestPath.clear();
}

void PortalHotkey::bind() {
    m_step = Step::Binding;
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(m_session)),
             QVariant::fromValue(wantedShortcuts()), QString()},
            {});
}

void PortalHotkey::onResponse(const QDBusMessage &message) {
    if (message.path() != m_requestPath || message.arguments().size() < 2)
        return;
    stopListening();
    const uint response = message.arguments().at(0).toUInt();
    const QVariantMap results = qdbus_cast<QVariantMap>(message.arguments().at(1));
    if (response != 0) { // 1: the user cancelled the desktop's dialog; 2: anything else
        refuse();
        return;
    }
    switch (m_step) {
    case Step::CreatingSession:
        m_session = pathOf(results.value(QStringLiteral("session_handle")));
        if (m_session.isEmpty()) {
            refuse();
            return;
        }
        bind();
        return;
    case Step::Binding: {
        m_step = Step::Bound;
        const QVariant listed = results.value(QStringLiteral("shortcuts"));
        if (!listed.isValid())
            return;
        for (const PortalShortcut &shortcut : qdbus_cast<PortalShortcuts>(listed)) {
            if (shortcut.id == QLatin1String(kShortcutId)) {
                m_boundTrigger =
                    shortcut.properties.value(QStringLiteral("trigger_description")).toString();
                Q_EMIT bound(m_boundTrigger);
                return;
            }
        }
        refuse(); // the desktop bound the session without our shortcut
        return;
    }
    case Step::Idle:
    case Step::Registering:
    case Step::Bound:
        return;
    }
}

void PortalHotkey::onActivated(const QDBusMessage &message) {
    const QList<QVariant> arguments = message.arguments();
    if (m_step != Step::Bound || arguments.size() < 2)
        return;
    // The subscription covers the portal's whole shortcut interface, not one session, so both the
    // session and the shortcut id must match.
    if (pathOf(arguments.at(0)) == m_session &&
        arguments.at(1).toString() == QLatin1String(kShortcutId))
        Q_EMIT pressed();
}

void PortalHotkey::closeSession(QDBus::CallMode mode) {
    if (m_session.isEmpty())
        return;
    const QDBusMessage close =
        QDBusMessage::createMethodCall(kService, m_session, kSession, QStringLiteral("Close"));
    if (mode == QDBus::Block)
        m_bus.call(close, QDBus::Block, 2000);
    else
        m_bus.asyncCall(close);
    m_session.clear();
}

void PortalHotkey::onPortalOwnerChanged(const QString &, const QString &oldOwner,
                                        const QString &newOwner) {
    if (!oldOwner.isEmpty()) {
        // The portal left, and with it our session and whatever we were waiting for; a new one
        // knows nothing of us.
        stopListening();
        m_session.clear();
        m_boundTrigger.clear();
        m_registered = false;
        m_step = Step::Idle;
    }
    if (!newOwner.isEmpty() && m_wanted && m_step == Step::Idle)
        start();
}

void PortalHotkey::refuse() {
    // Reset before the signal, so a slot connected to `failed` finds the object idle and may call
    // `grab` again.
    ungrab();
    Q_EMIT failed(HotkeyFailure::PortalRefused);
}
