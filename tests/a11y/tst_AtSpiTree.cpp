#include "AtSpiReader.h"
#include "TestFiles.h"
#include "XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Control = AtSpiReader::Object;

// Names that say nothing of what a control does: what a toolkit calls it by default.
bool isGeneric(const QString &name, const QString &role) {
    static const QStringList words{QStringLiteral("label"),         QStringLiteral("button"),
                                   QStringLiteral("push button"),   QStringLiteral("text"),
                                   QStringLiteral("edit"),          QStringLiteral("check box"),
                                   QStringLiteral("list"),          QStringLiteral("combo box"),
                                   QStringLiteral("spin box"),      QStringLiteral("tool button"),
                                   QStringLiteral("page tab list"), QStringLiteral("icon")};
    static const QRegularExpression className(QStringLiteral("^Q[A-Z][A-Za-z]+$"));
    const QString plain = name.trimmed().toLower();
    return words.contains(plain) || plain == role.toLower() || className.match(name).hasMatch();
}

// Roles a control a user operates cannot have: no role, or one of mere containers.
bool isImproperRole(uint role) {
    return role == AtSpiReader::invalidRole || role == AtSpiReader::fillerRole ||
           role == AtSpiReader::panelRole || role == AtSpiReader::unknownRole ||
           role == AtSpiReader::redundantObjectRole;
}

// What a screen reader would trip over among the shown controls of one window: a control that
// takes the keyboard without a name, with a name that says nothing or that another control
// has too, or without a proper role.
QStringList problemsOf(const QList<Control> &shown) {
    QStringList problems;
    QStringList names;
    for (const Control &control : shown) {
        if (!control.focusable)
            continue;
        if (control.name.trimmed().isEmpty())
            problems << QStringLiteral("a %1 without a name").arg(control.roleName);
        else if (isGeneric(control.name, control.roleName))
            problems
                << QStringLiteral("a %1 named only \"%2\"").arg(control.roleName, control.name);
        else if (names.contains(control.name))
            problems << QStringLiteral("two controls named \"%1\"").arg(control.name);
        if (isImproperRole(control.role))
            problems << QStringLiteral("\"%1\" has no proper role (%2)")
                            .arg(control.name, control.roleName);
        names << control.name;
    }
    return problems;
}

QString describe(const QList<Control> &shown) {
    QStringList lines;
    for (const Control &control : shown)
        lines << QStringLiteral("%1 \"%2\"%3%4")
                     .arg(control.roleName, control.name,
                          control.focusable ? QStringLiteral(" (focusable)") : QString(),
                          control.focused ? QStringLiteral(" (focused)") : QString());
    return lines.join(QStringLiteral("; "));
}

} // namespace

