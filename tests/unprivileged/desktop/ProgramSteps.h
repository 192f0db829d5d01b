#pragma once

#include "DesktopProgram.h"
#include "FolderLedger.h"
#include "OutsideChanges.h"
#include "StepLog.h"

#include <QMap>
#include <QRandomGenerator>

// What the user does with the program, by keys and from the command line: starts, quits and
// kills it (also right after typing), opens and closes the settings window, types into people's
// names, adds people and imports them from a file, types notes. Typed text that reached the
// file goes into the ledger as the user's; text the window said it could not save is noted as
// such, and goes into the ledger with the window's next save that works. Each step fails the
// test when the program does not do what it was asked or loses what was typed unsaid.
class ProgramSteps {
public:
    using File = FolderLedger::File;
    // `scratch`: a folder of the user's for the files they import.
    ProgramSteps(DesktopProgram &program, FolderLedger &ledger, OutsideChanges &outside,
                 QRandomGenerator &random, StepLog &log, QString scratch);

    void start();
    void quit();
    void kill(const QString &when);
    void openSettings();
    void closeSettings();
    void tryAgain();
    // Types on at a name: one person's, picked in the list, or a new person's.
    void typeIntoAPerson(bool newPerson);
    // People from a file of the Windows edition, chosen in the file dialog.
    void importPeople();
    // A note typed in the notes window the pager opens; false when the settings file names no
    // one the pager could list.
    bool typeANote();

private:
    void typeANote(const QString &address);
    void outcome(File file, const QList<QByteArray> &typed, const QString &window);
    bool focusSettings();
    bool toPeopleList();
    std::optional<AtSpiTree::Node> nameField() const;
    QStringList peopleInTheSettings() const;
    int pick(int n) { return int(m_random.bounded(n)); }

    DesktopProgram &m_program;
    FolderLedger &m_ledger;
    OutsideChanges &m_outside;
    QRandomGenerator &m_random;
    StepLog &m_log;
    QString m_scratch;
    // Typed text the running program's windows took but said they could not save yet.
    QMap<File, QList<QByteArray>> m_held;
};
