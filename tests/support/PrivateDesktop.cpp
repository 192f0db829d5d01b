#include "PrivateDesktop.h"

#include "TestFiles.h"
#include "XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

PrivateDesktop::PrivateDesktop() {
    for (const char *folder :
         {"data/applications", "config", "system-data", "system-config", "runtime"})
        QDir().mkpath(path(QString::fromLatin1(folder)));
    // The XDG rules ask for a runtime folder that its owner alone can enter, mode 0700.
    QFile::setPermissions(path(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList PrivateDesktop::logLines(const QString &prefix) const {
    QStringList lines;
    const QString log = QString::fromUtf8(TestFiles::read(logPath()));
    for (const QString &line : log.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(prefix))
            lines << line;
    }
    return lines;
}

void PrivateDesktop::registerHandler(const QString &scheme, const QString &program) {
    const QString entry = QStringLiteral("stand-in-%1.desktop").arg(scheme);
    TestFiles::write(path(QStringLiteral("data/applications/") + entry),
                     "[Desktop Entry]\nType=Application\nName=Stand-in for " + scheme.toUtf8() +
                         "\nExec=\"" + program.toUtf8() + "\" %u\nMimeType=x-scheme-handler/" +
                         scheme.toUtf8() + ";\n");
    m_handlers.insert(scheme, entry);
    // The list is written anew from all handlers registered so far, so adding a second scheme
    // keeps the first, and registering a scheme again replaces its entry.
    QByteArray list = "[Default Applications]\n";
    for (auto it = m_handlers.cbegin(); it != m_handlers.cend(); ++it)
        list += "x-scheme-handler/" + it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    TestFiles::write(path(QStringLiteral("config/mimeapps.list")), list);
}

QProcessEnvironment PrivateDesktop::environment() const {
    // Starts from the test's own environment, so that PATH and DISPLAY carry over. The system
    // folders are replaced as well as the user's, which keeps handlers installed on the machine
    // out of the lookup.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", path("data"));
    env.insert("XDG_CONFIG_HOME", path("config"));
    env.insert("XDG_DATA_DIRS", path("system-data"));
    env.insert("XDG_CONFIG_DIRS", path("system-config"));
    env.insert("XDG_RUNTIME_DIR", path("runtime"));
    env.insert("FAKE_TEAMS_LOG", logPath());
    env.insert("QT_QPA_PLATFORM", "xcb");
    return env;
}

bool PrivateDesktop::start(QProcess &process, const QString &program, const QStringList &arguments,
                           const QProcessEnvironment &environment) {
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForStarted();
}

void PrivateDesktop::stop(QProcess &process) const {
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        // Three seconds to end by itself, then it is killed; the second wait collects the killed
        // process.
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(1000);
    }
    for (const QString &line : logLines(QStringLiteral("started "))) {
        // The process id is the third word: "started x 4711" gives 4711. A missing or malformed
        // one converts to 0 and is skipped, which matters because kill takes 0 and negative
        // numbers as process groups.
        const qint64 pid = line.section(u' ', 2, 2).toLongLong();
        if (pid > 0)
            XvfbServer::run("kill", {QString::number(pid)});
    }
}

QString PrivateDesktop::activeWindowName() {
    QByteArray name;
    XvfbServer::xdotool({"getactivewindow", "getwindowname"}, &name);
    return QString::fromUtf8(name.trimmed());
}

QString PrivateDesktop::activeWindowClass() {
    QByteArray id;
    if (XvfbServer::xdotool({"getactivewindow"}, &id) != 0)
        return {};
    QByteArray wmClass;
    if (XvfbServer::run("xprop", {"-id", QString::fromLatin1(id.trimmed()), "WM_CLASS"},
                        &wmClass) != 0)
        return {};
    // WM_CLASS(STRING) = "instance", "class"
    const QList<QByteArray> parts = wmClass.split('"');
    // Splitting at the quotes gives five parts for two names: the text before, the instance, the
    // comma, the class and an empty rest, so the class is at index 3. A window without the
    // property has no quotes and yields an empty text.
    return parts.size() >= 4 ? QString::fromUtf8(parts.at(3)) : QString();
}

QString PrivateDesktop::keyboardWindowName() {
    QByteArray focused;
    XvfbServer::xdotool({"getwindowfocus", "getwindowname"}, &focused);
    const QString active = activeWindowName();
    return active == QString::fromUtf8(focused.trimmed()) ? active : QString();
}

void PrivateDesktop::key(const QString &keys) {
    // Each key becomes an argument of its own: "Tab Return" presses two keys, while "ctrl+a" stays
    // one chord.
    XvfbServer::xdotool(QStringList{"key", "--delay", "60"} + keys.split(u' '));
}

void PrivateDesktop::type(const QString &text) {
    XvfbServer::xdotool({"type", "--delay", "60", text});
}

bool PrivateDesktop::windowManagerCaughtUp() {
    const auto desktops = [] {
        QByteArray count;
        return XvfbServer::xdotool({"get_num_desktops"}, &count) == 0 ? count.trimmed().toInt()
                                                                      : -1;
    };
    const int before = desktops();
    if (before < 1)
        return false;
    // One more desktop first, then the old number: from 1 it goes to 2 and back to 1. Asking for
    // the current number would prove nothing, since the count would match before the request was
    // handled.
    for (const int count : {before + 1, before}) {
        if (XvfbServer::xdotool({"set_num_desktops", QString::number(count)}) != 0 ||
            !QTest::qWaitFor([&] { return desktops() == count; }, 5000))
            return false;
    }
    return true;
}

bool PrivateDesktop::openPager(const std::function<bool()> &also) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        key(QStringLiteral("ctrl+alt+space"));
        // The condition is polled for up to three seconds per press, so ten presses give up after
        // about half a minute.
        if (QTest::qWaitFor(
                [&] { return keyboardWindowName() == u"Hailstand" && (!also || also()); }, 3000))
            return true;
    }
    return false;
}