// A screen reader's view of the running program, read from the real AT-SPI tree: in each
// window a user meets (the four tabs of the settings, the contacts sheet, the pager on its
// people and on its actions, a notes window), every control that is shown and can take the
// keyboard has a meaningful name of its own and a proper role.
class TestAtSpiTree : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    QProcessEnvironment m_env;
    QProcess m_hailstand;
    std::optional<AtSpiReader> m_tree;

    std::optional<AtSpiReader::Node> window(const QString &title) const {
        return m_tree->window(QStringLiteral("Hailstand"), title);
    }
    QList<Control> shownIn(const QString &title) const {
        const auto shown = window(title);
        return shown ? m_tree->shownBelow(*shown) : QList<Control>();
    }

    static bool contains(const QList<Control> &controls, const QString &name) {
        return std::any_of(controls.cbegin(), controls.cend(),
                           [&](const Control &c) { return c.name == name; });
    }
    static bool hasControl(const QList<Control> &controls, const QString &name) {
        return std::any_of(controls.cbegin(), controls.cend(),
                           [&](const Control &c) { return c.focusable && c.name == name; });
    }

    static void keys(const QString &keys) {
        QCOMPARE(XvfbServer::xdotool(QStringList{"key", "--clearmodifiers", "--delay", "60"} +
                                     keys.split(u' ')),
                 0);
    }

    // Reads a window once the control `marker` is in it, and checks its controls; the controls
    // `alsoNamed` must be among them, so that the check cannot pass on a window half built.
    // What was read, for more checks.
    QList<Control> check(const QString &title, const QString &marker,
                         const QStringList &alsoNamed = {}) {
        QList<Control> found;
        if (!QTest::qWaitFor([&] { return hasControl(found = shownIn(title), marker); }, 20000)) {
            QTest::qFail(qPrintable(marker + QStringLiteral(" is not in \"") + title +
                                    QStringLiteral("\": ") + describe(found)),
                         __FILE__, __LINE__);
            return found;
        }
        QStringList problems = problemsOf(found);
        for (const QString &name : alsoNamed) {
            if (!hasControl(found, name))
                problems << name + QStringLiteral(" is not among the controls");
        }
        if (!problems.isEmpty())
            QTest::qFail(qPrintable(problems.join(QStringLiteral("; ")) +
                                    QStringLiteral("\n   in: ") + describe(found)),
                         __FILE__, __LINE__);
        return found;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")))
            QSKIP("at-spi2-core is not installed: there is no accessibility bus to read");
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "run through a11y-session, on a private session bus");
        m_tree = AtSpiReader::connect();
        QVERIFY2(m_tree, "no accessibility bus");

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
        TestFiles::write(m_root.filePath("contacts.csv"), "First Name,Last Name,E-mail Address\r\n"
                                                          "Cy,Day,cy@example.org\r\n"
                                                          "Di,Eng,di@example.org\r\n");

        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("XDG_DATA_HOME", m_root.filePath("data"));
        m_env.insert("XDG_CONFIG_HOME", m_root.filePath("config"));
        m_env.insert("XDG_RUNTIME_DIR", m_root.filePath("runtime"));
        m_env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        m_env.remove("WAYLAND_DISPLAY");
        m_env.remove("QT_QPA_PLATFORM");
        m_hailstand.setProcessEnvironment(m_env);
        m_hailstand.setProcessChannelMode(QProcess::ForwardedChannels);
        m_hailstand.start(HAILSTAND_BINARY, {QStringLiteral("--settings")});
        QVERIFY(m_hailstand.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(window(QStringLiteral("Hailstand Settings")).has_value(), 30000);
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
                                 << QStringList{"Your name (used in task messages)",
                                                "Settings sections", "General"};
        QTest::newRow("People") << "Add a person" << QStringList{"Your people", "Import"};
        QTest::newRow("Groups") << "Add group" << QStringList{"Your groups"};
        QTest::newRow("Messages") << "Label of Hello"
                                  << QStringList{"Offer Hello", "Message text of Hello",
                                                 "Label of Ring (option 2)",
                                                 "Offer Ring (option 3)", "Messages"};
    }
    void everyShownControlHasItsOwnName() {
        QFETCH(QString, marker);
        QFETCH(QStringList, alsoNamed);
        // The first tab is up at the start; each later row moves on by key.
        if (QTest::currentDataTag() != QLatin1String("General"))
            keys(QStringLiteral("ctrl+Tab"));
        check(QStringLiteral("Hailstand Settings"), marker, alsoNamed);
    }

    // The permission's status icon says in a word what the line beside it says, and is not
    // taken for the meeting length below it.
    void theStatusIconHasANameOfItsOwn() {
        keys(QStringLiteral("ctrl+Tab")); // from Messages round to General
        const QList<Control> shown =
            check(QStringLiteral("Hailstand Settings"), QStringLiteral("Meeting length"));
        if (QTest::currentTestFailed())
            return;
        const auto icon = std::find_if(shown.cbegin(), shown.cend(), [](const Control &c) {
            return c.role == AtSpiReader::imageRole;
        });
        QVERIFY2(icon != shown.cend(), qPrintable(describe(shown)));
        QVERIFY2(icon->name == u"Permission granted" || icon->name == u"Permission missing",
                 qPrintable(icon->name));
        const auto named = [&](const QString &name) {
            return std::count_if(shown.cbegin(), shown.cend(),
                                 [&](const Control &c) { return c.name == name; });
        };
        QCOMPARE(named(icon->name), 1);
        QCOMPARE(named(QStringLiteral("Meeting length")), 1);
    }

    // The sheet that offers people from a contacts file, reached by keys from the People tab.
    void theContactsSheet() {
        keys(QStringLiteral("ctrl+Tab")); // People
        check(QStringLiteral("Hailstand Settings"), QStringLiteral("Import"));
        if (QTest::currentTestFailed())
            return;
        keys(QStringLiteral("alt+i s")); // "Import", "From a CSV file…"
        const QString chooser = QStringLiteral(
            "Choose a CSV file of contacts, as Outlook, Google Contacts, Thunderbird or the Entra "
            "admin centre export them");
        QTRY_VERIFY_WITH_TIMEOUT(window(chooser).has_value(), 20000);
        // The file name field has the keyboard.
        QCOMPARE(XvfbServer::xdotool({"type", "--clearmodifiers", "--delay", "20",
                                      m_root.filePath("contacts.csv")}),
                 0);
        keys(QStringLiteral("Return"));
        const QString sheet = QStringLiteral("Add people from contacts.csv");
        check(sheet, QStringLiteral("People to add"),
              {QStringLiteral("Search"), QStringLiteral("Select all"), QStringLiteral("Cancel"),
               QStringLiteral("Add"), QStringLiteral("Cy Day")});
        if (QTest::currentTestFailed())
            return;
        keys(QStringLiteral("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(!window(sheet), 10000);
        keys(QStringLiteral("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(!window(QStringLiteral("Hailstand Settings")), 10000);
    }

    // The pager on its people, then on a person's actions after a pick: the header says whom,
    // and the keyboard sits on a named object.
    void thePager() {
        QProcess toggle;
        toggle.setProcessEnvironment(m_env);
        toggle.setProcessChannelMode(QProcess::ForwardedChannels);
        toggle.start(HAILSTAND_BINARY, {QStringLiteral("--toggle")});
        QVERIFY(toggle.waitForFinished(10000));
        QCOMPARE(toggle.exitCode(), 0);
        // The list is the field's: the keyboard stays in the field, and moves in the list.
        QList<Control> shown = check(QStringLiteral("Hailstand"), QStringLiteral("Pager"),
                                     {QStringLiteral("Settings"), QStringLiteral("Ann Lee")});
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(contains(shown, QStringLiteral("Results")), qPrintable(describe(shown)));

        keys(QStringLiteral("1"));
        const QString actions = QStringLiteral("What to do for Ann Lee");
        // Two options share a label: each is read with its place.
        shown = check(QStringLiteral("Hailstand"), QStringLiteral("Hello"),
                      {QStringLiteral("Back"), QStringLiteral("Ring (option 2)"),
                       QStringLiteral("Ring (option 3)")});
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(contains(shown, actions), qPrintable(describe(shown)));
        QVERIFY2(contains(shown, QStringLiteral("Ann Lee")), qPrintable(describe(shown)));
        // The keyboard is on the list, and on its first row.
        const auto focused = [&] {
            QStringList names;
            for (const Control &control : std::as_const(shown = shownIn("Hailstand")))
                if (control.focused)
                    names << control.name;
            return names;
        };
        QTRY_COMPARE_WITH_TIMEOUT(focused(), (QStringList{actions, QStringLiteral("Hello")}),
                                  10000);
    }

    // A notes window, opened from the actions by key: the last option.
    void theNotesWindow() {
        keys(QStringLiteral("4"));
        check(QStringLiteral("Notes \u00B7 Ann Lee"), QStringLiteral("Notes on Ann Lee"),
              {QStringLiteral("New entry"), QStringLiteral("Copy all")});
    }
};

HAILSTAND_XVFB_TEST_MAIN(TestAtSpiTree, QGuiApplication, XvfbServer::WindowManager::Openbox)
#include "tst_AtSpiTree.moc"
