/*
 * Turns start at login on and off by writing or removing one desktop entry, and parses that file
 * to tell the present state. setEnabled() joins the escaped program path and the translated
 * comments into the text, then asks isEnabled(), so its answer reflects what is on disk. The state
 * is not kept in memory, so a change made to the file by others shows at the next call.
 */
#include "platform/xdg/XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTranslator>

namespace {

// The keys of the [Desktop Entry] group; empty when there is no such file or group.
QHash<QString, QString> desktopEntry(const QString &path) {
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Any other group header stops the collecting, so keys of later groups do not
            // overwrite the entry's own.
            inEntry = line == u"[Desktop Entry]";
            continue;
        }
        // Only the first equals sign splits: "Exec=env A=1" gives the key Exec and the value "env
        // A=1". Escapes in values are left unresolved.
        const qsizetype equals = line.indexOf(u'=');
        if (inEntry && equals > 0)
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

// Where the program's translations are built in (src/app/CMakeLists.txt), one file a language.
const QString kTranslations = QStringLiteral(":/i18n");
const QString kTranslationPrefix = QStringLiteral("hailstand_");

// Must equal the context in the macro below, which only marks the text for extraction; translate()
// finds it by context and source text together.
const char kContext[] = "XdgAutostart";
const char *const kComment =
    QT_TRANSLATE_NOOP("XdgAutostart", "Page colleagues through Microsoft Teams");

// A value of a desktop entry's string key.
QString entryValue(const QString &text) {
    QString value;
    for (const QChar c : text) {
        // A raw line break would end the value, and a lone backslash would be read as the start of
        // an escape.
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else
            value += c;
    }
    return value;
}

// "Comment[de]=…" for each language the program has texts for, whichever it runs in now: the
// session shows the entry in the language of the login, which may be another one later.
QString translatedComments() {
    QString lines;
    const QStringList files =
        QDir(kTranslations)
            .entryList({kTranslationPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // This translator is never installed, so loading a language here leaves the running
        // interface alone.
        QTranslator translator;
        if (!translator.load(file, kTranslations))
            continue;
        const QString comment = translator.translate(kContext, kComment);
        if (comment.isEmpty())
            continue;
        // "hailstand_pt_BR.qm" loses its 10-character prefix and the 3 characters of ".qm",
        // leaving "pt_BR".
        const QString language = file.mid(kTranslationPrefix.size()).chopped(3);
        // Passing both texts to one arg() call fills them in a single pass, so a "%1" inside the
        // comment stays as it is.
        lines += QStringLiteral("Comment[%1]=%2\n").arg(language, entryValue(comment));
    }
    return lines;
}

} // namespace

XdgAutostart::XdgAutostart(QString program, QString entryFile)
    : m_program(std::move(program))
    , m_entryFile(std::move(entryFile)) {}

QString XdgAutostart::installedProgram(const QString &running, const QString &onPath) {
    // For /opt/x/bin/hailstand this looks under /opt/x/share/applications; a desktop file there
    // marks the running program as the installed one.
    const QString beside = QFileInfo(running).absolutePath() +
                           QStringLiteral("/../share/applications/app.hailstand.Hailstand.desktop");
    if (QFileInfo::exists(beside))
        return running;
    const QString found =
        onPath.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("hailstand")) : onPath;
    return found.isEmpty() ? running : found;
}

QString XdgAutostart::installedProgram() {
    return installedProgram(QCoreApplication::applicationFilePath(), QString());
}

QString XdgAutostart::defaultEntryFile() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Relative values are to be ignored.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/hailstand.desktop");
}

// Escapes twice, because a reader first undoes the escapes of a string value and then the quoting
// of Exec. The path /opt/$a becomes "/opt/\$a" and then "/opt/\\$a" in the file, so the two passes
// must keep this order.
QString XdgAutostart::execValue(const QString &program) {
    QString quoted;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    // A percent sign starts a field code in Exec, so a literal one is doubled.
    quoted.replace(u'%', QStringLiteral("%%"));
    QString value;
    for (const QChar c : quoted) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

bool XdgAutostart::isEnabled() const {
    const QHash<QString, QString> entry = desktopEntry(m_entryFile);
    if (!entry.contains(QStringLiteral("Exec")))
        return false;
    // A missing key reads as an empty string and so does not disable the entry.
    return entry.value(QStringLiteral("Hidden")) != u"true" &&
           entry.value(QStringLiteral("X-GNOME-Autostart-enabled")) != u"false";
}

bool XdgAutostart::setEnabled(bool enabled) {
    if (!enabled) {
        if (QFileInfo::exists(m_entryFile))
            QFile::remove(m_entryFile);
        // Success is judged by the file's effect: one that was already absent counts as turned
        // off.
        return !isEnabled();
    }
    if (m_program.isEmpty() || QDir::isRelativePath(m_program))
        return false;
    if (!QDir().mkpath(QFileInfo(m_entryFile).absolutePath()))
        return false;
    // The text goes to a temporary file that commit() renames into place, so a failed write leaves
    // an earlier entry intact.
    QSaveFile file(m_entryFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Hailstand\n"
                                        "Comment=") +
                         QString::fromUtf8(kComment) + u'\n' + translatedComments() +
                         QStringLiteral("Exec=") + execValue(m_program) +
                         QStringLiteral("\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n");
    file.write(text.toUtf8());
    // commit() also reports an error of the write above.
    return file.commit() && isEnabled();
}
