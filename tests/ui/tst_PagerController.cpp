/*
 * Runs a PagerController and its panel with key, mouse and focus events over the fixture's model
 * and fake desktop. A test opens the panel, acts on it, and then looks at the model's stage and
 * query, at the controller's signals, or at the windows the desktop was asked to activate. That
 * last list separates the two ways of closing: hiding gives the keyboard back to the earlier
 * window, while losing it or handing it to the settings does not. The controller is built on the
 * fixture, so it is made after it and released before it.
 */
#include "PagerFixture.h"
#include "ui/notes/NotesView.h"
#include "ui/notes/NotesWindowController.h"
#include "ui/pager/KeyPanel.h"
#include "ui/pager/PagerController.h"
#include "ui/pager/PagerView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

class TestPagerController : public QObject {
    Q_OBJECT

    std::unique_ptr<PagerFixture> f;
    // Refers to the fixture's model and desktop, hence declared after the fixture and reset first.
    std::unique_ptr<PagerController> pager;

    QLineEdit *field() const {
        return pager->panel()->findChild<QLineEdit *>(QStringLiteral("pagerField"));
    }
    // A QVERIFY returns only from the function it stands in: when activation fails here, the test
    // is marked as failed but its next lines still run.
    void open() {
        pager->show();
        QVERIFY(QTest::qWaitForWindowActive(pager->panel()));
    }

private Q_SLOTS:
    void init() {
        f = std::make_unique<PagerFixture>();
        // Goes to the store before the pager is shown. A test may save another configuration over
        // it before open() and will find that one in the model afterwards.
        f->store.save(PagerFixture::people(3));
        f->desktop.active = 42; // the window in front before the pager opens
        pager = std::make_unique<PagerController>(f->model, f->desktop);
    }
    void cleanup() {
        pager.reset();
        f.reset();
    }

    // The panel is 440 by 560, centred across the screen, with its top 22 % down. On a screen 640
    // high that top would be 140 and the panel would end at 700, so it moves up to 640 - 560 = 80.
    void placement() {
        // (1280 - 440) / 2 = 420 across, and 22 % of 800 = 176 down.
        QCOMPARE(PagerController::placement(QRect(0, 0, 1280, 800)), QPoint(420, 176));
        // The screen's own origin counts: 1280 + (1920 - 440) / 2 = 2020, and 24 + 232 = 256,
        // where 232 is 22 % of 1056 rounded.
        QCOMPARE(PagerController::placement(QRect(1280, 24, 1920, 1056)), QPoint(2020, 256));
        // Too little room below for the whole panel: moved up; too little at all: made smaller.
        QCOMPARE(PagerController::placement(QRect(0, 0, 1280, 640)), QPoint(420, 80));
        // Only 513 is free, less than 560: the height shrinks to it, the width stays, and the top
        // lands on the screen's own top, 27.
        QCOMPARE(PagerController::panelSize(QRect(0, 27, 960, 513)), QSize(440, 513));
        QCOMPARE(PagerController::placement(QRect(0, 27, 960, 513)), QPoint(260, 27));
    }

    void showResetsAndTakesTheKeyboard() {
        // Left over from an earlier use, as it were: opening has to clear it.
        f->model.setQuery("old");
        open();
        QCOMPARE(f->model.query(), QString());
        QCOMPARE(f->model.cfg().contacts.size(), 3);
        QCOMPARE(pager->panel()->size(), QSize(440, 560));
        QCOMPARE(QApplication::focusWidget(), field());
    }

    // Without a compositor the corners would show black: the panel is square and opaque then,
    // and follows the desktop from one opening to the next.
    void squareAndOpaqueWithoutACompositor() {
        // Renders the view itself instead of reading the screen, so no real compositor is needed:
        // 0 is see-through, 255 opaque.
        const auto cornerAlpha = [this] {
            return pager->view()->grab().toImage().pixelColor(0, 0).alpha();
        };
        // Set before opening, because the panel takes its shape from the desktop when it is shown.
        f->desktop.compositing = false;
        open();
        QVERIFY(!pager->panel()->isRounded());
        // For Qt an empty mask means no mask at all, so the full rectangle shows.
        QVERIFY(pager->panel()->mask().isEmpty());
        QCOMPARE(cornerAlpha(), 255);
        pager->hide();

        f->desktop.compositing = true;
        open();
        QVERIFY(pager->panel()->isRounded());
        QVERIFY(!pager->panel()->mask().contains(QPoint(0, 0)));
        QVERIFY(pager->panel()->mask().contains(pager->panel()->rect().center()));
        QCOMPARE(cornerAlpha(), 0);
    }

