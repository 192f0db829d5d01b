// A stand-in for the Teams app in the end-to-end tests. Registered as the handler of msteams:
// links, it records the links it is started with and the keys its window receives, one line
// each, in the file FAKE_TEAMS_LOG. FAKE_WINDOW_CLASS changes its window class, so that the
// same program also serves as "some other application" that had the keyboard.
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

void record(const QString &line) {
    QFile log(qEnvironmentVariable("FAKE_TEAMS_LOG"));
    if (log.open(QIODevice::Append | QIODevice::WriteOnly))
        log.write(line.toUtf8() + '\n');
}

QString keyName(const QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
        return QStringLiteral("Return");
    case Qt::Key_Enter:
        return QStringLiteral("Enter");
    case Qt::Key_Escape:
        return QStringLiteral("Escape");
    default:
        return event->text().isEmpty() ? QString::number(event->key()) : event->text();
    }
}

class Window : public QWidget {
public:
    Window() {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QCoreApplication::applicationName()));
        resize(500, 300);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (!event->isAutoRepeat())
            record(QStringLiteral("press ") + keyName(event));
    }
    void keyReleaseEvent(QKeyEvent *event) override {
        if (!event->isAutoRepeat())
            record(QStringLiteral("release ") + keyName(event));
    }
};

} // namespace

int main(int argc, char **argv) {
    // The window class (WM_CLASS) Qt gives the windows is the application name.
    const QString windowClass = qEnvironmentVariable("FAKE_WINDOW_CLASS", "teams-for-linux");
    QApplication::setApplicationName(windowClass);
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    record(
        QStringLiteral("started %1 %2").arg(windowClass).arg(QCoreApplication::applicationPid()));
    for (const QString &link : args)
        record(QStringLiteral("link ") + link);

    Window window;
    window.setWindowTitle(windowClass);
    window.show();
    window.activateWindow();
    QTimer::singleShot(qEnvironmentVariableIntValue("FAKE_LIFETIME_MS") > 0
                           ? qEnvironmentVariableIntValue("FAKE_LIFETIME_MS")
                           : 60000,
                       &app, &QCoreApplication::quit);
    return app.exec();
}
