/*
 * Runs the program as a child process and watches and works it through the accessibility tree.
 * start() returns only once the process holds its lock, its pager window is in the tree and its
 * first alerts have been pressed away. Later commands go through request(), which runs the same
 * binary again with an option. The lookups of lines and controls begin from window(), which sees
 * only windows that are showing. start() and quit() return an empty string on success and
 * otherwise the reason.
 */
#include "DesktopProgram.h"

#include "PrivateDesktop.h"
#include "TestFiles.h"

#include <QTest>

namespace {
// Both the program's name in the accessibility tree and the title of its pager window.
const QString kProgram = QStringLiteral("Hailstand");
// Each of the three waits in start() has this limit of its own, so a start may take up to 90
// seconds before it fails.
constexpr int kStartMs = 30000;
constexpr int kEndMs = 20000;

// Qt names the role of a message box "alert message", AT-SPI's own list "alert".
bool isAlert(const QString &role) {
    return role.startsWith(u"alert");
}
} // namespace

DesktopProgram::DesktopProgram(QString binary, QProcessEnvironment environment,
                               QString runtimeFolder, const AtSpiTree &tree)
    : m_binary(std::move(binary))
    , m_environment(std::move(environment))
    , m_runtime(std::move(runtimeFolder))
    , m_tree(tree) {
    // request() uses the same environment, so a later start runs under the same settings as this
    // process.
    m_process.setProcessEnvironment(m_environment);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
}

DesktopProgram::~DesktopProgram() {
    kill();
}

bool DesktopProgram::lockedByUs() const {
    // QLockFile's first line is the holder's process id; a killed program's stays behind.
    const QByteArray lock = TestFiles::read(m_runtime + QStringLiteral("/hailstand.lock"));
    // An empty or unreadable number gives 0, and processId() is 0 too once the process has ended.
    // The two would then match, which is why start() also asks isRunning().
    return lock.split('\n').value(0).trimmed().toLongLong() == m_process.processId();
}

QString DesktopProgram::start() {
    m_process.start(m_binary, {});
    if (!m_process.waitForStarted(kStartMs))
        return QStringLiteral("did not start: ") + m_process.errorString();
    // A request sent before the program holds the lock would start a second program.
    if (!QTest::qWaitFor([&] { return lockedByUs() || !isRunning(); }, kStartMs) || !isRunning())
        return QStringLiteral("did not take its lock");
    // The program answers the accessibility tree from its event loop, which runs once its
    // start is over: the pager's window (made at start, shown later) is then in the tree, and
    // so are the alerts the start asked for, queued before any question of the tree's.
    if (!QTest::qWaitFor([&] { return pagerMade() || !isRunning(); }, kStartMs))
        return QStringLiteral("did not answer the accessibility tree: ") + describe();
    // The wait above also ends when the program does, so a program that died is told apart here.
    if (!isRunning())
        return QStringLiteral("ended at start");
    closeAlerts();
    return {};
}

// Nothing to do counts as success, so it may be called again after the program has ended.
QString DesktopProgram::quit() {
    if (!isRunning())
        return {};
    if (!request(QStringLiteral("--quit")))
        return QStringLiteral("--quit failed");
    if (!m_process.waitForFinished(kEndMs)) {
        // A program that ignores the request is not left running behind the failed test.
        kill();
        return QStringLiteral("did not end after --quit");
    }
    return {};
}

void DesktopProgram::kill() {
    if (!isRunning())
        return;
    m_process.kill(); // SIGKILL
    // Waits for the end, so that the process is gone before the caller goes on.
    m_process.waitForFinished(kEndMs);
}

// Blocks until the second process has ended. True only if it ended by itself with status 0 within
// the limit; one that hangs is killed and counts as failed.
bool DesktopProgram::request(const QString &option) const {
    QProcess asking;
    asking.setProcessEnvironment(m_environment);
    asking.setProcessChannelMode(QProcess::ForwardedChannels);
    asking.start(m_binary, {option});
    if (!asking.waitForFinished(kEndMs)) {
        asking.kill();
        asking.waitForFinished(1000);
        return false;
    }
    return asking.exitStatus() == QProcess::NormalExit && asking.exitCode() == 0;
}

std::optional<DesktopProgram::Node> DesktopProgram::window(const QString &name, bool prefix) const {
    // Two windows may share a name (the notes of two people of one name): the active one first.
    std::optional<Node> found;
    for (const Node &window : m_tree.windows(kProgram)) {
        const QString named = m_tree.name(window);
        if (!(prefix ? named.startsWith(name) : named == name))
            continue;
        const QList<uint> states = m_tree.states(window);
        if (!AtSpiTree::has(states, AtSpiTree::State::Showing))
            continue;
        // An active window wins at once, wherever it stands in the list. Otherwise the first
        // showing one is kept: of two notes with one name, the second is returned if it is active,
        // and the first if neither is.
        if (AtSpiTree::has(states, AtSpiTree::State::Active))
            return window;
        if (!found)
            found = window;
    }
    return found;
}

