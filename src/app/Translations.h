#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QTranslator>

class QCoreApplication;

// The program's own texts and Qt's (standard buttons, the command line's "Usage:") in the
// language the desktop asks for. English is the source language: nothing is loaded for it.
class Translations {
public:
    // The languages the user reads, most wanted first, as gettext picks them: LANGUAGE is
    // followed unless the messages locale (LC_ALL, LC_MESSAGES, LANG) is C or POSIX, which
    // means untranslated English.
    static QStringList wantedLanguages(const QProcessEnvironment &environment,
                                       const QLocale &system);
    // The languages this build has texts for ("de", "fr", ...), from its embedded files.
    static QStringList available();

    // Loads the texts for the first wanted language this build has, or none when English comes
    // first; then installs them into the application. Returns the language taken ("en" for
    // the source texts).
    QString install(const QStringList &languages);
    // The same for one locale, as tests choose it.
    QString install(const QLocale &locale);
    // Removes what install() put in.
    void uninstall();

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};