    void keyboardGoingNowhereIsTakenBackButAnotherWindowClosesThePager_data() {
        QTest::addColumn<quint64>("activeAfter");
        QTest::addColumn<bool>("staysOpen");
        // A token of 0 stands for no active window; 77 is just a window other than the 42 of init.
        QTest::newRow("no window has it") << quint64(0) << true;
        QTest::newRow("another window has it") << quint64(77) << false;
    }
    void keyboardGoingNowhereIsTakenBackButAnotherWindowClosesThePager() {
        QFETCH(quint64, activeAfter);
        QFETCH(bool, staysOpen);
        open();
        f->desktop.active = activeAfter;
        // Emitted by hand so that no window manager is involved. The active window is set first,
        // since the controller's answer depends on it.
        Q_EMIT pager->panel()->keyboardLost();
        QCOMPARE(pager->isOpen(), staysOpen);
        if (staysOpen) {
            // Not for ever: a window manager that keeps refusing gets the pager closed.
            for (int i = 0; i < 5 && pager->isOpen(); ++i)
                Q_EMIT pager->panel()->keyboardLost();
            // With the loss before the loop, the pager has to be closed by the sixth in a row at
            // the latest.
            QVERIFY(!pager->isOpen());
        }
    }

    void keysOfThePanelReachTheModel() {
        open();
        QTest::keyClicks(field(), "Person");
        QCOMPARE(f->model.query(), QStringLiteral("Person"));
        // Picks the second row of the filtered list; all three people match "Person", so that is
        // Person 2.
        QTest::keyClick(field(), Qt::Key_2);
        QCOMPARE(f->model.stage().kind(), Stage::Kind::Actions);
        QCOMPARE(f->model.stage().target().name(), QStringLiteral("Person 2"));
        QCOMPARE(f->model.query(), QStringLiteral("Person")); // the digit was not typed

        // Sent to whichever widget has the focus, since the field gives it up in the actions
        // stage. The first Escape goes back one stage, the second closes the pager.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(f->model.stage().kind(), Stage::Kind::People);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!pager->isOpen());
    }

