#include "ProgramSteps.h"

#include "PrivateDesktop.h"
#include "TestFiles.h"
#include "XvfbServer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {
// Upper bounds of waits for the program, for a loaded machine; each wait ends as soon as what
// it waits for holds.
constexpr int kWindowMs = 20000;
// Long enough for a save on a loaded machine; typed text has then reached the file or the
// window says it did not.
constexpr int kOutcomeMs = 10000;
const QString kNotSaved = QStringLiteral("Not saved:");

QString keyboardWindow() {
    return PrivateDesktop::keyboardWindowName();
}
} // namespace

ProgramSteps::ProgramSteps(DesktopProgram &program, FolderLedger &ledger, OutsideChanges &outside,
                           QRandomGenerator &random, StepLog &log, QString scratch)
    : m_program(program)
    , m_ledger(ledger)
    , m_outside(outside)
    , m_random(random)
    , m_log(log)
    , m_scratch(std::move(scratch)) {}

// Typed text has reached the file, or the window says it could not be saved: both are
// honest. Neither is a loss the user was not told of. A window that took the text keeps
// it after saying so, and its next save that works takes it along.
void ProgramSteps::outcome(File file, const QList<QByteArray> &typed, const QString &window) {
    const auto saved = [&] {
        return std::all_of(typed.cbegin(), typed.cend(),
                           [&](const QByteArray &t) { return m_ledger.holds(file, t); });
    };
    QString told;
    const bool answered = QTest::qWaitFor(
        [&] {
            told = m_program.line(window, kNotSaved);
            return saved() || !told.isEmpty();
        },
        kOutcomeMs);
    if (saved()) {
        for (const QByteArray &text : typed)
            m_ledger.expect(file, text, QStringLiteral("typed text"));
        for (const QByteArray &text : m_held.take(file))
            m_ledger.expect(file, text,
                            QStringLiteral("typed text shown as not saved, which the "
                                           "window kept until a save that worked"));
        return m_log.note(QStringLiteral("saved"));
    }
    QVERIFY2(answered,
             qPrintable(QString::fromUtf8(typed.join(' ')) +
                        QStringLiteral(" was typed, but neither reached ") +
                        FolderLedger::nameOf(file) +
                        QStringLiteral(" nor was shown as not saved, after:\n") + m_log.recent()));
    for (const QByteArray &text : typed)
        m_ledger.told(file, text, QStringLiteral("typed text"));
    m_held[file] += typed;
    m_log.note(QStringLiteral("shown as not saved: ") + told);
}

void ProgramSteps::start() {
    m_log.step(QStringLiteral("start"));
    m_held.clear();
    const QString failure = m_program.start();
    QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("the program ") + failure +
                                           QStringLiteral(", after:\n") + m_log.recent()));
    if (m_program.settingsShown())
        m_log.note(QStringLiteral("the settings window opened at start (a first run)"));
}

void ProgramSteps::quit() {
    m_log.step(QStringLiteral("hailstand --quit"));
    m_held.clear();
    const QString failure = m_program.quit();
    QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("the program ") + failure));
}

void ProgramSteps::kill(const QString &when) {
    m_log.step(QStringLiteral("kill -9 ") + when);
    m_held.clear();
    m_program.kill();
}

bool ProgramSteps::focusSettings() {
    // Asked again now and then: on a loaded machine the window manager may let an activation go
    // (the focus was nowhere after a dialog closed, say).
    QElapsedTimer asked;
    return QTest::qWaitFor(
        [&] {
            if (keyboardWindow() == DesktopProgram::kSettings)
                return true;
            if (!asked.isValid() || asked.hasExpired(2000)) {
                XvfbServer::xdotool({"search", "--onlyvisible", "--name", "^Hailstand Settings$",
                                     "windowactivate"});
                asked.start();
            }
            return false;
        },
        kWindowMs);
}

void ProgramSteps::openSettings() {
    m_log.step(QStringLiteral("hailstand --settings"));
    QVERIFY(m_program.request(QStringLiteral("--settings")));
    QVERIFY2(
        QTest::qWaitFor([&] { return m_program.settingsShown() && focusSettings(); }, kWindowMs),
        "the settings window did not come up with the keyboard");
    if (m_program.settingsUnread())
        m_log.note(QStringLiteral("the settings window says the file could not be read"));
}

void ProgramSteps::closeSettings() {
    m_log.step(QStringLiteral("close the settings window"));
    QVERIFY(focusSettings());
    PrivateDesktop::key(QStringLiteral("Escape"));
    QVERIFY(QTest::qWaitFor([&] { return !m_program.settingsShown(); }, kWindowMs));
}

void ProgramSteps::tryAgain() {
    m_log.step(QStringLiteral("press Try Again in the settings window"));
    const auto button = m_program.control(DesktopProgram::kSettings, QStringLiteral("push button"),
                                          QStringLiteral("Try Again"));
    QVERIFY(button && m_program.tree().press(*button));
}

