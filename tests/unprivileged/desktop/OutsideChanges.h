#pragma once

#include "FolderLedger.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <functional>

// What the user does to the program's files from outside while it runs or not, as the same
// ordinary user can: modes of the files and the folder, a file handed to another group of
// theirs, a link in a file's place (to a file of their own elsewhere, to another program's
// JSON file, to nothing) and the file put back, an edit by hand, an emptied file, a copy beside
// it under a name of their own, and a file another user left behind moved in and out. Each step
// tells the ledger what the user has now.
class OutsideChanges {
public:
    using File = FolderLedger::File;
    // `outside`: a folder of the user's beside the program's; `otherUsersFiles`: where the
    // files another user left are (none when empty); `otherGroup`: a second group of the
    // user's, or -1.
    OutsideChanges(FolderLedger &ledger, QRandomGenerator &random, QString outside,
                   QString otherUsersFiles, int otherGroup,
                   std::function<void(const QString &)> log);

    // One step on a file chosen at random, or on the folder; false when the state of things
    // allows none of the kind picked (nothing is done then).
    bool changeModes(File file);
    bool changeGroup(File file);
    bool linkToOwnFile(File file);
    bool linkToAnotherProgramsFile(File file);
    bool linkToNothing(File file);
    bool putTheFileBack(File file);
    bool editByHand(File file);
    bool empty(File file);
    bool copyBeside(File file);
    bool moveInAnotherUsersFile(File file);
    bool moveOutAnotherUsersFile(File file);
    // Makes the folder and the user's own files readable and writable again.
    void putModesRight();

    // A fresh address for the user's data, without digits (typed into the pager's search,
    // digits would pick a row).
    static QString address(int n);
    int next() { return ++m_next; }

private:
    QString path(File file) const { return m_ledger.path(file); }
    bool isRegular(const QString &path) const;
    bool canEdit(const QString &path) const;
    bool folderWritable() const;
    // Moves the file out of the folder, as the user makes room for something else: its
    // content is theirs to keep, no longer the program's.
    bool moveAside(File file);
    // Puts back what moveAside() took out, where nothing stands in its place any more.
    void putBackWhatWasMovedAside(File file);
    void link(File file, const QString &target);
    void writeAsEditorsDo(const QString &path, const QByteArray &bytes, bool inPlace);
    QString otherUsersFile(File file, bool readable) const;
    int pick(int n) { return int(m_random.bounded(n)); }

    FolderLedger &m_ledger;
    QRandomGenerator &m_random;
    QString m_outside;
    QString m_otherUsersFiles;
    int m_otherGroup;
    std::function<void(const QString &)> m_log;
    int m_next = 0;
    // The file last moved aside, and what the user had in it.
    struct Aside {
        QString path;
        QMap<QByteArray, QString> held;
    };
    QMap<File, Aside> m_aside;
};
