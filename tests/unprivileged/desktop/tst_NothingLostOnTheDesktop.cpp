#include "AccessibilityBus.h"
#include "AtSpiTree.h"
#include "DesktopProgram.h"
#include "FolderLedger.h"
#include "OutsideChanges.h"
#include "PrivateDesktop.h"
#include "ProgramSteps.h"
#include "StepLog.h"
#include "TestFiles.h"
#include "XvfbServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
using File = FolderLedger::File;
// A check waits for writes still on their way before it calls something lost.
constexpr int kSettleMs = 8000;
} // namespace

// Random sequences of what a user does with the real program and to its files from outside,
// as an ordinary user: starts, quits and kills (SIGKILL, also right after typing), the settings
// window opened and closed, names typed into people, people added and imported, notes typed;
// and modes, groups, links, hand edits, emptied files, copies and other users' files, for both
// settings.json and notes.json. After every step nothing the user had is lost (see
// FolderLedger), and what they typed reached the file or the window said it did not, as a
// screen reader reads the window. The seed of a failing run is printed; HAILSTAND_SEED replays
// its steps (the program's timing may differ), HAILSTAND_STEPS and HAILSTAND_ROUNDS make the
// run longer (bench/nothing-lost-desktop-soak.sh does).
class TestNothingLostOnTheDesktop : public QObject {
    Q_OBJECT

    std::unique_ptr<AccessibilityBus> m_bus;
    std::unique_ptr<AtSpiTree> m_tree;
    std::unique_ptr<PrivateDesktop> m_desktop;
    std::unique_ptr<FolderLedger> m_ledger;
    std::unique_ptr<OutsideChanges> m_outside;
    std::unique_ptr<DesktopProgram> m_program;
    std::unique_ptr<ProgramSteps> m_user;
    QRandomGenerator m_random;
    StepLog m_log;

    int pick(int n) { return int(m_random.bounded(n)); }
    QString folder() const { return m_desktop->path(QStringLiteral("data/Hailstand")); }

    // After every step: nothing lost, once the writes on their way have landed.
    void check() {
        QStringList problems;
        if (QTest::qWaitFor(
                [&] {
                    problems = m_ledger->problems();
                    return problems.isEmpty();
                },
                kSettleMs))
            return;
        QFAIL(qPrintable(problems.join(u'\n') + QStringLiteral("\nafter these steps:\n") +
                         m_log.recent() + QStringLiteral("\nsettings and their copies:\n") +
                         QString::fromUtf8(m_ledger->everything(File::Settings).left(4000)) +
                         QStringLiteral("\nnotes and their copies:\n") +
                         QString::fromUtf8(m_ledger->everything(File::Notes).left(4000))));
    }

    // One step, of a kind the state of things allows; false when the kind picked is not
    // possible now.
    bool randomStep() {
        const bool running = m_program->isRunning();
        const bool shown = running && m_program->settingsShown();
        const File file = pick(2) == 0 ? File::Settings : File::Notes;
        switch (pick(32)) {
        case 0:
        case 1:
            return !running && (m_user->start(), true);
        case 2:
            return running && (m_user->quit(), true);
        case 3:
            return running && (m_user->kill(QStringLiteral("at a quiet moment")), true);
        case 4:
        case 5:
            return running && !shown && (m_user->openSettings(), true);
        case 6:
            return shown && (m_user->closeSettings(), true);
        case 7:
        case 8:
        case 9:
        case 10:
            return shown && (m_user->typeIntoAPerson(false), true);
        case 11:
            return shown && (m_user->typeIntoAPerson(true), true);
        case 12:
            return shown && (m_user->importPeople(), true);
        case 13:
        case 14:
        case 15:
        case 16:
            return running && m_user->typeANote();
        case 17:
            return shown && m_program->settingsUnread() && (m_user->tryAgain(), true);
        case 18:
        case 19:
            return m_outside->changeModes(file);
        case 20:
            return m_outside->changeGroup(file);
        case 21:
            return (m_outside->putModesRight(), true);
        case 22:
            return m_outside->linkToOwnFile(file);
        case 23:
            return m_outside->linkToAnotherProgramsFile(file);
        case 24:
            return m_outside->linkToNothing(file);
        case 25:
        case 26:
            // Whichever file a link stands in for: the user soon puts back what they moved.
            return m_outside->putTheFileBack(File::Settings) ||
                   m_outside->putTheFileBack(File::Notes);
        case 27:
        case 28:
            return m_outside->editByHand(file);
        case 29:
            return m_outside->empty(file);
        case 30:
            return m_outside->copyBeside(file);
        default:
            return pick(2) == 0 ? m_outside->moveInAnotherUsersFile(file)
                                : m_outside->moveOutAnotherUsersFile(file);
        }
    }

