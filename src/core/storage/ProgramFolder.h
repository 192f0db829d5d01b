#pragma once

#include "core/storage/PrivateFile.h"

#include <QString>
#include <QStringList>

class FileSystem;

// The folder that holds the program's files (settings.json, notes.json). It is private to the
// user: created with mode 0700 when missing, narrowed to the user's alone on start.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path);
    // Tests hand in a file system that fails on demand.
    ProgramFolder(QString path, const FileSystem &files);

    // The data location of the desktop (XDG_DATA_HOME on Linux) plus "Hailstand".
    static ProgramFolder standard();

    // The folder's path; every access creates the folder when it does not exist yet. A failure
    // to create it is not reported here: the read or write that follows fails instead.
    QString path() const;
    QString file(const QString &name) const;
    PrivateFile privateFile(const QString &name) const;

    // What putting the folder in order on start did.
    struct Tidying {
        QStringList tightened; // names whose mode was narrowed to the user's alone
        QStringList removed;   // temporary files left behind by an interrupted save
        QStringList problems;  // what could not be done, and why
    };
    // Takes the rights of others off the folder and the program's files in it (never adding one
    // the user took away), and removes temporary files of the program's own naming that a kill
    // during a save left behind. Links and files of other users are left alone.
    Tidying tidy() const;

private:
    QString m_path;
    const FileSystem *m_files;
};
