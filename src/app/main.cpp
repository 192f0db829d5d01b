#include "AppDelegate.h"
#include "PlatformBackends.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "storage/ProgramFolder.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hailstand"));
    QApplication::setOrganizationName(QStringLiteral("Hailstand"));
    QApplication::setApplicationVersion(QStringLiteral(HAILSTAND_VERSION));
    // A tray utility: closing its last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    SingleInstance instance;
    if (!instance.claim())
        return 0;

    PlatformBackends backends = createPlatformBackends();
    AppDelegate delegate(AppDelegate::Services{std::move(backends.desktop),
                                               std::move(backends.hotkey),
                                               std::move(backends.loginItem)},
                         ProgramFolder::standard());
    QObject::connect(&instance, &SingleInstance::activationRequested, &delegate,
                     &AppDelegate::openPager);
    // A termination ends the event loop like the quit item does, so pending notes are written.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, &QCoreApplication::quit);
    delegate.launch();
    return app.exec();
}
