/*
 * Checks how a list of program arguments turns into one action and a message. Each table row gives
 * the arguments without the program name, the expected action and a piece of text the message must
 * contain; the test puts "hailstand" in front and hands the list to CommandLine::parse(). Errors
 * must also point to the help. The checks run with no application object, so parsing may not
 * depend on one.
 */
#include "app/CommandLine.h"

#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void argumentsGiveTheirAction_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("printed");
        using A = CommandLine::Action;
        QTest::newRow("nothing") << QStringList{} << int(A::Start) << "";
        QTest::newRow("toggle") << QStringList{"--toggle"} << int(A::Toggle) << "";
        QTest::newRow("settings") << QStringList{"--settings"} << int(A::Settings) << "";
        QTest::newRow("help") << QStringList{"--help"} << int(A::Help) << "--toggle";
        QTest::newRow("short help") << QStringList{"-h"} << int(A::Help) << "--settings";
        // Help takes precedence over a request given with it, whereas two requests together are an
        // error.
        QTest::newRow("help wins") << QStringList{"--toggle", "--help"} << int(A::Help) << "Usage";
        QTest::newRow("version") << QStringList{"--version"} << int(A::Version)
                                 << "Hailstand " HAILSTAND_VERSION "\n";
        QTest::newRow("unknown option")
            << QStringList{"--frobnicate"} << int(A::Error) << "frobnicate";
        QTest::newRow("stray argument") << QStringList{"pager"} << int(A::Error) << "pager";
        QTest::newRow("both requests")
            << QStringList{"--toggle", "--settings"} << int(A::Error) << "cannot be combined";
        QTest::newRow("quit") << QStringList{"--quit"} << int(A::Quit) << "";
        QTest::newRow("quit and toggle")
            << QStringList{"--quit", "--toggle"} << int(A::Error) << "cannot be combined";
        // Qt's own options are the application object's: neither refused nor taken as ours.
        QTest::newRow("qt style") << QStringList{"-style", "Fusion"} << int(A::Start) << "";
        // With an equals sign the value is part of the same argument, so the --toggle after it is
        // still read as a request.
        QTest::newRow("qt style with equals")
            << QStringList{"-style=Fusion", "--toggle"} << int(A::Toggle) << "";
        QTest::newRow("qt platform, two dashes")
            << QStringList{"--platform", "offscreen", "--settings"} << int(A::Settings) << "";
        QTest::newRow("qt flag") << QStringList{"-reverse"} << int(A::Start) << "";
        // The word after -platform is its value, so --quit is used up there and the action stays
        // Start.
        QTest::newRow("a value is not an option")
            << QStringList{"-platform", "--quit"} << int(A::Start) << "";
        QTest::newRow("help names the program")
            << QStringList{"--help"} << int(A::Help) << "Usage: hailstand [options]";
    }
    void argumentsGiveTheirAction() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, printed);
        const CommandLine line = CommandLine::parse(QStringList{"hailstand"} + arguments);
        QCOMPARE(int(line.action), action);
        // An empty expected text is contained in any message, so such rows check the action alone.
        QVERIFY2(line.message.contains(printed), qPrintable(line.message));
        QVERIFY2(!line.message.contains("<executable_name>"), qPrintable(line.message));
        if (line.action == CommandLine::Action::Error)
            QVERIFY(line.message.contains("hailstand --help"));
    }
};

// QTEST_MAIN would create an application object first, hence the handwritten main.
int main(int argc, char *argv[]) {
    // As in the program: the command line is read before any application object exists.
    QCoreApplication::setApplicationName("Hailstand");
    TestCommandLine test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_CommandLine.moc"