    // With no one to pick, everything is reachable by key: Return adds people, Tab reaches
    // "Add people…" and the gear, Return and Space press the button that has the keyboard; the
    // hint line says so instead of offering digits.
    void theEmptyPagerWorksByKey_data() {
        QTest::addColumn<QList<int>>("keys");
        // Names the widget that receives the last key, not the first one.
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("addsPeople");
        QTest::newRow("Return") << QList<int>{Qt::Key_Return} << "pagerField" << true;
        QTest::newRow("Enter") << QList<int>{Qt::Key_Enter} << "pagerField" << true;
        QTest::newRow("Tab, Space")
            << QList<int>{Qt::Key_Tab, Qt::Key_Space} << "addPeople" << true;
        QTest::newRow("Tab, Tab, Return")
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << "settingsButton" << false;
        QTest::newRow("Tab, Tab, Space")
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space} << "settingsButton" << false;
    }
    void theEmptyPagerWorksByKey() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, focused);
        QFETCH(bool, addsPeople);
        // Replaces the three people of init and must come before open(), which shows what is
        // stored.
        f->store.save(AppConfig());
        open();
        auto *footer = pager->panel()->findChild<QLabel *>(QStringLiteral("footerHint"));
        QVERIFY2(footer->text().startsWith(u"Return to add people"), qPrintable(footer->text()));
        QSignalSpy addPeople(pager.get(), &PagerController::addPeopleRequested);
        QSignalSpy settings(pager.get(), &PagerController::settingsRequested);
        for (int i = 0; i < keys.size(); ++i) {
            // Asked anew for each key because Tab moves the focus; sending all keys to the first
            // widget would test nothing but that one.
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (i == keys.size() - 1)
                QCOMPARE(focus->objectName(), focused);
            QTest::keyClick(focus, Qt::Key(keys.at(i)));
        }
        // One request in total, waited for because a button may report its click from the event
        // loop. With the sum fixed at 1, the next comparison settles which of the two signals it
        // was.
        QTRY_COMPARE(addPeople.count() + settings.count(), 1);
        QCOMPARE(addPeople.count(), int(addsPeople));
    }

    // Where there is nothing to type (the actions), the keyboard sits on the named list, and
    // its keys still work.
    void theActionsListHasTheKeyboard() {
        open();
        QTest::keyClick(field(), Qt::Key_1);
        QCOMPARE(f->model.stage().kind(), Stage::Kind::Actions);
        QWidget *focus = QApplication::focusWidget();
        QCOMPARE(focus->objectName(), QStringLiteral("pagerList"));
        QVERIFY(focus->accessibleName().contains(u"Person 1"));
        QTest::keyClick(focus, Qt::Key_Escape);
        QCOMPARE(f->model.stage().kind(), Stage::Kind::People);
    }

    void keysOfOtherWindowsNeverReachTheModel() {
        open();
        NotesWindowController notes(f->notes);
        notes.show("p:p1@example.org", "Person 1", "");
        QPlainTextEdit *editor =
            notes.window("p:p1@example.org")->findChild<QPlainTextEdit *>("notesEditor");
        // Both keys mean something to the pager: 1 would pick Person 1, and Escape goes back or
        // closes. Here the digit has to end up in the note's text.
        QTest::keyClick(editor, Qt::Key_1);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(f->model.stage().kind(), Stage::Kind::People);
        QCOMPARE(editor->toPlainText(), QStringLiteral("1"));
    }

    void hideGivesTheKeyboardBackOnce() {
        open();
        QSignalSpy closed(pager.get(), &PagerController::closed);
        pager->hide();
        QVERIFY(!pager->isOpen());
        // Hiding a closed pager does nothing: no second activation of window 42 and no second
        // closed signal.
        pager->hide();
        QCOMPARE(f->desktop.activations, QList<Desktop::WindowToken>({42}));
        QCOMPARE(closed.size(), 1);
    }

    void losingTheKeyboardHidesWithoutHandingItBack() {
        open();
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!pager->isOpen());
        // The user went to the other window; activating 42 now would pull the keyboard away from
        // it.
        QVERIFY(f->desktop.activations.isEmpty());
    }

    // No title bar: the background moves the panel, and it keeps the keyboard meanwhile.
    void draggedByItsBackground() {
        open();
        QWidget *background = pager->panel()->findChild<QWidget *>("footerHint");
        QVERIFY(background);
        const QPoint from = pager->panel()->pos();
        const QPoint grab = background->rect().center();
        QTest::mousePress(background, Qt::LeftButton, {}, grab);
        // Built by hand to state both that the left button is held, which makes a move a drag, and
        // the global position, which stays meaningful while the panel moves under the pointer. A
        // move is caused by no button, hence NoButton.
        QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(30, 40)),
                         QPointF(background->mapToGlobal(grab + QPoint(30, 40))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(background, &move);
        QTest::mouseRelease(background, Qt::LeftButton, {}, grab + QPoint(30, 40));
        QTRY_COMPARE(pager->panel()->pos(), from + QPoint(30, 40));
        QVERIFY(pager->isOpen());
    }

    // The settings window takes the keyboard: the pager must not give it to the window before.
    void theGearAndAddPeopleHandTheKeyboardOver_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("gear") << "settingsButton";
        QTest::newRow("add people") << "addPeople";
    }
    void theGearAndAddPeopleHandTheKeyboardOver() {
        QFETCH(QString, button);
        // Saved before open(), as the button is there only while the list has nobody in it.
        f->store.save(AppConfig()); // nobody yet: "Add people…" is shown
        QSignalSpy settings(pager.get(), &PagerController::settingsRequested);
        QSignalSpy addPeople(pager.get(), &PagerController::addPeopleRequested);
        open();
        auto *clicked = pager->panel()->findChild<QAbstractButton *>(button);
        QVERIFY(clicked && clicked->isVisible());
        clicked->click();
        QVERIFY(!pager->isOpen());
        QCOMPARE(settings.count() + addPeople.count(), 1);
        QCOMPARE(addPeople.count(), button == u"addPeople" ? 1 : 0);
        // Unlike hide(), which activates window 42, closing on the way to the settings must leave
        // the desktop alone.
        QVERIFY(f->desktop.activations.isEmpty());
    }

    void shortcutTogglesWhileTheMenuAlwaysShows() {
        pager->toggle();
        QVERIFY(pager->isOpen());
        // The pager is already open at this point: show() keeps it so, where toggle() would close
        // it.
        pager->show();
        QVERIFY(pager->isOpen());
        pager->toggle();
        QVERIFY(!pager->isOpen());
    }
};

QTEST_MAIN(TestPagerController)
#include "tst_PagerController.moc"
