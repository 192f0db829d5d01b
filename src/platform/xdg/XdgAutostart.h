#pragma once

#include "core/ports/LoginItem.h"

#include <QCoreApplication>
#include <QString>

// Starting at login the freedesktop way: an entry in the user's autostart folder, which the
// session reads when the user logs in.
class XdgAutostart final : public LoginItem {
public:
    // `program` is the absolute path of the executable to start; `entryFile` where the entry
    // lives.
    explicit XdgAutostart(QString program = installedProgram(),
                          QString entryFile = defaultEntryFile());

    // Whether the entry exists and the session will act on it (not Hidden, not disabled).
    bool isEnabled() const override;
    // Writes or removes the entry; answers whether the state asked for is the one now on disk.
    bool setEnabled(bool enabled) override;

    QString entryFile() const { return m_entryFile; }

    // The program a login should start: the running one when it is an installed copy (its
    // desktop entry lies in ../share/applications beside it), otherwise `onPath` (the
    // "hailstand" the PATH finds) when there is one, so that a run from a build folder does not
    // tie the login to that folder. Only without any installed copy is it the running one.
    static QString installedProgram(const QString &running, const QString &onPath);
    static QString installedProgram();
    // $XDG_CONFIG_HOME/autostart/hailstand.desktop, with ~/.config when that is unset.
    static QString defaultEntryFile();
    // The program as the Exec value of a desktop entry: one quoted argument, with the escapes
    // of the quoting, field-code and string rules applied in that order.
    static QString execValue(const QString &program);

private:
    QString m_program;
    QString m_entryFile;
};
