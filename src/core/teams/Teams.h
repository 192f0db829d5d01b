#pragma once

#include "core/config/AppConfig.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Clock;
class Desktop;
class Scheduler;
class UserDefaults;

// Teams deep links: building them from people and texts, opening them in the Teams app or on
// the web, and pressing Return in Teams afterwards when automatic sending is on. Created once
// by the composition root.
class Teams : public QObject {
    Q_OBJECT
public:
    // Application links; the web form replaces this prefix with the web base.
    static inline const QString appBase = QStringLiteral("msteams:/l/");
    // Asked of the desktop to learn whether a Teams application is installed.
    static inline const QString probeLink = QStringLiteral("msteams:/l/chat/0/0");
    // User-defaults key that overrides the built-in web host.
    static inline const QString webHostKey = QStringLiteral("teamsWebHost");
    // User-defaults key remembering that the keyboard permission was asked for once.
    static inline const QString askedKeyboardKey = QStringLiteral("askedKeyboard");

    // The identifiers the desktop reports for a Teams application in front, per platform.
    static QStringList linuxAppIds() { return {QStringLiteral("teams-for-linux")}; }
    static QStringList macAppIds() {
        return {QStringLiteral("com.microsoft.teams2"), QStringLiteral("com.microsoft.teams")};
    }

    Teams(Desktop &desktop, UserDefaults &defaults, const Clock &clock, Scheduler &scheduler,
          QStringList teamsAppIds,
          QString builtInWebHost = QStringLiteral(HAILSTAND_TEAMS_WEB_HOST),
          QObject *parent = nullptr);

    // The web client's host: the user-defaults override when set, else the built-in one.
    QString webHost() const;
    // "https://" + host + "/l/".
    QString webBase() const;
    // The web base when the link scheme is "https" in any letter case, else the app base.
    QString linkBase(const AppConfig &cfg) const;

    // A text made safe as one query value: UTF-8, percent-encoded except for ASCII letters,
    // digits and - . _ ~ ! $ ' ( ) * ; : / @.
    static QString encode(const QString &value);
    // The usable, trimmed, encoded addresses of `people`, in order, joined with ",".
    static QString users(const QList<Contact> &people);

    // Fills "{firstName}", "{name}", "{me}" and "{time}" (short time of `now` in the current
    // locale), in that order.
    static QString fill(const QString &templ, const std::optional<Contact> &contact,
                        const std::optional<QString> &groupName, const QString &me,
                        const QDateTime &now);
    // The same at the current time.
    QString fill(const QString &templ, const std::optional<Contact> &contact,
                 const std::optional<QString> &groupName, const QString &me) const;

    // Whether an application is registered for Teams app links.
    bool appInstalled() const;
    // Opens a link: app links go to the web when no Teams app is installed or it refuses them;
    // an invalid link only beeps; when nothing takes it, openFailed says so.
    void open(const QString &link);

    void chat(const AppConfig &cfg, const QList<Contact> &people,
              const std::optional<QString> &topic, const std::optional<QString> &message);
    void call(const AppConfig &cfg, const QList<Contact> &people, bool video);
    void meeting(const AppConfig &cfg, const QList<Contact> &people, const QString &subject,
                 const QDateTime &start, qint64 minutes);

    // Opens the chat with the message typed and, with automatic sending on and the keyboard
    // permission granted, presses Return after the paste delay if Teams is then in front.
    // `done` learns whether Return was pressed; it is also called (with false) when nothing was
    // scheduled.
    void send(const AppConfig &cfg, const QList<Contact> &people,
              const std::optional<QString> &topic, const QString &text,
              std::function<void(bool)> done = {});
    void pressReturn();

    // Asks the desktop once per user for the keyboard permission automatic sending needs.
    void requestKeyboardOnce(const AppConfig &cfg);

    // Whether `appId` is exactly one of the Teams application identifiers.
    bool isTeamsApp(const QString &appId) const;

Q_SIGNALS:
    // Nothing took a link: no Teams app and no web browser opened it, so nothing happened at all.
    void openFailed();

private:
    Desktop &m_desktop;
    UserDefaults &m_defaults;
    const Clock &m_clock;
    Scheduler &m_scheduler;
    QStringList m_teamsAppIds;
    QString m_builtInWebHost;
};
