#include "AtSpiTree.h"
#include "TestFiles.h"
#include "XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Node = AtSpiTree::Node;

// What the tree says of an object a user can reach with the keyboard.
struct Control {
    QString role;
    QString name;
};

} // namespace

// A screen reader's view of the running program, read from the real AT-SPI tree: in each tab
// of the settings window, every control that is shown and can take the keyboard has a name
// and no two of them share one; the fields inside the Messages list's rows are in the tree.
class TestAtSpiTree : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    QProcess m_hailstand;
    std::unique_ptr<AtSpiTree> m_tree;

    // The shown, focusable controls below `node`, in tree order.
    void controls(const Node &node, QList<Control> &found, int depth = 0) const {
        if (depth > 40)
            return;
        for (const Node &child : m_tree->children(node)) {
            const QList<uint> s = m_tree->states(child);
            if (!AtSpiTree::has(s, AtSpiTree::State::Showing))
                continue;
            if (AtSpiTree::has(s, AtSpiTree::State::Focusable))
                found.append({m_tree->role(child), m_tree->name(child)});
            controls(child, found, depth + 1);
        }
    }

    // The settings window of the running program, once it is in the tree.
    std::optional<Node> settingsWindow() const {
        for (const Node &window : m_tree->windows(QStringLiteral("Hailstand"))) {
            if (m_tree->name(window) == u"Hailstand Settings")
                return window;
        }
        return std::nullopt;
    }

    QList<Control> shownControls() const {
        QList<Control> found;
        if (const auto window = settingsWindow())
            controls(*window, found);
        return found;
    }

    static bool contains(const QList<Control> &controls, const QString &name) {
        return std::any_of(controls.cbegin(), controls.cend(),
                           [&](const Control &c) { return c.name == name; });
    }

private Q_SLOTS:
    void initTestCase() {
        if (!QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")))
            QSKIP("at-spi2-core is not installed: there is no accessibility bus to read");
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "run through a11y-session, on a private session bus");
        m_tree = std::make_unique<AtSpiTree>(QDBusConnection::sessionBus());
        QVERIFY2(m_tree->isConnected(), qPrintable(m_tree->errorString()));

        QVERIFY(m_root.isValid());
        QVERIFY(QDir().mkpath(m_root.filePath("runtime")));
        QFile::setPermissions(m_root.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        TestFiles::write(m_root.filePath("data/Hailstand/settings.json"), R"({
            "SetupComplete": true,
            "Contacts": [{"Name": "Ann Lee", "Email": "ann@example.org"},
                         {"Name": "Bo Ek", "Email": "bo@example.org"}],
            "Groups": [{"Name": "Design", "Members": ["ann@example.org"]}],
            "DefaultActions": [{"Label": "Hello", "Type": "message", "Text": "Hi {firstName}"},
                               {"Label": "Ring", "Type": "call"},
                               {"Label": "Ring", "Type": "video"}]})");

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_root.filePath("data"));
        env.insert("XDG_CONFIG_HOME", m_root.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", m_root.filePath("runtime"));
        env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        m_hailstand.setProcessEnvironment(env);
        m_hailstand.setProcessChannelMode(QProcess::ForwardedChannels);
        m_hailstand.start(HAILSTAND_BINARY, {QStringLiteral("--settings")});
        QVERIFY(m_hailstand.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(settingsWindow().has_value(), 30000);
    }

    void cleanupTestCase() {
        if (m_hailstand.state() != QProcess::NotRunning) {
            m_hailstand.terminate();
            if (!m_hailstand.waitForFinished(10000))
                m_hailstand.kill();
        }
    }

    // The tabs in order, each with a control only it shows; Ctrl+Tab moves to the next.
    void everyShownControlHasItsOwnName_data() {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QStringList>("alsoNamed");
        QTest::newRow("General") << "Meeting length"
                                 << QStringList{"Your name (used in task messages)"};
        QTest::newRow("People") << "Add a person" << QStringList{"People"};
        QTest::newRow("Groups") << "Add group" << QStringList{"Groups"};
        QTest::newRow("Messages") << "Label of Hello"
                                  << QStringList{"Offer Hello", "Message text of Hello",
                                                 "Label of Ring (option 2)",
                                                 "Offer Ring (option 3)"};
    }
    void everyShownControlHasItsOwnName() {
        QFETCH(QString, marker);
        QFETCH(QStringList, alsoNamed);
        QList<Control> shown;
        // The first tab is up at the start; each later row moves on by key.
        if (QTest::currentDataTag() != QLatin1String("General"))
            XvfbServer::xdotool({"key", "--clearmodifiers", "ctrl+Tab"});
        QTRY_VERIFY_WITH_TIMEOUT(contains(shown = shownControls(), marker), 20000);
        QStringList problems;
        QStringList names;
        QStringList heard; // what a screen reader says of each: role and name
        for (const Control &control : std::as_const(shown)) {
            const QString said = control.name + QStringLiteral(", ") + control.role;
            if (control.name.trimmed().isEmpty())
                problems << QStringLiteral("a %1 without a name").arg(control.role);
            else if (heard.contains(said))
                problems << QStringLiteral("two controls read as \"%1\"").arg(said);
            if (control.role.isEmpty() || control.role == u"unknown")
                problems << QStringLiteral("\"%1\" has no role").arg(control.name);
            names << control.name;
            heard << said;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        for (const QString &name : alsoNamed)
            QVERIFY2(names.contains(name),
                     qPrintable(name + QStringLiteral(" is not in the tree")));
    }
};

HAILSTAND_XVFB_TEST_MAIN(TestAtSpiTree, QGuiApplication, XvfbServer::WindowManager::Openbox)
#include "tst_AtSpiTree.moc"