    // A group of the user's besides their own: the runner's, or one they are in anyway.
    static int secondGroup() {
        if (qEnvironmentVariableIsSet("HAILSTAND_OTHER_GROUP"))
            return qEnvironmentVariableIntValue("HAILSTAND_OTHER_GROUP");
        gid_t groups[64];
        const int count = ::getgroups(64, groups);
        for (int i = 0; i < count; ++i) {
            if (groups[i] != ::getegid())
                return int(groups[i]);
        }
        return -1;
    }

    // A user with people and notes, a file of their own in the folder, and other programs'
    // files they could link to.
    void prepare(const QString &otherUsersFiles) {
        QByteArray people;
        QByteArray notes;
        for (int i = 0; i < 4; ++i) {
            const QByteArray address = OutsideChanges::address(m_outside->next()).toUtf8();
            people += QByteArray(i ? ", " : "") + "{\"Name\": \"Someone\", \"Email\": \"" +
                      address + "\"}";
            m_ledger->expect(File::Settings, address, QStringLiteral("a person of the user's"));
            if (i < 2) {
                const QByteArray mark = QStringLiteral("[h%1]").arg(m_outside->next()).toUtf8();
                notes +=
                    QByteArray(i ? ", " : "") + "\"p:" + address + "\": \"likes tea " + mark + "\"";
                m_ledger->expect(File::Notes, mark, QStringLiteral("a note of the user's"));
            }
        }
        TestFiles::write(m_ledger->path(File::Settings),
                         R"({"SetupComplete": true, "Contacts": [)" + people + "]}\n");
        TestFiles::write(m_ledger->path(File::Notes), "{" + notes + "}\n");
        const QString mine = folder() + QStringLiteral("/my list.txt");
        TestFiles::write(mine, "people to add\n");
        m_ledger->userFile(mine, "people to add\n");
        const QString outside = m_desktop->path(QStringLiteral("elsewhere"));
        TestFiles::write(outside + QStringLiteral("/project/package.json"),
                         R"({"name": "tool", "version": "2.0.0", "private": true})");
        // An editor's settings whose values are all texts, as notes are.
        TestFiles::write(outside + QStringLiteral("/editor/settings.json"),
                         R"({"workbench.colorTheme": "Solarized Dark", "files.autoSave": "on"})");
        m_ledger->foreignFile(outside + QStringLiteral("/project/package.json"));
        m_ledger->foreignFile(outside + QStringLiteral("/editor/settings.json"));
        for (const QString &name :
             {QStringLiteral("settings-private.json"), QStringLiteral("notes-private.json")}) {
            if (!otherUsersFiles.isEmpty() && QFileInfo::exists(otherUsersFiles + u'/' + name))
                m_ledger->sealed(otherUsersFiles + u'/' + name);
        }
    }

