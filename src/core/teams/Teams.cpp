/*
 * Turns contacts and texts into Teams deep links and hands them to the desktop. chat, call and
 * meeting each start from linkBase, encode the variable parts and pass the result to open, which
 * moves an app link to the web base when no handler exists or the app refuses it. send goes
 * through chat first and may then schedule one check that presses Return. The web host is read
 * from the user defaults each time it is needed, so a changed override applies to the next link.
 */
#include "core/teams/Teams.h"

#include "core/config/Limits.h"
#include "core/config/TextTrim.h"
#include "core/ports/Clock.h"
#include "core/ports/Desktop.h"
#include "core/ports/Scheduler.h"
#include "core/storage/UserDefaults.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QString kMeetingContent = QStringLiteral("Scheduled with Hailstand");
// The pattern carries no time zone, so a meeting's times are written in whatever zone its start
// value uses.
const QString kMeetingDatePattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");

// Characters such as & = + # % and the comma are absent here, so a value cannot end its own query
// parameter or begin another. Bytes of non-ASCII characters fall to the default and get escaped
// too.
bool keptAsIs(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case '!':
    case '$':
    case '\'':
    case '(':
    case ')':
    case '*':
    case ';':
    case ':':
    case '/':
    case '@':
        return true;
    default:
        return false;
    }
}

// Lone surrogates become U+FFFD, so that every character of the text is encoded and none can
// slip into the link raw.
QString wellFormed(const QString &text) {
    if (text.isValidUtf16())
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A proper pair is copied whole and ++i skips its low half, which would otherwise be taken
        // for a lone surrogate on the next round. The length test keeps a high surrogate at the
        // very end from reading past the text.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result += c;
            result += text.at(++i);
        } else if (c.isSurrogate()) {
            result += QChar(QChar::ReplacementCharacter);
        } else {
            result += c;
        }
    }
    return result;
}

// Hours and minutes in the locale's short time style. Some locales' short style has seconds
// (the C locale's is "HH:mm:ss"); a message says when, not to the second.
QString shortTime(const QTime &time) {
    const QLocale locale;
    // Takes the separator along with the seconds: "h:mm:ss AP" becomes "h:mm AP".
    static const QRegularExpression seconds(QStringLiteral("[:.]?ss?(?:[.,]z+)?"));
    QString pattern = locale.timeFormat(QLocale::ShortFormat);
    pattern.remove(seconds);
    return locale.toString(time, pattern.trimmed());
}

// Only the prefix's length is used, so the caller must have checked that the link starts with it.
QString replacePrefix(const QString &link, const QString &prefix, const QString &with) {
    return with + link.mid(prefix.size());
}

