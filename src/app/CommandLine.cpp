/*
 * Turns the argument list into one action plus, for help, version and errors, the text to print.
 * Arguments first pass through a filter that drops the options Qt's application object handles,
 * since the parser would reject them as unknown. What remains is parsed without printing or
 * exiting, and the options found are then tested in a fixed order of precedence. Nothing here
 * needs an application object to exist.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The options every Qt program takes (QGuiApplication's and QApplication's), with one dash or
// two; those in the first list take a value, as the next argument or after "=".
const QStringList kQtOptionsWithValue = {
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("dialogs"),         QStringLiteral("fontengine"),
    QStringLiteral("qmljsdebugger"),   QStringLiteral("name"),
};
// Options without a value: the filter drops them in their bare form, so "--sync" goes but
// "--sync=1" stays and reaches the parser, which does not know it.
const QStringList kQtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                              QStringLiteral("nograb"), QStringLiteral("dograb"),
                              QStringLiteral("sync")};

// The arguments without Qt's own options, which the application object takes itself.
QStringList withoutQtOptions(const QStringList &arguments) {
    // Example: {"hailstand", "-platform", "xcb", "--toggle"} becomes {"hailstand", "--toggle"}.
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The program name stays whatever it looks like, because the parser skips the first entry
        // without reading it. Words without a dash stay too, so that parse() can report them as
        // unexpected.
        if (i == 0 || !argument.startsWith(u'-') || argument == u"--") {
            kept << argument;
            continue;
        }
        // One or two dashes are cut, then anything from "=" on, so "-style=fusion" and "--style"
        // both compare as "style". The comparison is exact and case-sensitive.
        QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const bool hasValue = equals >= 0;
        if (hasValue)
            name.truncate(equals);
        if (kQtOptionsWithValue.contains(name)) {
            // Without "=", the value is the next argument and must go too, or it would be reported
            // as unexpected. When the option comes last, the extra step merely ends the loop.
            if (!hasValue)
                ++i; // its value
            continue;
        }
        if (kQtFlags.contains(name) && !hasValue)
            continue;
        kept << argument;
    }
    return kept;
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Page colleagues through Microsoft Teams from any application.\n"
                       "Without options: start Hailstand, or open the pager of the one that "
                       "runs."));
    // Help and version are declared as ordinary options, so finding them merely marks them as set;
    // the branches below build their text.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the version and exit."));
    const QCommandLineOption toggle(
        QStringLiteral("toggle"),
        QCoreApplication::translate(
            "CommandLine", "Open the pager, or close it when it is open; starts Hailstand when it "
                           "is not running. Bind this to a key where the global shortcut is not "
                           "available."));
    const QCommandLineOption settings(
        QStringLiteral("settings"),
        QCoreApplication::translate("CommandLine", "Open the settings window."));
    const QCommandLineOption quit(
        QStringLiteral("quit"),
        QCoreApplication::translate("CommandLine", "End the running Hailstand; its notes are saved "
                                                   "first. Starts nothing when none runs."));
    parser.addOptions({help, version, toggle, settings, quit});

    CommandLine result;
    // Fills the shared result and returns a copy of it, so each failing check can leave the
    // function in one statement.
    const auto error = [&](const QString &text) {
        result.action = Action::Error;
        result.message =
            text + u'\n' +
            QCoreApplication::translate("CommandLine", "Try \u201Chailstand --help\u201D.") + u'\n';
        return result;
    };
    // parse() returns false on an unknown option, where process() would print the error and end
    // the program itself.
    if (!parser.parse(withoutQtOptions(arguments)))
        return error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return error(
            QCoreApplication::translate("CommandLine", "Unexpected argument \u201C%1\u201D.")
                .arg(parser.positionalArguments().constFirst()));
    // Help wins over version, and both come before the check for combined options: "--help
    // --toggle --quit" still gives Help. Parse errors and stray words were already refused above,
    // even beside "--help".
    if (parser.isSet(help)) {
        result.action = Action::Help;
        // Without an application object the parser cannot know the program's name.
        const QString name = arguments.isEmpty() ? QStringLiteral("hailstand")
                                                 : QFileInfo(arguments.constFirst()).fileName();
        result.message = parser.helpText().replace(QStringLiteral("<executable_name>"), name);
    } else if (parser.isSet(version)) {
        result.action = Action::Version;
        // Without an application object the name must have been set beforehand; otherwise the line
        // would begin with the space.
        result.message =
            QCoreApplication::applicationName() + u' ' + QStringLiteral(HAILSTAND_VERSION) + u'\n';
    } else if (int(parser.isSet(toggle)) + int(parser.isSet(settings)) + int(parser.isSet(quit)) >
               1) {
        // Each option counts once however often it is given: "--toggle --toggle" adds up to 1 and
        // passes, while "--toggle --quit" adds up to 2 and ends here.
        return error(QCoreApplication::translate(
            "CommandLine", "--toggle, --settings and --quit cannot be combined."));
    } else if (parser.isSet(quit)) {
        result.action = Action::Quit;
    } else if (parser.isSet(toggle)) {
        result.action = Action::Toggle;
    } else if (parser.isSet(settings)) {
        result.action = Action::Settings;
    }
    // With none of the options set, the action is still the default, Start.
    return result;
}
