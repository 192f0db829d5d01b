#include "TestFiles.h"
#include "core/config/ConfigStore.h"
#include "core/notes/NotesStore.h"
#include "core/settings/SettingsModel.h"
#include "core/settings/SettingsWriter.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/RecordingDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The program's part that holds the user's files: what a start creates and a quit ends.
struct Program {
    explicit Program(const ProgramFolder &folder, const Clock &clock)
        : store(folder, clock)
        , writer(store)
        , settings(store, writer, desktop)
        , notes(folder, clock) {}

    RecordingDesktop desktop;
    ConfigStore store;
    SettingsWriter writer;
    SettingsModel settings;
    NotesStore notes;
    bool settingsShown = false;
};

QString email(int n) {
    return QStringLiteral("user%1@example.org").arg(n);
}

// How the address is written in a file: with its quotes, so that one address is never found
// inside another.
QByteArray quoted(const QString &text) {
    return '"' + text.toUtf8() + '"';
}

bool chmodTo(const QString &path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

// Random sequences of what a user does with the program and what happens to its files from
// outside, tried as an ordinary user; after every step, what the user had must still be there.
// The seed of a failing run is printed, and HAILSTAND_SEED replays it; HAILSTAND_ROUNDS and
// HAILSTAND_STEPS make the run longer (bench/nothing-lost-soak does).
class TestNothingLostRandomly : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 18), QTime(10, 0, 0))};
    std::unique_ptr<Program> m_program;
    QRandomGenerator m_random;
    QStringList m_log;

    // What must not be lost: every address the user ever put in the settings (in the file, a
    // copy beside it or a file a link names), the user's own files byte for byte, and the last
    // name typed for a person and the last text typed in a note, once the program said they
    // were saved.
    QSet<QString> m_addresses;
    QMap<QString, QByteArray> m_userFiles;
    QMap<QString, QString> m_typedNames;
    QMap<QString, QString> m_typedNotes;
    // Typed, but the program said they were not saved yet: the next save that works takes them
    // along, a kill loses them.
    QMap<QString, QString> m_pendingNames;
    QMap<QString, QString> m_pendingNotes;
    QString m_lastKept; // the copy kept before the last link was put in the file's place
    int m_nextAddress = 0;
    int m_nextText = 0;

    QString folderPath() const { return m_tmp->filePath(QStringLiteral("Hailstand")); }
    QString settingsPath() const { return folderPath() + QStringLiteral("/settings.json"); }
    QString notesPath() const { return folderPath() + QStringLiteral("/notes.json"); }
    QString outside(const QString &name) const { return m_tmp->filePath(name); }
    int pick(int n) { return int(m_random.bounded(n)); }

    void step(const QString &what) { m_log << what; }
    // The last steps, for a failure's message (the seed replays them all).
    QString recent() const {
        return QStringLiteral("… ") + m_log.mid(qMax(0, m_log.size() - 30)).join(u", ");
    }

    // Every file the settings could be in now: the folder's, and what links point at.
    QByteArray everySettingsText() const {
        QByteArray all;
        for (const QString &name : QDir(folderPath()).entryList(QDir::Files | QDir::System)) {
            if (name.startsWith(u"settings.json"))
                all += TestFiles::read(folderPath() + u'/' + name);
        }
        for (const QString &name :
             QDir(m_tmp->path()).entryList({QStringLiteral("own-settings-*.json")}, QDir::Files))
            all += TestFiles::read(outside(name));
        return all;
    }

    bool readable() const {
        return QFileInfo(folderPath()).isReadable() && QFileInfo(folderPath()).isExecutable();
    }
    // Whether the user can put files in the folder now (the steps from outside need it).
    bool writable() const { return readable() && QFileInfo(folderPath()).isWritable(); }

    void writeFile(const QString &path, const QByteArray &bytes) {
        // As editors save: a new file moved over the old one.
        const QString temporary = path + QStringLiteral(".edit");
        TestFiles::write(temporary, bytes);
        QVERIFY(::rename(QFile::encodeName(temporary).constData(),
                         QFile::encodeName(path).constData()) == 0);
    }

    // The checks, made whenever the files can be read, once the program's writes in flight
    // are done (they go on beside the steps from outside, as on a real desktop).
    void check() {
        settle();
        if (!readable())
            return;
        for (const QString &path : {settingsPath(), notesPath()}) {
            if (QFileInfo::exists(path) && !QFileInfo(path).isReadable())
                return;
        }
        const QByteArray all = everySettingsText();
        if (qEnvironmentVariableIsSet("HAILSTAND_SHOW_FILES"))
            qDebug("%s: %s", qPrintable(m_log.value(m_log.size() - 1)), all.constData());
        for (const QString &address : std::as_const(m_addresses)) {
            QVERIFY2(all.contains(quoted(address)),
                     qPrintable(address + QStringLiteral(" lost after: ") + recent()));
        }
        for (auto it = m_userFiles.cbegin(); it != m_userFiles.cend(); ++it) {
            QVERIFY2(TestFiles::read(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(" changed after: ") + recent()));
        }
        for (auto it = m_typedNames.cbegin(); it != m_typedNames.cend(); ++it) {
            QVERIFY2(all.contains(quoted(it.value())),
                     qPrintable(it.value() + QStringLiteral(" lost after: ") + recent()));
        }
        QByteArray notes;
        for (const QString &name : QDir(folderPath()).entryList(QDir::Files | QDir::System)) {
            if (name.startsWith(u"notes.json"))
                notes += TestFiles::read(folderPath() + u'/' + name);
        }
        if (qEnvironmentVariableIsSet("HAILSTAND_SHOW_FILES"))
            qDebug("%s: notes %s", qPrintable(m_log.value(m_log.size() - 1)), notes.constData());
        for (auto it = m_typedNotes.cbegin(); it != m_typedNotes.cend(); ++it) {
            QVERIFY2(notes.contains(quoted(it.value())),
                     qPrintable(it.value() + QStringLiteral(" lost after: ") + recent()));
        }
    }

    // Lets the program finish its writes and hear how they went, as its event loop would.
    void settle() {
        if (!m_program)
            return;
        m_program->settings.flush();
        QCoreApplication::processEvents();
    }

    static void confirm(QMap<QString, QString> &pending, QMap<QString, QString> &saved) {
        for (auto it = pending.cbegin(); it != pending.cend(); ++it)
            saved.insert(it.key(), it.value());
        pending.clear();
    }

    // Steps of the user with the program.

    void start() {
        if (m_program)
            return;
        step(QStringLiteral("start"));
        ProgramFolder(folderPath()).tidy();
        m_program = std::make_unique<Program>(ProgramFolder(folderPath()), m_clock);
    }

    void quit(bool killed) {
        if (!m_program)
            return;
        step(killed ? QStringLiteral("kill") : QStringLiteral("quit"));
        if (!killed && m_program->notes.saveNow())
            confirm(m_pendingNotes, m_typedNotes);
        m_program->settings.flush();
        if (!killed && m_program->store.lastSave())
            confirm(m_pendingNames, m_typedNames);
        m_pendingNotes.clear();
        m_pendingNames.clear();
        m_program.reset();
    }

    void showOrCloseSettings() {
        if (!m_program)
            return;
        m_program->settingsShown = !m_program->settingsShown;
        step(m_program->settingsShown ? QStringLiteral("show settings")
                                      : QStringLiteral("close settings"));
        if (m_program->settingsShown)
            m_program->settings.reload();
    }

    // The pager noticing a change of the file, as the program's file watcher has it do.
    void noticeTheFile() {
        if (!m_program)
            return;
        step(QStringLiteral("notice"));
        const AppConfig cfg = m_program->store.load();
        if (!m_program->settingsShown || !m_program->settings.readProblem().isEmpty())
            m_program->settings.follow(cfg);
    }

    void typeIntoAPerson() {
        if (!m_program || !m_program->settingsShown)
            return;
        SettingsModel &model = m_program->settings;
        if (model.cfg().contacts.isEmpty() || !model.readProblem().isEmpty())
            return;
        const qint64 i = pick(int(model.cfg().contacts.size()));
        Contact person = model.contact(i);
        person.name = QStringLiteral("Typed %1").arg(++m_nextText);
        step(QStringLiteral("type ") + person.name);
        model.setContact(i, person);
        model.flush();
        m_pendingNames.insert(person.email, person.name);
        if (m_program->store.lastSave())
            confirm(m_pendingNames, m_typedNames);
    }

    void importPeople() {
        if (!m_program || !m_program->settingsShown || !m_program->settings.readProblem().isEmpty())
            return;
        SettingsModel &model = m_program->settings;
        const QString address = email(++m_nextAddress);
        step(QStringLiteral("import ") + address);
        model.importPeople({Contact(QStringLiteral("Imported"), address)});
        model.flush();
        if (m_program->store.lastSave()) {
            m_addresses.insert(address);
            confirm(m_pendingNames, m_typedNames);
        }
    }

    void typeANote() {
        if (!m_program)
            return;
        NotesStore &notes = m_program->notes;
        notes.refresh();
        const QString key = QStringLiteral("p:") + email(pick(4));
        const QString text = QStringLiteral("Note %1").arg(++m_nextText);
        step(QStringLiteral("note ") + text);
        notes.set(key, text);
        if (!notes.readProblem().isEmpty())
            return; // not taken, and said so
        m_pendingNotes.insert(key, text);
        if (notes.saveNow())
            confirm(m_pendingNotes, m_typedNotes);
    }

    // Steps from outside.

    void changeModes() {
        const bool folder = pick(3) == 0;
        static const mode_t modes[] = {0000, 0200, 0400, 0600, 0600, 0700};
        const mode_t mode = modes[pick(6)];
        // A mode set on a link would be set on its target: the user changes their own files.
        if (!folder && QFileInfo(settingsPath()).isSymLink())
            return;
        step(QStringLiteral("chmod %1 %2").arg(folder ? "folder" : "file").arg(mode, 3, 8));
        chmodTo(folder ? folderPath() : settingsPath(), folder ? (mode | (mode ? 0100 : 0)) : mode);
        if (pick(2) == 0)
            chmodTo(notesPath(), mode);
    }

    void makeEverythingReadable() {
        step(QStringLiteral("chmod back"));
        chmodTo(folderPath(), 0700);
        if (!QFileInfo(settingsPath()).isSymLink())
            chmodTo(settingsPath(), 0600);
        chmodTo(notesPath(), 0600);
    }

    void handEdit() {
        if (!writable() || !QFileInfo(settingsPath()).isReadable() ||
            QFileInfo(settingsPath()).isSymLink())
            return;
        QByteArray bytes = TestFiles::read(settingsPath());
        const QString address = email(++m_nextAddress);
        const QByteArray person = R"({"Name": "By hand", "Email": )" + quoted(address) + R"(})";
        const qsizetype at = bytes.indexOf("\"Contacts\"");
        const qsizetype open = at < 0 ? -1 : bytes.indexOf('[', at);
        if (open < 0) {
            bytes = R"({"SetupComplete": true, "Contacts": [)" + person + "]}";
        } else {
            const bool empty = bytes.mid(open + 1).trimmed().startsWith(']');
            bytes.insert(open + 1, person + (empty ? "" : ","));
        }
        step(QStringLiteral("hand edit ") + address);
        writeFile(settingsPath(), bytes);
        m_addresses.insert(address);
    }

    void copyBesideItself() {
        if (!writable() || !QFileInfo(settingsPath()).isReadable())
            return;
        static const char *const names[] = {"settings.json.backup", "settings.json.2024v1",
                                            "settings.json.mine"};
        const QString copy = folderPath() + u'/' + QString::fromLatin1(names[pick(3)]);
        if (m_userFiles.contains(copy))
            return;
        step(QStringLiteral("copy to ") + copy);
        const QByteArray bytes = TestFiles::read(settingsPath());
        TestFiles::write(copy, bytes);
        m_userFiles.insert(copy, bytes);
    }

    // The user keeps the file aside, then puts a link in its place.
    void replaceByALink() {
        if (!writable() || QFileInfo(settingsPath()).isSymLink() ||
            !QFileInfo(settingsPath()).isReadable())
            return;
        const int kind = pick(3);
        step(QStringLiteral("link to ") + (kind == 0   ? "own file"
                                           : kind == 1 ? "package.json"
                                                       : "nothing"));
        const QByteArray bytes = TestFiles::read(settingsPath());
        const QString kept =
            folderPath() + QStringLiteral("/settings.json.before-link-%1").arg(m_log.size());
        TestFiles::write(kept, bytes);
        m_userFiles.insert(kept, bytes);
        m_lastKept = kept;
        QString target;
        if (kind == 0) {
            target = outside(QStringLiteral("own-settings-%1.json").arg(m_log.size()));
            TestFiles::write(target, bytes);
        } else if (kind == 1) {
            target = outside(QStringLiteral("package.json"));
            const QByteArray foreign = R"({"name": "tool", "version": "2.0.0", "private": true})";
            if (!m_userFiles.contains(target)) {
                TestFiles::write(target, foreign);
                m_userFiles.insert(target, foreign);
            }
        } else {
            target = outside(QStringLiteral("nothing-here.json"));
        }
        // Put in place at once, as `ln -sf` does: the program may be writing meanwhile.
        const QString link = settingsPath() + QStringLiteral(".link");
        QVERIFY(QFile::link(target, link));
        QVERIFY(::rename(QFile::encodeName(link).constData(),
                         QFile::encodeName(settingsPath()).constData()) == 0);
    }

    void unlink() {
        if (!writable() || !QFileInfo(settingsPath()).isSymLink())
            return;
        step(QStringLiteral("remove the link"));
        if (m_lastKept.isEmpty())
            QFile::remove(settingsPath());
        else
            writeFile(settingsPath(), TestFiles::read(m_lastKept));
    }

    // The user empties the file, after keeping a copy under a name of their own.
    void truncate() {
        if (!writable() || !QFileInfo(settingsPath()).isReadable() ||
            !QFileInfo(settingsPath()).isWritable() || QFileInfo(settingsPath()).isSymLink())
            return;
        const QString copy =
            folderPath() + QStringLiteral("/settings.json.before-truncate-%1").arg(m_log.size());
        const QByteArray bytes = TestFiles::read(settingsPath());
        TestFiles::write(copy, bytes);
        m_userFiles.insert(copy, bytes);
        step(QStringLiteral("truncate"));
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }

    void run(quint32 seed, int steps) {
        m_random.seed(seed);
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(folderPath()));
        m_program.reset();
        m_log.clear();
        m_addresses.clear();
        m_userFiles.clear();
        m_typedNames.clear();
        m_typedNotes.clear();
        m_pendingNames.clear();
        m_pendingNotes.clear();
        m_lastKept.clear();
        // A user with people, as the program finds them.
        QByteArray people;
        for (int i = 0; i < 5; ++i) {
            const QString address = email(++m_nextAddress);
            people += (i ? "," : "") + QByteArray(R"({"Name": "Someone", "Email": )") +
                      quoted(address) + "}";
            m_addresses.insert(address);
        }
        TestFiles::write(settingsPath(),
                         R"({"SetupComplete": true, "Contacts": [)" + people + "]}");

        using Step = void (TestNothingLostRandomly::*)();
        // Weighted towards what meets: edits from both sides while the settings are shown.
        const Step steps_[] = {
            &TestNothingLostRandomly::start,
            &TestNothingLostRandomly::start,
            &TestNothingLostRandomly::showOrCloseSettings,
            &TestNothingLostRandomly::showOrCloseSettings,
            &TestNothingLostRandomly::typeIntoAPerson,
            &TestNothingLostRandomly::typeIntoAPerson,
            &TestNothingLostRandomly::typeIntoAPerson,
            &TestNothingLostRandomly::typeANote,
            &TestNothingLostRandomly::importPeople,
            &TestNothingLostRandomly::importPeople,
            &TestNothingLostRandomly::noticeTheFile,
            &TestNothingLostRandomly::changeModes,
            &TestNothingLostRandomly::makeEverythingReadable,
            &TestNothingLostRandomly::makeEverythingReadable,
            &TestNothingLostRandomly::handEdit,
            &TestNothingLostRandomly::handEdit,
            &TestNothingLostRandomly::handEdit,
            &TestNothingLostRandomly::copyBesideItself,
            &TestNothingLostRandomly::replaceByALink,
            &TestNothingLostRandomly::unlink,
            &TestNothingLostRandomly::truncate,
        };
        for (int i = 0; i < steps; ++i) {
            const int which = pick(int(std::size(steps_)) + 2);
            if (which == int(std::size(steps_)))
                quit(false);
            else if (which == int(std::size(steps_)) + 1)
                quit(true);
            else
                (this->*steps_[which])();
            if (QTest::currentTestFailed())
                return;
            check();
            if (QTest::currentTestFailed())
                return;
        }
        quit(false);
        makeEverythingReadable();
        check();
    }

private Q_SLOTS:
    void randomSequencesLoseNothing() {
        if (::geteuid() == 0)
            QSKIP("run as root, where file modes are not enforced: start this test through "
                  "tests/support/as-ordinary-user, as the test command does");
        const QByteArray fixed = qgetenv("HAILSTAND_SEED");
        const int rounds = qEnvironmentVariableIsSet("HAILSTAND_ROUNDS")
                               ? qEnvironmentVariableIntValue("HAILSTAND_ROUNDS")
                               : 12;
        const int steps = qEnvironmentVariableIsSet("HAILSTAND_STEPS")
                              ? qEnvironmentVariableIntValue("HAILSTAND_STEPS")
                              : 60;
        for (int round = 0; round < (fixed.isEmpty() ? rounds : 1); ++round) {
            const quint32 seed = fixed.isEmpty() ? quint32(round + 1) : fixed.toUInt();
            run(seed, steps);
            if (QTest::currentTestFailed()) {
                qWarning("replay with HAILSTAND_SEED=%u", seed);
                return;
            }
            m_program.reset();
        }
    }
};

QTEST_GUILESS_MAIN(TestNothingLostRandomly)
#include "tst_NothingLostRandomly.moc"