// Counts a hidden pager too, as start() needs the window to exist and not to be shown. An alert
// may bear the program's name as its title, so alerts are ruled out by role.
bool DesktopProgram::pagerMade() const {
    const QList<Node> windows = m_tree.windows(kProgram);
    return std::any_of(windows.cbegin(), windows.cend(), [&](const Node &window) {
        return m_tree.name(window) == kProgram && !isAlert(m_tree.role(window));
    });
}

bool DesktopProgram::pagerShown() const {
    for (const Node &window : m_tree.windows(kProgram)) {
        if (m_tree.name(window) == kProgram && !isAlert(m_tree.role(window)) &&
            m_tree.isShowing(window))
            return true;
    }
    return false;
}

// The role must match exactly, while the caller's function decides on the name. Empty when nothing
// below the window fits both.
std::optional<DesktopProgram::Node>
DesktopProgram::child(const Node &window, const QString &role,
                      const std::function<bool(const QString &)> &named) const {
    return m_tree.find(window, [&](const Node &node) {
        return m_tree.role(node) == role && named(m_tree.name(node));
    });
}

// Returns the whole text of the first showing label that begins with `start`. An empty result
// means either that no such window is showing or that it has no such line.
QString DesktopProgram::line(const QString &windowName, const QString &start,
                             bool windowPrefix) const {
    const std::optional<Node> shown = window(windowName, windowPrefix);
    if (!shown)
        return {};
    // The lines are the window's own children: nothing deeper needs reading.
    for (const Node &node : m_tree.children(*shown)) {
        if (m_tree.role(node) != u"label" || !m_tree.isShowing(node))
            continue;
        if (const QString text = m_tree.name(node); text.startsWith(start))
            return text;
    }
    return {};
}

bool DesktopProgram::settingsUnread() const {
    return !line(kSettings, QStringLiteral("Your settings could not be read")).isEmpty();
}

int DesktopProgram::closeAlerts() const {
    int closed = 0;
    for (const Node &window : m_tree.windows(kProgram)) {
        if (!isAlert(m_tree.role(window)) || !m_tree.isShowing(window))
            continue;
        // The name may carry the ampersand that marks a shortcut key, so "&OK" is compared as
        // "OK".
        const std::optional<Node> ok =
            child(window, QStringLiteral("push button"),
                  [](const QString &name) { return QString(name).remove(u'&') == u"OK"; });
        if (ok && m_tree.press(*ok))
            ++closed;
    }
    // Waits only if a button was pressed: an alert without an OK button would not go away, and the
    // wait would run to its full time-out for nothing. The outcome is dropped, so the count tells
    // of buttons pressed, not of alerts seen to vanish.
    if (closed > 0)
        (void)QTest::qWaitFor([&] {
            const QList<Node> windows = m_tree.windows(kProgram);
            return std::none_of(windows.cbegin(), windows.cend(), [&](const Node &w) {
                return isAlert(m_tree.role(w)) && m_tree.isShowing(w);
            });
        });
    return closed;
}

std::optional<DesktopProgram::Node>
DesktopProgram::control(const QString &windowName, const QString &role, const QString &name) const {
    // Looked up anew on each call, and by the exact name, as the prefix is not asked for.
    const std::optional<Node> shown = window(windowName);
    if (!shown)
        return std::nullopt;
    return child(*shown, role, [&](const QString &named) { return named == name; });
}

QString DesktopProgram::describe() const {
    QStringList windows;
    for (const Node &window : m_tree.windows(kProgram)) {
        const bool shown = m_tree.isShowing(window);
        windows << QStringLiteral("\"%1\" (%2%3)")
                       .arg(m_tree.name(window), m_tree.role(window),
                            shown ? QStringLiteral(", shown") : QString());
    }
    // The exit status means something only after the end, so whether the program still runs is
    // asked first, and the exit code is given only if it did not crash.
    const QString program =
        isRunning() ? QStringLiteral("the program runs")
        : m_process.exitStatus() == QProcess::CrashExit
            ? QStringLiteral("the program crashed")
            : QStringLiteral("the program ended with status %1").arg(m_process.exitCode());
    // Naming the window that has the keyboard helps to explain a key press that went elsewhere.
    return program + QStringLiteral("; windows: ") + windows.join(QStringLiteral(", ")) +
           QStringLiteral("; the keyboard is in \"") + PrivateDesktop::keyboardWindowName() +
           QStringLiteral("\"");
}
