/*
 * Drives AlertPresenter with real message boxes and checks what is on screen and what is queued.
 * Each test calls present(), polls current() through the event loop until a box is up, then
 * accepts it and polls again for the next box or for none. The last test reaches the presenter
 * through a whole AppDelegate built on fake services, with its settings in a temporary folder.
 */
#include "app/AppDelegate.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/FakeHotkeyBackend.h"
#include "platform/fake/FakeHttpSession.h"
#include "platform/fake/RecordingDesktop.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/shell/AlertPresenter.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Finds the label by the object name Qt gives it inside QMessageBox. The label exists only once a
// box has informative text, so call this only for alerts presented with a second text.
QString informative(QMessageBox *box) {
    return box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))->text();
}

} // namespace

// Alerts one at a time, in order, on top, with the keyboard, and never as markup.
class TestAlertPresenter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneAtATimeInOrder() {
        AlertPresenter alerts;
        alerts.present("First", "one");
        alerts.present("Second", "two");
        alerts.present("First", "one"); // already waiting: not twice
        QTRY_VERIFY(alerts.current());
        QCOMPARE(alerts.current()->text(), QStringLiteral("First"));
        // waiting() leaves out the box that is up: of three calls, First is shown, Second waits
        // and the repeat is dropped. Had the repeat been queued, this would be 2.
        QCOMPARE(alerts.waiting(), 1);
        QVERIFY(alerts.current()->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!QApplication::activeModalWidget()); // the pager and the tray stay usable
        QTRY_COMPARE(QApplication::activeWindow(), alerts.current());

        QTest::keyClick(alerts.current(), Qt::Key_Return);
        // The null check comes first because current() may be null between one box closing and the
        // next one opening, while this line polls.
        QTRY_VERIFY(alerts.current() && alerts.current()->text() == u"Second");
        QCOMPARE(informative(alerts.current()), QStringLiteral("two"));
        alerts.current()->accept();
        QTRY_VERIFY(!alerts.current());
        QCOMPARE(alerts.waiting(), 0);
    }

    // Over a window it is modal to that window alone, so that window managers hand the keyboard
    // to it whenever that window is activated; the rest of the program stays usable.
    void overAWindowIsThatWindowsAlone() {
        QWidget window;
        window.show();
        AlertPresenter alerts;
        alerts.present("Welcome", "text", &window);
        QTRY_VERIFY(alerts.current());
        QCOMPARE(alerts.current()->windowModality(), Qt::WindowModal);
        QCOMPARE(alerts.current()->parentWidget(), &window);
        QWidget other;
        other.show();
        QVERIFY(other.isEnabled() && !QApplication::activeModalWidget()->isAncestorOf(&other));
        alerts.current()->accept();
        QTRY_VERIFY(!alerts.current());
    }

    void textsFromFilesStayPlainText_data() {
        QTest::addColumn<QString>("text");
        // Both rows hold tags that a label left on Qt's automatic text format would render instead
        // of showing as typed.
        QTest::newRow("link") << "<a href=\"https://evil.example\">Ctrl+Alt+Space</a>";
        QTest::newRow("markup") << "<b>Ann</b> &amp; <img src=x>";
    }
    void textsFromFilesStayPlainText() {
        QFETCH(QString, text);
        AlertPresenter alerts;
        alerts.present(text + " has no work email", text + " is used by another app.");
        QTRY_VERIFY(alerts.current());
        const auto labels = alerts.current()->findChildren<QLabel *>();
        // Counts the labels that carry the text, so that the checks in the loop cannot pass by
        // matching nothing. Two are expected: the main text and the informative text.
        int shown = 0;
        for (const QLabel *label : labels) {
            if (!label->text().contains(text))
                continue;
            ++shown;
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!label->openExternalLinks());
        }
        QCOMPARE(shown, 2);
        QCOMPARE(informative(alerts.current()), text + " is used by another app.");
    }

    // First run with a shortcut that cannot be had: the shortcut alert, then the welcome.
    void firstRunWithAnUnusableShortcut() {
        QTemporaryDir tmp;
        qputenv("XDG_CONFIG_HOME", tmp.filePath("config").toUtf8());
        QFile settings(tmp.filePath("Hailstand/settings.json"));
        QVERIFY(QDir().mkpath(tmp.filePath("Hailstand")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(R"({"MacHotkey": "Ctrl+Option+Space", "SetupComplete": false})");
        // Closing flushes the JSON to disk before the AppDelegate is built on this folder.
        settings.close();

        AppDelegate::Services services;
        services.desktop = std::make_unique<RecordingDesktop>();
        services.loginItem = std::make_unique<RecordingLoginItem>();
        services.addressBook = std::make_unique<FakeAddressBook>();
        services.network = std::make_unique<FakeHttpSession>();
        auto hotkey = std::make_unique<FakeHotkeyBackend>();
        // Taken before the move, which leaves hotkey null; the services own the backend from then
        // on.
        FakeHotkeyBackend *backend = hotkey.get();
        services.hotkey = std::move(hotkey);
        AppDelegate app(std::move(services), ProgramFolder(tmp.filePath("Hailstand")));
        // The shortcut must be taken before launch(), so that the program finds it unavailable as
        // it starts.
        backend->setTaken({*Shortcut::parse(QStringLiteral("Ctrl+Option+Space"))});
        app.launch();

        AlertPresenter &alerts = app.alerts();
        QTRY_VERIFY(alerts.current());
        QCOMPARE(alerts.current()->text(), QStringLiteral("That shortcut is not available"));
        // The welcome is already queued behind the shortcut alert.
        QCOMPARE(alerts.waiting(), 1);
        alerts.current()->accept();
        QTRY_VERIFY(alerts.current() && alerts.current()->text() == u"Welcome to Hailstand");
        // The settings file writes Option where this text is expected to write Alt.
        QVERIFY(informative(alerts.current()).contains(u"Then press Ctrl+Alt+Space from any app"));
        alerts.current()->accept();
        QTRY_VERIFY(!alerts.current());
    }
};

QTEST_MAIN(TestAlertPresenter)
#include "tst_AlertPresenter.moc"