// The keyboard in the list of people, whatever tab was up: the tab keys put it into the
// tab they show.
bool ProgramSteps::toPeopleList() {
    if (!focusSettings())
        return false;
    const auto list = [&] {
        return m_program.control(DesktopProgram::kSettings, QStringLiteral("list"),
                                 QStringLiteral("Your people"));
    };
    if (list())
        PrivateDesktop::key(QStringLiteral("ctrl+Next ctrl+Prior"));
    for (int i = 0; i < 4 && !list(); ++i) {
        PrivateDesktop::key(QStringLiteral("ctrl+Next"));
        (void)QTest::qWaitFor([&] { return list().has_value(); }, 5000);
    }
    return QTest::qWaitFor(
        [&] {
            const auto shown = list();
            return shown &&
                   AtSpiTree::has(m_program.tree().states(*shown), AtSpiTree::State::Focused);
        },
        kWindowMs);
}

std::optional<AtSpiTree::Node> ProgramSteps::nameField() const {
    return m_program.control(DesktopProgram::kSettings, QStringLiteral("text"),
                             QStringLiteral("Name"));
}

// A name typed on to: one person's, chosen in the list, or a new person's.
void ProgramSteps::typeIntoAPerson(bool newPerson) {
    if (m_program.settingsUnread()) {
        m_log.step(QStringLiteral("type into a person"));
        m_log.note(QStringLiteral("nothing to type into: the window shows the settings could "
                                  "not be read"));
        return;
    }
    QVERIFY2(toPeopleList(), "the keyboard did not reach the list of people");
    const auto list = m_program.control(DesktopProgram::kSettings, QStringLiteral("list"),
                                        QStringLiteral("Your people"));
    if (!list || m_program.tree().children(*list).isEmpty())
        newPerson = true; // no one to type into
    if (!newPerson) {
        // The first row, picked: Home alone picks no one when the row has the cursor already.
        PrivateDesktop::key(QStringLiteral("Home space"));
        QVERIFY2(QTest::qWaitFor([&] { return nameField().has_value(); }, kWindowMs),
                 "Home picked no one in the list of people");
    }
    const int n = m_outside.next();
    const QByteArray mark = QStringLiteral("[k%1]").arg(n).toUtf8();
    QList<QByteArray> typed{mark};
    if (newPerson) {
        const QString address = OutsideChanges::address(m_outside.next());
        m_log.step(QStringLiteral("add a person ") + address);
        PrivateDesktop::key(QStringLiteral("Tab space")); // "+"
        QVERIFY(QTest::qWaitFor([&] { return nameField().has_value(); }, kWindowMs));
        PrivateDesktop::type(QStringLiteral("New ") + QString::fromUtf8(mark));
        PrivateDesktop::key(QStringLiteral("Tab"));
        PrivateDesktop::type(address);
        typed << address.toUtf8();
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const auto field =
                             m_program.control(DesktopProgram::kSettings, QStringLiteral("text"),
                                               QStringLiteral("Work email (Teams sign-in)"));
                         return field && m_program.tree().text(*field) == address;
                     },
                     kWindowMs),
                 "the typed keys did not reach the new person's address");
    } else {
        const int down = pick(4);
        m_log.step(QStringLiteral("type %1 into the name of person %2")
                       .arg(QString::fromUtf8(mark))
                       .arg(down + 1));
        if (down > 0)
            PrivateDesktop::key(QStringList(down, QStringLiteral("Down")).join(u' '));
        // Past "+", "−" and "Import" to the name.
        PrivateDesktop::key(QStringLiteral("Tab Tab Tab Tab End"));
        PrivateDesktop::type(u' ' + QString::fromUtf8(mark));
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const auto field = nameField();
                         return field &&
                                m_program.tree().text(*field).contains(QString::fromUtf8(mark));
                     },
                     kWindowMs),
                 "the typed keys did not reach the person's name");
    }
    if (pick(4) == 0)
        return kill(QStringLiteral("right after typing"));
    outcome(File::Settings, typed, DesktopProgram::kSettings);
}