    void run(quint32 seed, int steps) {
        m_random.seed(seed);
        m_log.clear();
        m_desktop = std::make_unique<PrivateDesktop>();
        QVERIFY(m_desktop->isValid());
        QVERIFY(QDir().mkpath(folder()));
        m_ledger = std::make_unique<FolderLedger>(folder());
        const QString otherUsersFiles = qEnvironmentVariable("HAILSTAND_OTHER_USERS_FILES");
        const int otherGroup = secondGroup();
        m_outside = std::make_unique<OutsideChanges>(
            *m_ledger, m_random, m_desktop->path(QStringLiteral("elsewhere")), otherUsersFiles,
            otherGroup, [this](const QString &what) { m_log.step(what); });
        prepare(otherUsersFiles);

        QProcessEnvironment env = m_desktop->environment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", m_bus->address());
        env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        env.remove("WAYLAND_DISPLAY");
        m_program = std::make_unique<DesktopProgram>(
            qEnvironmentVariable("HAILSTAND_BINARY", QStringLiteral(HAILSTAND_BINARY)), env,
            m_desktop->path(QStringLiteral("runtime")), *m_tree);
        m_user = std::make_unique<ProgramSteps>(*m_program, *m_ledger, *m_outside, m_random, m_log,
                                                m_desktop->path(QStringLiteral("elsewhere")));

        for (int done = 0; done < steps;) {
            if (!randomStep())
                continue;
            ++done;
            if (QTest::currentTestFailed())
                return;
            check();
            if (QTest::currentTestFailed())
                return;
        }
        // The end of the day: modes put right, one more start to read everything, a quit.
        if (m_program->isRunning())
            m_user->quit();
        m_outside->putModesRight();
        m_user->start();
        if (!QTest::currentTestFailed())
            m_user->quit();
        if (!QTest::currentTestFailed())
            check();
        for (const File file : {File::Settings, File::Notes})
            m_outside->moveOutAnotherUsersFile(file); // the next round finds them where they were
        m_user.reset();
        m_program.reset();
    }

private Q_SLOTS:
    void initTestCase() {
        if (::geteuid() == 0)
            QSKIP("run as root, where file modes are not enforced: start this test through "
                  "tests/support/as-ordinary-user, as the test command does");
        m_bus = std::make_unique<AccessibilityBus>();
        if (!m_bus->isRunning())
            QSKIP(qPrintable(m_bus->errorString()));
        m_tree = std::make_unique<AtSpiTree>(m_bus->session());
        QVERIFY2(m_tree->isConnected(), qPrintable(m_tree->errorString()));
    }

    void cleanupTestCase() { qInfo("%s", qPrintable(m_log.outcomes())); }

    void cleanup() {
        m_user.reset();
        m_program.reset();
        // Whatever modes a failed run left, the test's folders can be removed.
        if (m_desktop) {
            QDirIterator all(m_desktop->path(QString()),
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
            ::chmod(QFile::encodeName(folder()).constData(), 0700);
            while (all.hasNext()) {
                const QString path = all.next();
                if (!all.fileInfo().isSymLink())
                    ::chmod(QFile::encodeName(path).constData(),
                            all.fileInfo().isDir() ? 0700 : 0600);
            }
        }
        m_desktop.reset();
    }

    void randomSequencesLoseNothing() {
        const QByteArray fixed = qgetenv("HAILSTAND_SEED");
        const int rounds = qEnvironmentVariableIsSet("HAILSTAND_ROUNDS")
                               ? qEnvironmentVariableIntValue("HAILSTAND_ROUNDS")
                               : 2;
        const int steps = qEnvironmentVariableIsSet("HAILSTAND_STEPS")
                              ? qEnvironmentVariableIntValue("HAILSTAND_STEPS")
                              : 25;
        for (int round = 0; round < (fixed.isEmpty() ? rounds : 1); ++round) {
            const quint32 seed = fixed.isEmpty() ? quint32(round + 1) : fixed.toUInt();
            run(seed, steps);
            if (QTest::currentTestFailed()) {
                qWarning("the last steps:\n%s\n%s", qPrintable(m_log.recent()),
                         m_program ? qPrintable(m_program->describe()) : "");
                qWarning("replay with HAILSTAND_SEED=%u", seed);
                return;
            }
        }
    }
};

HAILSTAND_XVFB_TEST_MAIN(TestNothingLostOnTheDesktop, QCoreApplication,
                         XvfbServer::WindowManager::Openbox)
#include "tst_NothingLostOnTheDesktop.moc"
