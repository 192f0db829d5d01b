#pragma once

#include "core/hotkey/Shortcut.h"
#include "core/ports/HotkeyBackend.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <optional>

// The global shortcut on Wayland desktops, through the XDG desktop portal's GlobalShortcuts
// interface (KDE Plasma 6, GNOME 48+, Hyprland). The program asks for one shortcut, "Open the
// pager", with the configured combination as the preferred trigger; the desktop has the last
// word on the key and may show its own dialog. Asking takes round trips, so grab() answers at
// once and a refusal arrives later through failed().
class PortalHotkey final : public HotkeyBackend {
    Q_OBJECT
public:
    // The id and the description of the one shortcut, as the desktop lists them.
    static constexpr auto kShortcutId = "open-pager";
    static constexpr auto kDescription = "Open the pager";

    explicit PortalHotkey(QDBusConnection bus = QDBusConnection::sessionBus(),
                          QObject *parent = nullptr);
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

private:
    enum class Step { Idle, CreatingSession, Binding, Bound };

    // Sends a portal call whose answer comes as a Response signal on a request object, and
    // listens there first. False when the call itself failed.
    bool request(const QString &method, QList<QVariant> arguments, QVariantMap options);
    void bind();
    void closeSession();
    void refuse();
    void stopListening();

    QDBusConnection m_bus;
    std::optional<KeyCombination> m_wanted;
    Step m_step = Step::Idle;
    QString m_requestPath; // the request whose Response we wait for
    QString m_session;     // the session handle, once created
    QString m_boundTrigger;
    quint64 m_tokens = 0;
};
