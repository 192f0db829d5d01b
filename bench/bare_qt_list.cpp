// The floor for a cold start of a Qt Widgets program showing a list: a window with a plain
// QListWidget of the lines of a file (or of standard input), and nothing else. The cold-start
// benchmark times it beside the pager on the same display.
//
//   bare_qt_list [FILE]
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTextStream>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QFile file;
    const QStringList arguments = QApplication::arguments();
    const bool fromFile = arguments.size() > 1 ? (file.setFileName(arguments.at(1)),
                                                  file.open(QIODevice::ReadOnly | QIODevice::Text))
                                               : file.open(stdin, QIODevice::ReadOnly);
    if (!fromFile)
        return 1;
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    QListWidget list;
    list.setWindowTitle(QStringLiteral("bare Qt list"));
    list.addItems(lines);
    list.resize(520, 480);
    list.show();
    return app.exec();
}
