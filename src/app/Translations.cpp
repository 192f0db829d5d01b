/*
 * Works out which language the user reads, matches it against the embedded .qm files and installs
 * up to two translators, one for the program's texts and one for Qt's. Locale names are cut down
 * to a lower-case language part first, so that they compare equal to the file names' suffixes. An
 * application object must exist while translators go in or out: main() uninstalls, replaces its
 * bare application by the real one, then installs again.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("hailstand_");

// "C.UTF-8" counts as well, through the "C." prefix; an empty name does not.
bool isUntranslatedLocale(const QString &name) {
    return name == u"C" || name == u"POSIX" || name.startsWith(QStringLiteral("C."));
}

// "de_DE.UTF-8@euro" -> "de_DE"
QString withoutCodeset(QString name) {
    // indexOf() gives -1 when the mark is absent, and truncate() would empty the name for that,
    // hence the size() branch.
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    name.truncate(name.indexOf(u'@') < 0 ? name.size() : name.indexOf(u'@'));
    return name;
}

// The language part of "de_DE", "de-DE" or "de".
QString languageOf(const QString &name) {
    return withoutCodeset(name).section(u'_', 0, 0).section(u'-', 0, 0).toLower();
}
} // namespace

QStringList Translations::wantedLanguages(const QProcessEnvironment &environment,
                                          const QLocale &system) {
    QString messages;
    // The first non-empty variable wins; one that is set but empty is passed over like an unset
    // one.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment.value(QString::fromLatin1(name));
        if (!messages.isEmpty())
            break;
    }
    if (isUntranslatedLocale(messages))
        return {QStringLiteral("en")};
    QStringList wanted;
    const QString languageList = environment.value(QStringLiteral("LANGUAGE"));
    const QStringList listed =
        languageList.isEmpty()
            ? (messages.isEmpty() ? system.uiLanguages() : QStringList{withoutCodeset(messages)})
            : languageList.split(u':', Qt::SkipEmptyParts);
    // LANGUAGE "de_AT:de:fr" yields "de", "fr": the second "de" is dropped and the order of
    // preference stays.
    for (const QString &entry : listed) {
        const QString language = languageOf(entry);
        if (!language.isEmpty() && !wanted.contains(language))
            wanted << language;
    }
    if (wanted.isEmpty())
        wanted << QStringLiteral("en");
    return wanted;
}

QStringList Translations::available() {
    QStringList languages;
    const QStringList files = QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")});
    // "hailstand_de.qm" loses its 10-character prefix and the 3 characters of ".qm", leaving "de".
    for (const QString &file : files)
        languages << file.mid(kPrefix.size()).chopped(3);
    return languages;
}

QString Translations::install(const QStringList &languages) {
    uninstall();
    const QStringList have = available();
    QString chosen = QStringLiteral("en");
    for (const QString &language : languages) {
        // English needs no file, so it ends the search even when a later language is available:
        // {"en", "de"} gives "en".
        if (language == u"en")
            break;
        if (have.contains(language)) {
            chosen = language;
            break;
        }
    }
    if (chosen == u"en")
        return chosen;
    if (m_program.load(kPrefix + chosen, kFolder))
        m_programInstalled = QCoreApplication::installTranslator(&m_program);
    // Qt's own texts, where the system has them for this language.
    if (m_qt.load(QStringLiteral("qtbase_") + chosen,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
    return chosen;
}

QString Translations::install(const QLocale &locale) {
    QStringList languages;
    for (const QString &name : locale.uiLanguages())
        if (const QString language = languageOf(name); !languages.contains(language))
            languages << language;
    return install(languages);
}

void Translations::uninstall() {
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    // Cleared so that a second call removes nothing.
    m_programInstalled = m_qtInstalled = false;
}
