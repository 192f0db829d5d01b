#include "ui/shell/ShellShortcuts.h"

#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// The tray menu's keys work in the program's windows (a plain window, a dialog, a tool panel
// like the pager), even in a text field, and never become items of a menu.
class TestShellShortcuts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysWorkInEveryKindOfWindow_data() {
        QTest::addColumn<int>("windowType");
        QTest::newRow("window") << int(Qt::Window);
        QTest::newRow("dialog") << int(Qt::Dialog);
        QTest::newRow("tool panel") << int(Qt::Tool | Qt::FramelessWindowHint);
    }
    void keysWorkInEveryKindOfWindow() {
        QFETCH(int, windowType);
        ShellShortcuts shortcuts;
        QSignalSpy settings(&shortcuts, &ShellShortcuts::settingsRequested);
        QSignalSpy quit(&shortcuts, &ShellShortcuts::quitRequested);

        QWidget window(nullptr, Qt::WindowFlags(windowType));
        auto *field = new QLineEdit(&window);
        (new QVBoxLayout(&window))->addWidget(field);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();

        QTest::keyClick(field, Qt::Key_Comma, Qt::ControlModifier);
        QCOMPARE(settings.count(), 1);
        QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.count(), 1);
        QCOMPARE(field->text(), QString()); // taken by the shortcut, not typed
        QTest::keyClick(field, Qt::Key_Q);
        QCOMPARE(field->text(), QStringLiteral("q"));
        QCOMPARE(quit.count(), 1);
    }

    void menusGetNoItems() {
        ShellShortcuts shortcuts;
        QMenu menu;
        menu.addAction("Open pager");
        menu.popup(QPoint(10, 10));
        QTRY_VERIFY(menu.isVisible());
        QCOMPARE(menu.actions().size(), 1);
    }
};

QTEST_MAIN(TestShellShortcuts)
#include "tst_ShellShortcuts.moc"
