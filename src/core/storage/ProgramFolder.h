#pragma once

#include <QString>

// The folder that holds the program's files (settings.json, notes.json). It is private to the
// user: created with mode 0700 when missing.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path);

    // The data location of the desktop (XDG_DATA_HOME on Linux) plus "Hailstand".
    static ProgramFolder standard();

    // The folder's path; every access creates the folder when it does not exist yet. A failure
    // to create it is not reported here: the read or write that follows fails instead.
    QString path() const;
    QString file(const QString &name) const;

private:
    QString m_path;
};