// Foundation-style strictness: a link with a raw space or a bad escape is not a link.
std::optional<QUrl> validUrl(const QString &text) {
    const QUrl url(text, QUrl::StrictMode);
    // A relative text such as "chat/0/0" is valid to QUrl, but without a scheme no application
    // could be chosen for it.
    if (text.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

// The first four arguments are kept as references and must outlive this object.
Teams::Teams(Desktop &desktop, UserDefaults &defaults, const Clock &clock, Scheduler &scheduler,
             QStringList teamsAppIds, QString builtInWebHost, QObject *parent)
    : QObject(parent)
    , m_desktop(desktop)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_scheduler(scheduler)
    , m_teamsAppIds(std::move(teamsAppIds))
    , m_builtInWebHost(std::move(builtInWebHost)) {}

QString Teams::webHost() const {
    // A host name with an optional port, nothing else: text such as
    // "teams.microsoft.com@evil.example" or a path would send the links elsewhere.
    static const QRegularExpression hostAndPort(QStringLiteral(
        R"(^(?=.{1,253}(:|$))[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)"
        R"((\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*(:([1-9][0-9]{0,4}))?$)"));
    const QString host = m_defaults.stringValue(webHostKey).trimmed();
    const QRegularExpressionMatch match = hostAndPort.match(host);
    // Group 6 is the port's digits, so adding a group before it shifts the number. The pattern
    // allows up to five digits, hence the range test: port 70000 matches but falls back to the
    // built-in host, as does an empty override.
    if (!match.hasMatch() || (match.hasCaptured(6) && match.captured(6).toInt() > 65535))
        return m_builtInWebHost;
    return host;
}

QString Teams::webBase() const {
    return QStringLiteral("https://") + webHost() + QStringLiteral("/l/");
}

QString Teams::linkBase(const AppConfig &cfg) const {
    return cfg.linkScheme.toLower() == u"https" ? webBase() : appBase;
}

QString Teams::encode(const QString &value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = wellFormed(value).toUtf8();
    QString result;
    // Three characters per byte is the worst case, so the string never has to grow.
    result.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        if (keptAsIs(c)) {
            result += QLatin1Char(c);
        } else {
            // char may be signed, and a negative value would index outside hex. For "é" the bytes
            // C3 A9 give "%C3%A9": C3 >> 4 is 12, "C", and C3 & 0xF is 3.
            const auto byte = static_cast<unsigned char>(c);
            result += u'%';
            result += QLatin1Char(hex[byte >> 4]);
            result += QLatin1Char(hex[byte & 0xF]);
        }
    }
    return result;
}

QString Teams::users(const QList<Contact> &people) {
    QStringList addresses;
    for (const Contact &c : people) {
        if (c.hasEmail())
            addresses.append(encode(trimHorizontal(c.email)));
    }
    // encode turns a comma inside an address into %2C, so a raw comma only ever separates two
    // people.
    return addresses.join(u',');
}

QString Teams::fill(const QString &templ, const std::optional<Contact> &contact,
                    const std::optional<QString> &groupName, const QString &me,
                    const QDateTime &now) {
    // A contact wins over a group name; with neither, {firstName} reads "everyone" and {name}
    // becomes empty.
    QString firstName = QStringLiteral("everyone");
    QString name;
    if (contact) {
        firstName = contact->firstName();
        name = contact->name;
    } else if (groupName) {
        firstName = *groupName;
        name = *groupName;
    }
    QString text = templ;
    // Each step scans the text already filled in, so the order of these calls is part of the
    // result.
    text.replace(QStringLiteral("{firstName}"), firstName);
    text.replace(QStringLiteral("{name}"), name);
    text.replace(QStringLiteral("{me}"), me);
    text.replace(QStringLiteral("{time}"), shortTime(now.time()));
    return text;
}

QString Teams::fill(const QString &templ, const std::optional<Contact> &contact,
                    const std::optional<QString> &groupName, const QString &me) const {
    return fill(templ, contact, groupName, me, m_clock.now());
}

bool Teams::appInstalled() const {
    const std::optional<QUrl> probe = validUrl(probeLink);
    // Only the scheme is asked about; the rest of the probe link plays no part in the answer.
    return probe && m_desktop.hasHandler(probe->scheme());
}

void Teams::open(const QString &link) {
    QString text = link;
    // After this step, text still starts with appBase only if an app is registered, which is how
    // the code below knows that a web attempt is left.
    if (text.startsWith(appBase) && !appInstalled())
        text = replacePrefix(text, appBase, webBase());
    const std::optional<QUrl> url = validUrl(text);
    if (!url) {
        m_desktop.beep();
        return;
    }
    if (m_desktop.openUrl(*url))
        return;
    // Teams is there but refused the link: the web client gets a second chance.
    if (text.startsWith(appBase)) {
        const std::optional<QUrl> web = validUrl(replacePrefix(text, appBase, webBase()));
        if (web && m_desktop.openUrl(*web))
            return;
    }
    Q_EMIT openFailed();
}

void Teams::chat(const AppConfig &cfg, const QList<Contact> &people,
                 const std::optional<QString> &topic, const std::optional<QString> &message) {
    if (people.isEmpty())
        return;
    QString link = linkBase(cfg) + QStringLiteral("chat/0/0?users=") + users(people);
    // The topic goes along only for a group, meaning more than one entry in people.
    if (topic && people.size() > 1 && !topic->isEmpty())
        link += QStringLiteral("&topicName=") + encode(*topic);
    if (message && !message->isEmpty())
        link += QStringLiteral("&message=") + encode(*message);
    open(link);
}

void Teams::call(const AppConfig &cfg, const QList<Contact> &people, bool video) {
    if (people.isEmpty())
        return;
    QString link = linkBase(cfg) + QStringLiteral("call/0/0?users=") + users(people);
    if (video)
        link += QStringLiteral("&withVideo=true");
    open(link);
}

void Teams::meeting(const AppConfig &cfg, const QList<Contact> &people, const QString &subject,
                    const QDateTime &start, qint64 minutes) {
    const QLocale posix = QLocale::c();
    // The end is derived from the start: if meetingMinutes returns 30, a 23:45 start ends at 00:15
    // the next day, which the full date in the link shows.
    const QDateTime end = start.addSecs(Limits::meetingMinutes(minutes) * 60);
    open(linkBase(cfg) + QStringLiteral("meeting/new?subject=") + encode(subject) +
         QStringLiteral("&attendees=") + users(people) + QStringLiteral("&startTime=") +
         encode(posix.toString(start, kMeetingDatePattern)) + QStringLiteral("&endTime=") +
         encode(posix.toString(end, kMeetingDatePattern)) + QStringLiteral("&content=") +
         encode(kMeetingContent));
}

void Teams::send(const AppConfig &cfg, const QList<Contact> &people,
                 const std::optional<QString> &topic, const QString &text,
                 std::function<void(bool)> done) {
    chat(cfg, people, topic, text);
    // On this path done runs before send returns; otherwise the scheduler's callback runs it
    // later, so callers must cope with both.
    if (!cfg.autoSend || !m_desktop.keyboardTrusted()) {
        if (done)
            done(false);
        return;
    }
    // One look at the end of the delay: Return goes only to a Teams window in front.
    m_scheduler.after(Limits::pasteDelayMs(cfg.pasteDelayMs), this, [this, done = std::move(done)] {
        const bool press = isTeamsApp(m_desktop.frontmostAppId());
        if (press)
            pressReturn();
        // True means that Return was passed to the desktop, not that Teams delivered the message.
        if (done)
            done(press);
    });
}

void Teams::pressReturn() {
    m_desktop.pressReturn();
}

void Teams::requestKeyboardOnce(const AppConfig &cfg) {
    // Nothing is remembered on this path, so a user who turns automatic sending on later is still
    // asked.
    if (!cfg.autoSend || m_desktop.keyboardTrusted())
        return;
    if (m_defaults.boolValue(askedKeyboardKey))
        return;
    // Stored before asking, so the request is not repeated even if the user declines or the
    // program ends meanwhile.
    m_defaults.setBool(askedKeyboardKey, true);
    m_desktop.requestKeyboardTrust();
}

bool Teams::isTeamsApp(const QString &appId) const {
    // The comparison is exact and case-sensitive, and an empty id never counts as Teams, whatever
    // the list holds.
    return !appId.isEmpty() && m_teamsAppIds.contains(appId);
}
