#include "core/config/Limits.h"
#include "core/storage/UserDefaults.h"
#include "core/teams/Teams.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/ManualScheduler.h"
#include "platform/fake/RecordingDesktop.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// A named zone keeps expected times independent of the machine's own zone and gives the meeting
// rows a real clock change to cross.
const QTimeZone kBerlin("Europe/Berlin");
// The app and web bases take the same path and query after /l/, so a link can be moved from one to
// the other by exchanging the base alone.
const QString kApp = QStringLiteral("msteams:/l/");
const QString kWeb = QStringLiteral("https://teams.microsoft.com/l/");

Contact person(const QString &name, const QString &email) {
    return Contact(name, email);
}

AppConfig config(const QString &scheme = QStringLiteral("msteams")) {
    AppConfig cfg;
    cfg.linkScheme = scheme;
    return cfg;
}

// Everything Teams talks to, recorded.
struct World {
    // Members are built from top to bottom and destroyed in reverse. The clock must precede the
    // scheduler and desktop that take its address, and teams must stay last so that it goes before
    // everything it was given.
    QTemporaryDir dir;
    FixedClock clock{QDateTime(QDate(2025, 3, 5), QTime(14, 30), kBerlin)};
    ManualScheduler scheduler{&clock};
    RecordingDesktop desktop{&clock};
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    // Held by pointer so that a test can destroy Teams while the scheduler lives on. The host is
    // passed explicitly to keep expected links independent of the built-in default.
    std::unique_ptr<Teams> teams =
        std::make_unique<Teams>(desktop, defaults, clock, scheduler, Teams::linuxAppIds(),
                                QStringLiteral("teams.microsoft.com"));

    // Counts from the same instant the clock above starts at; the two dates have to be changed
    // together.
    qint64 msSinceStart(const QDateTime &t) const {
        return QDateTime(QDate(2025, 3, 5), QTime(14, 30), kBerlin).msecsTo(t);
    }
};

} // namespace