// People from a file of the Windows edition, chosen in the file dialog.
void ProgramSteps::importPeople() {
    m_log.step(QStringLiteral("import people"));
    if (m_program.settingsUnread())
        return m_log.note(QStringLiteral("nothing to import into: the window shows the settings "
                                         "could not be read"));
    QVERIFY2(toPeopleList(), "the keyboard did not reach the list of people");
    const QList<QByteArray> addresses{OutsideChanges::address(m_outside.next()).toUtf8(),
                                      OutsideChanges::address(m_outside.next()).toUtf8()};
    const QString file = m_scratch + QStringLiteral("/windows-%1.json").arg(m_log.size());
    TestFiles::write(file, R"({"Contacts": [{"Name": "Imported", "Email": ")" + addresses[0] +
                               R"("}, {"Name": "Imported", "Email": ")" + addresses[1] + R"("}]})");
    PrivateDesktop::key(QStringLiteral("alt+i"));
    PrivateDesktop::key(QStringLiteral("w")); // "From a Windows Hailstand settings file…"
    QVERIFY2(
        QTest::qWaitFor([] { return keyboardWindow().startsWith(u"Choose settings"); }, kWindowMs),
        "the file dialog did not open");
    PrivateDesktop::type(file);
    PrivateDesktop::key(QStringLiteral("Return"));
    QVERIFY2(
        QTest::qWaitFor([&] { return !m_program.window(QStringLiteral("Choose settings"), true); },
                        kWindowMs),
        "the file dialog did not take the file");
    // The window manager may hand the keyboard elsewhere when the dialog goes.
    QVERIFY(focusSettings());
    outcome(File::Settings, addresses, DesktopProgram::kSettings);
}

// The people the pager lists, as the user finds them in the settings file.
QStringList ProgramSteps::peopleInTheSettings() const {
    static const QRegularExpression typeable(QStringLiteral("^[a-z.]+@example\\.org$"));
    QStringList found;
    const QJsonArray people = TestFiles::readObject(m_ledger.path(File::Settings))
                                  .value(QStringLiteral("Contacts"))
                                  .toArray();
    for (const QJsonValue &person : people) {
        // A list with an entry that is no person (a null written by hand) is read as no list:
        // the pager lists no one, and the file is kept beside itself before a write.
        if (!person.isObject())
            return {};
        const QString address = person.toObject().value(QStringLiteral("Email")).toString();
        if (typeable.match(address).hasMatch())
            found << address;
    }
    return found;
}

// A note typed in the notes window the pager opens for a person.
void ProgramSteps::typeANote(const QString &address) {
    m_log.step(QStringLiteral("type a note"));
    m_program.closeAlerts();
    QVERIFY(m_program.request(QStringLiteral("--toggle")));
    QVERIFY2(
        QTest::qWaitFor([&] { return keyboardWindow() == u"Hailstand" && m_program.pagerShown(); },
                        kWindowMs),
        "the pager did not come up with the keyboard");
    PrivateDesktop::type(address.section(u'@', 0, 0) + u'@');
    PrivateDesktop::key(QStringLiteral("1"));
    PrivateDesktop::key(QStringLiteral("0")); // the tenth action: "Notes"
    if (!QTest::qWaitFor([] { return keyboardWindow().startsWith(DesktopProgram::kNotesPrefix); },
                         kWindowMs)) {
        PrivateDesktop::key(QStringLiteral("Escape"));
        (void)QTest::qWaitFor([&] { return !m_program.pagerShown(); }, kWindowMs);
        return m_log.note(QStringLiteral("the pager offered no notes for ") + address);
    }
    const QString window = keyboardWindow();
    const auto opened = m_program.window(window); // the active one, of two of one name
    QVERIFY(opened);
    const QByteArray mark = QStringLiteral("[n%1]").arg(m_outside.next()).toUtf8();
    m_log.step(QStringLiteral("  on ") + address + QStringLiteral(": ") + QString::fromUtf8(mark));
    // A note that could not be read is shown read-only: the keys go nowhere.
    const auto editor = [&] {
        return m_program.control(window, QStringLiteral("text"),
                                 QStringLiteral("Notes on ") +
                                     window.mid(DesktopProgram::kNotesPrefix.size()));
    };
    const auto shown = editor();
    QVERIFY2(shown, "the notes window shows no editor");
    const bool takes = AtSpiTree::has(m_program.tree().states(*shown), AtSpiTree::State::Editable);
    PrivateDesktop::type(u' ' + QString::fromUtf8(mark));
    if (pick(4) == 0)
        return kill(QStringLiteral("right after typing"));
    if (!takes) {
        QVERIFY2(!m_program.line(window, kNotSaved).isEmpty(), "a read-only note does not say why");
        return m_log.note(QStringLiteral("nothing typed: the notes window is read-only, and says "
                                         "the notes could not be read"));
    }
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const auto text = editor();
                     return text && m_program.tree().text(*text).contains(QString::fromUtf8(mark));
                 },
                 kWindowMs),
             "the typed keys did not reach the note");
    outcome(File::Notes, {mark}, window);
    if (QTest::currentTestFailed() || pick(5) < 2)
        return; // left open
    PrivateDesktop::key(QStringLiteral("Escape"));
    QVERIFY(QTest::qWaitFor([&] { return !m_program.tree().isShowing(*opened); }, kWindowMs));
}

// Someone the pager lists, to take notes on; false when the settings file names no one.
bool ProgramSteps::typeANote() {
    const QStringList people = peopleInTheSettings();
    if (people.isEmpty())
        return false;
    typeANote(people.at(pick(int(people.size()))));
    return true;
}
