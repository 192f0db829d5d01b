#include "TestFiles.h"
#include "XvfbServer.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// AT-SPI's state bits (AtspiStateType).
constexpr int kFocusable = 11;
constexpr int kShowing = 25;

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// One object of the accessibility tree: the bus name of its application and its path there.
struct Node {
    QString service;
    QString path;
};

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
    std::optional<QDBusConnection> m_bus;

    QDBusMessage call(const Node &node, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const {
        QDBusMessage message =
            QDBusMessage::createMethodCall(node.service, node.path, interface, method);
        message.setArguments(arguments);
        return m_bus->call(message, QDBus::Block, 5000);
    }

    QList<Node> children(const Node &node) const {
        const QDBusMessage reply = call(node, kAccessible, QStringLiteral("GetChildren"));
        QList<Node> result;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return result;
        const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
        array.beginArray();
        while (!array.atEnd()) {
            Node child;
            QDBusObjectPath path;
            array.beginStructure();
            array >> child.service >> path;
            array.endStructure();
            child.path = path.path();
            result.append(child);
        }
        array.endArray();
        return result;
    }

    QString name(const Node &node) const {
        const QDBusMessage reply =
            call(node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {kAccessible, QStringLiteral("Name")});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().first().value<QDBusVariant>().variant().toString();
    }

    QString role(const Node &node) const {
        const QDBusMessage reply = call(node, kAccessible, QStringLiteral("GetRoleName"));
        return reply.arguments().value(0).toString();
    }

    QList<uint> states(const Node &node) const {
        const QDBusMessage reply = call(node, kAccessible, QStringLiteral("GetState"));
        QList<uint> words;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return words;
        const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
        array.beginArray();
        while (!array.atEnd()) {
            uint word = 0;
            array >> word;
            words.append(word);
        }
        array.endArray();
        return words;
    }

    static bool has(const QList<uint> &words, int state) {
        const int word = state / 32;
        return word < words.size() && (words[word] >> (state % 32)) & 1u;
    }

    // The shown, focusable controls below `node`, in tree order.
    void controls(const Node &node, QList<Control> &found, int depth = 0) const {
        if (depth > 40)
            return;
        for (const Node &child : children(node)) {
            const QList<uint> s = states(child);
            if (!has(s, kShowing))
                continue;
            if (has(s, kFocusable))
                found.append({role(child), name(child)});
            controls(child, found, depth + 1);
        }
    }

    // The settings window of the running program, once it is in the tree.
    std::optional<Node> settingsWindow() const {
        const Node root{QStringLiteral("org.a11y.atspi.Registry"),
                        QStringLiteral("/org/a11y/atspi/accessible/root")};
        for (const Node &application : children(root)) {
            if (name(application).compare(u"Hailstand", Qt::CaseInsensitive) != 0)
                continue;
            for (const Node &window : children(application)) {
                if (name(window) == u"Hailstand Settings")
                    return window;
            }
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
        QDBusConnection session = QDBusConnection::sessionBus();
        QVERIFY2(session.isConnected(), "run through a11y-session, on a private session bus");
        const QDBusMessage reply =
            session.call(QDBusMessage::createMethodCall(
                             QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                             QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                         QDBus::Block, 20000);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        const QString address = reply.arguments().value(0).toString();
        QVERIFY(!address.isEmpty());
        m_bus = QDBusConnection::connectToBus(address, QStringLiteral("a11y"));
        QVERIFY(m_bus->isConnected());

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