class TestTeams : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fixes the form of {time}, which follows the default locale: 14:30 is expected as "2:30 PM"
    // in the fill() rows.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void encodeKeepsOnlyTheQuerySafeCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        // Left raw, these would change the query's meaning: & starts a new parameter, # ends the
        // query, + may be read as a space, and a comma separates addresses in users.
        QTest::newRow("reserved") << "&+=?,#"
                                  << "%26%2B%3D%3F%2C%23";
        QTest::newRow("kept") << "aZ09-._~!$'()*;:/@"
                              << "aZ09-._~!$'()*;:/@";
        QTest::newRow("space and line break") << "a b\nc\r\t"
                                              << "a%20b%0Ac%0D%09";
        // The percent sign is itself escaped, so text that already looks like an escape arrives as
        // it was typed.
        QTest::newRow("other ascii") << "%\"<>[]\\^`{|}"
                                     << "%25%22%3C%3E%5B%5D%5C%5E%60%7B%7C%7D";
        // The emoji is two UTF-16 units in a QString but must become one four-byte UTF-8 sequence,
        // so encoding unit by unit would fail here.
        QTest::newRow("emoji") << "\U0001F600"
                               << "%F0%9F%98%80";
        QTest::newRow("accent") << "Ren\u00E9"
                                << "Ren%C3%A9";
        // Half a surrogate pair has no UTF-8 form and turns into U+FFFD, which is EF BF BD. The &
        // after it shows that the following character is not swallowed.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'&' << "%EF%BF%BD%26";
    }
    void encodeKeepsOnlyTheQuerySafeCharacters() {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(Teams::encode(text), encoded);
    }

    // An address counts when, after trimming, it has text on both sides of the @ and no blank
    // inside. Letter case and duplicates are kept, and the commas between addresses stay raw while
    // a + within one becomes %2B.
    void usersKeepsUsableTrimmedAddressesInOrder() {
        const QList<Contact> people{
            person("A", " a+b@x.com\t"),  person("No at", "ax.com"),    person("Lead", "@x.com"),
            person("Trail", "a@"),        person("Space", "a b@x.com"), person("B", "B@X.com"),
            person("B again", "B@X.com"),
        };
        QCOMPARE(Teams::users(people), QStringLiteral("a%2Bb@x.com,B@X.com,B@X.com"));
        QCOMPARE(Teams::users({person("Nobody", "")}), QString());
    }

    void fill_data() {
        QTest::addColumn<QString>("templ");
        QTest::addColumn<bool>("withContact");
        // A null QString stands for no group at all, whereas "" would be a group with an empty
        // name; fill() below converts the null to nullopt.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("filled");
        // The last two entries are not placeholders Teams knows: names are case-sensitive, and
        // unknown ones stay in the text as they are.
        const QString all = QStringLiteral("{firstName}|{name}|{me}|{time}|{FirstName}|{other}");
        QTest::newRow("contact") << all << true << QString() << "Sam"
                                 << "Ann|Ann Marie Archer|Sam|2:30 PM|{FirstName}|{other}";
        QTest::newRow("contact wins over group") << "{firstName} {name}" << true << "Ops"
                                                 << ""
                                                 << "Ann Ann Marie Archer";
        // A group name fills both {firstName} and {name}, and an empty {me} simply leaves a gap
        // between the bars.
        QTest::newRow("group") << all << false << "Ops"
                               << ""
                               << "Ops|Ops||2:30 PM|{FirstName}|{other}";
        // With neither contact nor group, {firstName} becomes "everyone" while {name} becomes
        // empty.
        QTest::newRow("neither") << "Hi {firstName}, {name}." << false << QString() << ""
                                 << "Hi everyone, .";
        // Pins the order of the steps. The group is literally "{me}", so {firstName} first yields
        // "{me}{me} {me}", and the later {me} step turns that into "xx x".
        QTest::newRow("every occurrence, later steps see earlier results")
            << "{me}{me} {firstName}" << false << "{me}"
            << "x"
            << "xx x";
    }
    // "{time}" is hours and minutes in the locale's short style, also where that style has
    // seconds (the C locale).
    void timeHasNoSeconds_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("time");
        QTest::newRow("C") << "C"
                           << "14:30";
        QTest::newRow("en_US") << "en_US"
                               << "2:30 PM";
        QTest::newRow("de_DE") << "de_DE"
                               << "14:30";
        QTest::newRow("fi_FI") << "fi_FI"
                               << "14.30";
    }
    void timeHasNoSeconds() {
        QFETCH(QString, locale);
        QFETCH(QString, time);
        // A default-constructed QLocale is a copy of the current default, here the one set by
        // initTestCase().
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        // The 59 seconds show that the time is cut and not rounded: 14:31 would be wrong.
        const QDateTime now(QDate(2025, 3, 5), QTime(14, 30, 59), kBerlin);
        const QString filled = Teams::fill("at {time}", std::nullopt, std::nullopt, "", now);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the wrong locale for the tests that follow.
        QLocale::setDefault(before);
        QCOMPARE(filled, "at " + time);
    }

    void fill() {
        QFETCH(QString, templ);
        QFETCH(bool, withContact);
        QFETCH(QString, group);
        QFETCH(QString, me);
        QFETCH(QString, filled);
        World w;
        const std::optional<Contact> contact =
            withContact ? std::optional(person("Ann Marie Archer", "ann@x.com")) : std::nullopt;
        const std::optional<QString> groupName =
            group.isNull() ? std::nullopt : std::optional<QString>(group);
        // The member version takes the time from the clock given to Teams, the static one takes it
        // as an argument. Both must agree for the same instant.
        QCOMPARE(w.teams->fill(templ, contact, groupName, me), filled);
        QCOMPARE(Teams::fill(templ, contact, groupName, me, w.clock.now()), filled);
    }

    // Whole links as handed to the desktop.
    void links_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("kind");
        // The number of contacts taken from the front of the two-person list in links(), so it
        // must not exceed 2.
        QTest::addColumn<int>("people");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("link");
        QTest::newRow("chat, one person, topic dropped")
            << "msteams"
            << "chat" << 1 << "Ops"
            << "Hi & bye" << kApp + "chat/0/0?users=ann@x.com&message=Hi%20%26%20bye";
        // The topic is kept because there are two people, and the empty message adds no parameter
        // at all.
        QTest::newRow("chat, two people, topic kept")
            << "msteams"
            << "chat" << 2 << "Ops & co"
            << "" << kApp + "chat/0/0?users=ann@x.com,bob%2B1@x.com&topicName=Ops%20%26%20co";
        QTest::newRow("chat, empty topic dropped")
            << "msteams"
            << "chat" << 2 << ""
            << "x" << kApp + "chat/0/0?users=ann@x.com,bob%2B1@x.com&message=x";
        // A comma inside the message is escaped to %2C, unlike the separators in users, while :
        // and / stay readable.
        QTest::newRow("chat, message with every kind of character")
            << "msteams"
            << "chat" << 1 << QString() << "It's 1+1=2? a,b #3\nhttp://x/y \U0001F600"
            << kApp + "chat/0/0?users=ann@x.com&message=It's%201%2B1%3D2%3F%20a%2Cb%20%233%0A"
                      "http://x/y%20%F0%9F%98%80";
        QTest::newRow("call") << "msteams"
                              << "call" << 2 << QString() << QString()
                              << kApp + "call/0/0?users=ann@x.com,bob%2B1@x.com";
        // Only https, in whatever letter case, selects the web base. The empty scheme and http in
        // the rows below both lead to the app.
        QTest::newRow("video on the web, scheme in capitals")
            << "HTTPS"
            << "video" << 1 << QString() << QString()
            << kWeb + "call/0/0?users=ann@x.com&withVideo=true";
        QTest::newRow("https mixed case")
            << "Https"
            << "chat" << 1 << QString() << QString() << kWeb + "chat/0/0?users=ann@x.com";
        QTest::newRow("empty scheme is the app")
            << ""
            << "chat" << 1 << QString() << QString() << kApp + "chat/0/0?users=ann@x.com";
        QTest::newRow("http is the app")
            << "http"
            << "chat" << 1 << QString() << QString() << kApp + "chat/0/0?users=ann@x.com";
    }
    void links() {
        QFETCH(QString, scheme);
        QFETCH(QString, kind);
        QFETCH(int, people);
        QFETCH(QString, topic);
        QFETCH(QString, message);
        QFETCH(QString, link);
        World w;
        // The blanks around Ann's address and the + in Bob's carry the trimming and escaping of
        // users() through to the finished link.
        const QList<Contact> list =
            QList<Contact>{person("Ann", " ann@x.com "), person("Bob", "bob+1@x.com")}.first(
                people);
        const auto opt = [](const QString &s) {
            return s.isNull() ? std::nullopt : std::optional<QString>(s);
        };
        if (kind == u"chat")
            w.teams->chat(config(scheme), list, opt(topic), opt(message));
        else
            w.teams->call(config(scheme), list, kind == u"video");
        // Comparing the whole list also proves that exactly one link was opened.
        QCOMPARE(w.desktop.opened, QStringList{link});
    }

    // Unlike a meeting, which still opens without attendees, a chat or call with an empty list
    // does nothing.
    void nobodyGivenOpensNothing() {
        World w;
        w.teams->chat(config(), {}, QStringLiteral("t"), QStringLiteral("m"));
        w.teams->call(config(), {}, true);
        QVERIFY(w.desktop.opened.isEmpty());
    }

    void meeting_data() {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("link");
        QTest::newRow("afternoon in March")
            << QDateTime(QDate(2025, 3, 5), QTime(14, 30), kBerlin) << qint64(30) << "Quick meeting"
            << kApp + "meeting/new?subject=Quick%20meeting&attendees=ann@x.com"
                      "&startTime=03/05/2025%2014:30:00&endTime=03/05/2025%2015:00:00"
                      "&content=Scheduled%20with%20Hailstand";
        // On this night Berlin jumps from 02:00 to 03:00. Sixty elapsed minutes after 01:30 is
        // therefore 03:30 on the wall clock; adding to the displayed time would give 02:30, which
        // does not exist that day.
        QTest::newRow("across the clock change, subject kept as typed")
            << QDateTime(QDate(2025, 3, 30), QTime(1, 30), kBerlin) << qint64(60) << " Plan & go "
            << kApp + "meeting/new?subject=%20Plan%20%26%20go%20&attendees=ann@x.com"
                      "&startTime=03/30/2025%2001:30:00&endTime=03/30/2025%2003:30:00"
                      "&content=Scheduled%20with%20Hailstand";
    }
    void meeting() {
        QFETCH(QDateTime, start);
        QFETCH(qint64, minutes);
        QFETCH(QString, subject);
        QFETCH(QString, link);
        World w;
        // A person without a usable address is left out of the attendees.
        w.teams->meeting(config(), {person("Ann", "ann@x.com"), person("Kim", "kim")}, subject,
                         start, minutes);
        QCOMPARE(w.desktop.opened, QStringList{link});
    }

    // The attendees parameter stays in the link with an empty value instead of being left out.
    // Hours are padded to two digits: 9:05 plus 45 minutes runs from 09:05:00 to 09:50:00.
    void meetingWithNobodyReachableStillOpens() {
        World w;
        w.teams->meeting(config(), {person("Kim", "")}, QStringLiteral("S"),
                         QDateTime(QDate(2025, 12, 24), QTime(9, 5), kBerlin), 45);
        QCOMPARE(w.desktop.opened,
                 QStringList{
                     kApp + "meeting/new?subject=S&attendees=&startTime=12/24/2025%2009:05:00"
                            "&endTime=12/24/2025%2009:50:00&content=Scheduled%20with%20Hailstand"});
    }

    void openFallsBackToTheWeb_data() {
        // handlers lists the schemes that have a program registered, refused the schemes whose
        // links the desktop turns down. opened records attempts, so a refused link appears in it
        // as well.
        QTest::addColumn<QStringList>("handlers");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("failed");
        const QString app = kApp + "chat/0/0?users=a@x.com";
        const QString web = kWeb + "chat/0/0?users=a@x.com";
        QTest::newRow("app installed")
            << QStringList{"msteams", "https"} << QStringList{} << app << QStringList{app} << false;
        // Without a handler for msteams the app link is not even tried; the first attempt is
        // already the web link.
        QTest::newRow("no app") << QStringList{"https"} << QStringList{} << app << QStringList{web}
                                << false;
        QTest::newRow("app refuses") << QStringList{"msteams", "https"} << QStringList{"msteams"}
                                     << app << QStringList{app, web} << false;
        // A web link has nothing left to fall back to, so one refusal is final and reported.
        QTest::newRow("web link refused is not retried")
            << QStringList{"msteams", "https"} << QStringList{"https"} << web << QStringList{web}
            << true;
        QTest::newRow("app and browser refuse")
            << QStringList{"msteams", "https"} << QStringList{"msteams", "https"} << app
            << QStringList{app, web} << true;
        QTest::newRow("no app, browser refuses")
            << QStringList{"https"} << QStringList{"https"} << app << QStringList{web} << true;
        // The missing https handler does not stop the attempt: the web link is still handed over,
        // and its failure is what gets reported.
        QTest::newRow("nothing at all")
            << QStringList{} << QStringList{} << app << QStringList{web} << true;
        // The message contains the app base a second time. Replacing every occurrence would alter
        // the user's text.
        QTest::newRow("only the leading app base is replaced")
            << QStringList{"https"} << QStringList{} << kApp + "chat/0/0?message=msteams:/l/"
            << QStringList{kWeb + "chat/0/0?message=msteams:/l/"} << false;
    }
    void openFallsBackToTheWeb() {
        QFETCH(QStringList, handlers);
        QFETCH(QStringList, refused);
        QFETCH(QString, link);
        QFETCH(QStringList, opened);
        QFETCH(bool, failed);
        World w;
        w.desktop.handlers = QSet<QString>(handlers.begin(), handlers.end());
        w.desktop.refusedSchemes = QSet<QString>(refused.begin(), refused.end());
        QCOMPARE(w.teams->appInstalled(), handlers.contains(u"msteams"_qs));
        QSignalSpy failures(w.teams.get(), &Teams::openFailed);
        w.teams->open(link);
        QCOMPARE(w.desktop.opened, opened);
        // However many attempts were made, openFailed is emitted at most once. The beep is kept
        // for malformed links, tested next.
        QCOMPARE(failures.size(), failed ? 1 : 0);
        QCOMPARE(w.desktop.beeps, 0);
    }

    void invalidLinkOnlyBeeps_data() {
        QTest::addColumn<QString>("link");
        QTest::newRow("raw space") << kApp + "chat/0/0?users=a b";
        // %zz is not a percent escape, since z is no hex digit.
        QTest::newRow("bad escape") << kApp + "chat/0/0?message=%zz";
        QTest::newRow("empty") << "";
    }
    void invalidLinkOnlyBeeps() {
        QFETCH(QString, link);
        World w;
        w.teams->open(link);
        QCOMPARE(w.desktop.opened, QStringList());
        QCOMPARE(w.desktop.beeps, 1);
    }

    void webHostCanBeOverridden() {
        World w;
        QCOMPARE(w.teams->webBase(), kWeb);
        // Set after Teams was constructed, so this shows that the host is looked up when a link is
        // built. The surrounding blanks are trimmed.
        w.defaults.setString(Teams::webHostKey, QStringLiteral(" teams.example.org "));
        w.teams->call(config(QStringLiteral("https")), {person("A", "a@x.com")}, false);
        QCOMPARE(w.desktop.opened,
                 QStringList{"https://teams.example.org/l/call/0/0?users=a@x.com"});
        // Without the last argument Teams falls back to the host fixed at build time, visible once
        // the override has been emptied.
        Teams builtIn(w.desktop, w.defaults, w.clock, w.scheduler, Teams::linuxAppIds());
        w.defaults.setString(Teams::webHostKey, QString());
        QCOMPARE(builtIn.webHost(), QStringLiteral(HAILSTAND_TEAMS_WEB_HOST));
    }

    void webHostIsAHostNameAndPortOnly_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("host");
        QTest::newRow("host") << "teams.example.org"
                              << "teams.example.org";
        QTest::newRow("host and port") << "teams.example.org:8443"
                                       << "teams.example.org:8443";
        QTest::newRow("single label") << "localhost"
                                      << "localhost";
        // In a URL, text before an @ is user information, so this setting would really lead to
        // evil.example. Such values are discarded whole, and the host given to the constructor is
        // used.
        QTest::newRow("user part") << "teams.microsoft.com@evil.example"
                                   << "teams.microsoft.com";
        QTest::newRow("path") << "evil.example/teams.microsoft.com"
                              << "teams.microsoft.com";
        QTest::newRow("query") << "evil.example?x="
                               << "teams.microsoft.com";
        QTest::newRow("scheme") << "https://evil.example"
                                << "teams.microsoft.com";
        QTest::newRow("space inside") << "evil example"
                                      << "teams.microsoft.com";
        // One above the largest port number, 65535.
        QTest::newRow("port too large") << "teams.example.org:65536"
                                        << "teams.microsoft.com";
        QTest::newRow("empty port") << "teams.example.org:"
                                    << "teams.microsoft.com";
        QTest::newRow("leading hyphen") << "-x.example"
                                        << "teams.microsoft.com";
        QTest::newRow("empty label") << "a..example"
                                     << "teams.microsoft.com";
        // A label in a host name may have at most 63 characters; this one has 64.
        QTest::newRow("label too long") << QString(64, u'a') + ".example"
                                        << "teams.microsoft.com";
    }
    void webHostIsAHostNameAndPortOnly() {
        QFETCH(QString, setting);
        QFETCH(QString, host);
        World w;
        w.defaults.setString(Teams::webHostKey, setting);
        QCOMPARE(w.teams->webHost(), host);
    }

    void numbersAreBoundedWhereUsed_data() {
        QTest::addColumn<qint64>("pasteDelayMs");
        QTest::addColumn<qint64>("meetingMinutes");
        QTest::addColumn<qint64>("delayUsed");
        QTest::addColumn<QString>("end");
        QTest::newRow("ordinary") << qint64(1500) << qint64(30) << qint64(1500)
                                  << "03/05/2025%2015:00:00";
        // Cut to 32 bits, this delay would become 1 ms, so it must be limited before it reaches a
        // timer. The meeting length is capped at one day: the end is 14:30 on the following date.
        QTest::newRow("would wrap in a timer")
            << (qint64(1) << 32) + 1 << (qint64(1) << 40) << Limits::maxPasteDelayMs
            << "03/06/2025%2014:30:00";
        QTest::newRow("largest") << std::numeric_limits<qint64>::max()
                                 << std::numeric_limits<qint64>::max() << Limits::maxPasteDelayMs
                                 << "03/06/2025%2014:30:00";
        // The lower bounds differ: a delay may be 0, but a meeting lasts at least one minute,
        // hence 14:31.
        QTest::newRow("negative") << qint64(-5) << std::numeric_limits<qint64>::min() << qint64(0)
                                  << "03/05/2025%2014:31:00";
    }
    void numbersAreBoundedWhereUsed() {
        QFETCH(qint64, pasteDelayMs);
        QFETCH(qint64, meetingMinutes);
        QFETCH(qint64, delayUsed);
        QFETCH(QString, end);
        World w;
        AppConfig cfg = config();
        cfg.pasteDelayMs = pasteDelayMs;
        w.desktop.frontmost = QStringLiteral("teams-for-linux");
        w.teams->send(cfg, {person("A", "a@x.com")}, std::nullopt, QStringLiteral("hi"));
        // Checks the delay that was asked for, without letting any time pass.
        QCOMPARE(w.scheduler.requestedDelays(), QList<qint64>{delayUsed});
        w.teams->meeting(cfg, {person("A", "a@x.com")}, QStringLiteral("S"),
                         QDateTime(QDate(2025, 3, 5), QTime(14, 30), kBerlin), meetingMinutes);
        // send() has already opened a chat link, so the meeting is the last entry.
        QVERIFY2(w.desktop.opened.last().contains("&endTime=" + end),
                 qPrintable(w.desktop.opened.last()));
    }

    // Return is pressed once, after the paste delay, only with everything in place.
    void send_data() {
        QTest::addColumn<bool>("autoSend");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("frontmost");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("teams in front") << true << true << "teams-for-linux" << true;
        QTest::newRow("automatic sending off") << false << true << "teams-for-linux" << false;
        QTest::newRow("no permission") << true << false << "teams-for-linux" << false;
        QTest::newRow("browser in front") << true << true << "firefox" << false;
        QTest::newRow("nothing in front") << true << true << "" << false;
        // Window identifiers are compared as a whole, so a known name followed by more text does
        // not count. The next row shows that the macOS identifiers are not part of the Linux set.
        QTest::newRow("similar name") << true << true << "teams-for-linux-beta" << false;
        QTest::newRow("mac identifier on linux") << true << true << "com.microsoft.teams" << false;
    }
    void send() {
        QFETCH(bool, autoSend);
        QFETCH(bool, trusted);
        QFETCH(QString, frontmost);
        QFETCH(bool, pressed);
        World w;
        AppConfig cfg = config();
        cfg.autoSend = autoSend;
        cfg.pasteDelayMs = 3000;
        w.desktop.trusted = trusted;
        w.desktop.frontmost = frontmost;
        QList<bool> done;
        // The topic is given on purpose with a single person and must not show up in the link
        // expected below.
        w.teams->send(cfg, {person("A", "a@x.com")}, QStringLiteral("ignored for one"),
                      QStringLiteral("hi"), [&](bool sent) { done.append(sent); });
        QCOMPARE(w.desktop.opened, QStringList{kApp + "chat/0/0?users=a@x.com&message=hi"});
        // One millisecond short of the delay nothing may have been pressed; the rest of the time
        // is played out by runAll().
        w.scheduler.advance(2999);
        QVERIFY(w.desktop.returnPresses.isEmpty());
        w.scheduler.runAll();
        QCOMPARE(w.desktop.returnPresses.size(), pressed ? 1 : 0);
        if (pressed)
            QCOMPARE(w.msSinceStart(w.desktop.returnPresses.first()), 3000);
        // The callback runs exactly once in every row and reports false when Return was withheld.
        QCOMPARE(done, QList<bool>{pressed});
        // Sending never asks for the keyboard permission itself; that is left to
        // requestKeyboardOnce().
        QCOMPARE(w.desktop.trustRequests, 0);
    }

    void macIdentifiersAreExact() {
        World w;
        Teams mac(w.desktop, w.defaults, w.clock, w.scheduler, Teams::macAppIds());
        QVERIFY(mac.isTeamsApp(QStringLiteral("com.microsoft.teams2")));
        QVERIFY(mac.isTeamsApp(QStringLiteral("com.microsoft.teams")));
        // A known identifier with one more digit must not match, nor must the null string that
        // follows.
        QVERIFY(!mac.isTeamsApp(QStringLiteral("com.microsoft.teams3")));
        QVERIFY(!mac.isTeamsApp(QString()));
    }

    void pendingReturnDiesWithTeams() {
        World w;
        w.desktop.frontmost = QStringLiteral("teams-for-linux");
        w.teams->send(config(), {person("A", "a@x.com")}, {}, QStringLiteral("hi"));
        // Destroys Teams between scheduling and firing. Whatever the scheduler still holds must
        // then do nothing, or it would act on an object that is gone.
        w.teams.reset();
        w.scheduler.runAll();
        QVERIFY(w.desktop.returnPresses.isEmpty());
    }

    void keyboardPermissionIsAskedOnce_data() {
        QTest::addColumn<bool>("autoSend");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<int>("requests");
        QTest::newRow("untrusted") << true << false << 1;
        QTest::newRow("already trusted") << true << true << 0;
        QTest::newRow("automatic sending off") << false << false << 0;
    }
    // Asks twice through one Teams and once through a second one with its own UserDefaults on the
    // same file. A total of one request therefore means that the answer was remembered on disk and
    // not just in memory.
    void keyboardPermissionIsAskedOnce() {
        QFETCH(bool, autoSend);
        QFETCH(bool, trusted);
        QFETCH(int, requests);
        World w;
        AppConfig cfg = config();
        cfg.autoSend = autoSend;
        w.desktop.trusted = trusted;
        w.teams->requestKeyboardOnce(cfg);
        w.teams->requestKeyboardOnce(cfg);
        // A later run of the program reads the same preferences.
        UserDefaults again(w.dir.filePath(QStringLiteral("defaults.ini")));
        Teams later(w.desktop, again, w.clock, w.scheduler, Teams::linuxAppIds());
        later.requestKeyboardOnce(cfg);
        QCOMPARE(w.desktop.trustRequests, requests);
        // The mark is stored only when a request was really made. If permission was already there
        // or automatic sending was off, a later call can still ask.
        QCOMPARE(again.boolValue(Teams::askedKeyboardKey), requests == 1);
    }
};

QTEST_GUILESS_MAIN(TestTeams)
#include "tst_Teams.moc"
