#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

CommandLine CommandLine::parse(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Page colleagues through Microsoft Teams from any application.\n"
                       "Without options: start Hailstand, or open the pager of the one that "
                       "runs."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption toggle(
        QStringLiteral("toggle"),
        QStringLiteral("Open the pager, or close it when it is open; starts Hailstand when it "
                       "is not running. Bind this to a key where the global shortcut is not "
                       "available."));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Open the settings window."));
    parser.addOptions({help, version, toggle, settings});

    CommandLine result;
    const auto error = [&](const QString &text) {
        result.action = Action::Error;
        result.message = text + QStringLiteral("\nTry \u201Chailstand --help\u201D.\n");
        return result;
    };
    if (!parser.parse(arguments))
        return error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return error(QStringLiteral("Unexpected argument \u201C%1\u201D.")
                         .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help)) {
        result.action = Action::Help;
        result.message = parser.helpText();
    } else if (parser.isSet(version)) {
        result.action = Action::Version;
        result.message =
            QCoreApplication::applicationName() + u' ' + QStringLiteral(HAILSTAND_VERSION) + u'\n';
    } else if (parser.isSet(toggle) && parser.isSet(settings)) {
        return error(QStringLiteral("--toggle and --settings cannot be combined."));
    } else if (parser.isSet(toggle)) {
        result.action = Action::Toggle;
    } else if (parser.isSet(settings)) {
        result.action = Action::Settings;
    }
    return result;
}
