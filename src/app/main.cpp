#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/SessionCheck.h"
#include "app/Translations.h"
#include "core/memory/AllocatorTuning.h"
#include "core/storage/ProgramFolder.h"
#include "platform/PlatformBackends.h"
#include "platform/unix/SingleInstance.h"
#include "platform/unix/TerminationSignals.h"
#include "ui/shell/StatusMenu.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace {

void print(std::FILE *stream, const QString &text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    if (!text.endsWith(u'\n'))
        std::fputc('\n', stream);
    std::fflush(stream);
}

SingleInstance::Request requestFor(CommandLine::Action action) {
    switch (action) {
    case CommandLine::Action::Toggle:
        return SingleInstance::Request::TogglePager;
    case CommandLine::Action::Settings:
        return SingleInstance::Request::OpenSettings;
    case CommandLine::Action::Quit:
        return SingleInstance::Request::Quit;
    default:
        return SingleInstance::Request::OpenPager;
    }
}

} // namespace

int main(int argc, char **argv) {
    AllocatorTuning::keepLittleOfWhatIsFreed();
    QCoreApplication::setApplicationName(QStringLiteral("Hailstand"));
    QCoreApplication::setOrganizationName(QStringLiteral("Hailstand"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HAILSTAND_VERSION));

    // The languages the user reads, as any Linux program finds them (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG); with the C locale, the program speaks English.
    const QStringList languages =
        Translations::wantedLanguages(QProcessEnvironment::systemEnvironment(), QLocale::system());
    Translations translations;
    // Until the display is known to be there, a bare application object carries the texts of
    // the command line's help and of the messages printed before the first window.
    std::optional<QCoreApplication> bare(std::in_place, argc, argv);
    translations.install(languages);

    // The command line is read before anything starts: "--help" and "--version" need neither a
    // display nor the running program.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = CommandLine::parse(arguments);
    switch (command.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        print(stdout, command.message);
        return 0;
    case CommandLine::Action::Error:
        print(stderr, command.message);
        return 2;
    default:
        break;
    }

    // A later start hands its request to the running program without opening a display.
    SingleInstance instance;
    switch (instance.claim(requestFor(command.action))) {
    case SingleInstance::Claim::Forwarded:
        return 0;
    case SingleInstance::Claim::Failed:
        print(stderr, instance.errorString());
        return 1;
    case SingleInstance::Claim::Claimed:
        break;
    }
    if (command.action == CommandLine::Action::Quit) {
        // Nothing ran: there is nothing to end, and this start must not become the program.
        print(stdout, QCoreApplication::translate("main", "Hailstand is not running."));
        return 0;
    }

    // Qt ends the process when it cannot reach the display: look first, and say why.
    const SessionCheck::Result session =
        SessionCheck::check(QProcessEnvironment::systemEnvironment(),
                            {SessionCheck::waylandPluginInstalled(), x11DisplayReachable});
    if (!session.message.isEmpty())
        print(stderr, session.message);
    if (!session.usable)
        return 1;
    if (!session.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", session.platform.toUtf8());

    // The desktop knows the program by its desktop file's name: the Wayland app id, the id the
    // desktop portal asks for, and the icon and grouping of docks and task bars. Set before the
    // first window.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.hailstand.Hailstand"));
    translations.uninstall();
    bare.reset();
    QApplication app(argc, argv);
    translations.install(languages);
    // A tray utility: closing its last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // Every window's icon: the installed one, or the drawn one where the program is not installed.
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("app.hailstand.Hailstand"), StatusMenu::trayIcon()));
    if (!instance.listen())
        print(stderr, QCoreApplication::translate(
                          "main", "Hailstand: later starts cannot reach this one (%1).")
                          .arg(instance.errorString()));

    PlatformBackends backends = createPlatformBackends();
    AppDelegate delegate(
        AppDelegate::Services{std::move(backends.desktop), std::move(backends.hotkey),
                              std::move(backends.loginItem), std::move(backends.addressBook),
                              std::move(backends.network)},
        ProgramFolder::standard());
    QObject::connect(&instance, &SingleInstance::requested, &delegate,
                     [&delegate](SingleInstance::Request request) {
                         switch (request) {
                         case SingleInstance::Request::OpenPager:
                             delegate.openPager();
                             break;
                         case SingleInstance::Request::TogglePager:
                             delegate.togglePager();
                             break;
                         case SingleInstance::Request::OpenSettings:
                             delegate.openSettings();
                             break;
                         case SingleInstance::Request::Quit:
                             // As the quit item: notes still being typed are written first.
                             QCoreApplication::quit();
                             break;
                         }
                     });
    // A termination ends the event loop like the quit item does, so pending notes are written.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, &QCoreApplication::quit);
    delegate.launch();
    // Started by "--toggle" or "--settings": do what was asked once the program runs.
    if (command.action != CommandLine::Action::Start)
        Q_EMIT instance.requested(requestFor(command.action));
    return app.exec();
}
