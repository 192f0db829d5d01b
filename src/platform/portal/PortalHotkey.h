#pragma once

#include "core/hotkey/Shortcut.h"
#include "core/ports/HotkeyBackend.h"
#include "platform/portal/PortalShortcut.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <optional>

// The global shortcut on Wayland desktops, through the XDG desktop portal's GlobalShortcuts
// interface (KDE Plasma, GNOME 48+, Hyprland). The program asks for one shortcut, "Open the
// pager", with the configured combination as the preferred trigger; the desktop has the last
// word on the key and may show its own dialog. Asking takes round trips, so grab() answers at
// once, a refusal arrives later through failed() and the key the desktop bound through bound().
//
// The backend talks to the portal on a bus connection of its own: newer portals (1.19 on) learn
// who an unsandboxed program is from its first call on a connection, Register(app id), and
// refuse it later — and Qt itself may have spoken to the portal on the shared connection by then.
// When the portal leaves the bus and comes back (a restart), the shortcut is bound again.
class PortalHotkey final : public HotkeyBackend {
    Q_OBJECT
public:
    // The id and the description of the one shortcut, as the desktop lists them.
    static constexpr auto kShortcutId = "open-pager";
    static constexpr auto kDescription = "Open the pager";

    // `appId`: the name of the program's installed desktop file without ".desktop", by which
    // the desktop knows the program.
    explicit PortalHotkey(QString appId, QObject *parent = nullptr);
    ~PortalHotkey() override;

    // The version of the portal's GlobalShortcuts interface on the bus; 0 when there is none.
    static uint portalVersion(QDBusConnection bus = QDBusConnection::sessionBus());

    HotkeyResult grab(quint32 keyCode, quint32 modifiers) override;
    void ungrab() override;
    bool desktopDecidesKey() const override { return true; }

    // How the desktop describes the trigger it bound ("Ctrl+Alt+Space"); empty until it has.
    QString boundTrigger() const { return m_boundTrigger; }

private Q_SLOTS:
    void onResponse(const QDBusMessage &message);
    void onActivated(const QDBusMessage &message);
    void onPortalOwnerChanged(const QString &service, const QString &oldOwner,
                              const QString &newOwner);

private:
    enum class Step { Idle, Registering, CreatingSession, Binding, Bound };

    // Asks for the wanted shortcut from the start: registers where not done yet, then a session.
    void start();
    void registerApp();
    void createSession();
    PortalShortcuts wantedShortcuts() const;
    // Sends a portal call whose answer comes as a Response signal on a request object, and
    // listens there first. False when the call itself failed.
    bool request(const QString &method, QList<QVariant> arguments, QVariantMap options);
    void bind();
    void closeSession(QDBus::CallMode mode = QDBus::NoBlock);
    void refuse();
    void stopListening();

    QString m_appId;
    QString m_connectionName;
    QDBusConnection m_bus;
    bool m_registered = false; // told the portal who we are (or it does not ask)
    std::optional<KeyCombination> m_wanted;
    Step m_step = Step::Idle;
    QString m_requestPath; // the request whose Response we wait for
    QString m_session;     // the session handle, once created
    QString m_boundTrigger;
    quint64 m_tokens = 0;
};
