/*
 * Drives notes windows over a NotesStore that keeps notes.json in a temporary folder, and compares
 * the editor, the status label, the store and the file on disk. Keystrokes go into a view's
 * editor, the view passes the text to the store, and the store writes the file. The store, the
 * controller and the failure flags are new for each test; the folder and the clock are shared by
 * the whole class. Teardown therefore has to remove the file as well as the objects.
 */
#include "FaultyFiles.h"
#include "PostedEvents.h"
#include "TestFiles.h"
#include "core/notes/NotesStore.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/ManualScheduler.h"
#include "ui/notes/NotesView.h"
#include "ui/notes/NotesWindowController.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestNotesWindow : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // A Monday, 14:05. The stamp expected in newEntry_data is this moment, written there as 2:05
    // PM.
    FixedClock m_clock{QDateTime(QDate(2025, 2, 3), QTime(14, 5))};
    // Tests flip its flags after the store has been built and expect the store to notice, so the
    // store has to work on this object and not on a copy.
    FaultyFiles m_files;
    std::unique_ptr<NotesStore> m_store;
    // Declared after the store it is built on, so that default destruction, too, would take the
    // windows first.
    std::unique_ptr<NotesWindowController> m_windows;

    QString file() const { return m_tmp.path() + QStringLiteral("/Hailstand/notes.json"); }
    static QPlainTextEdit *editor(NotesView *view) {
        return view->findChild<QPlainTextEdit *>(QStringLiteral("notesEditor"));
    }
    // Null when no window exists for the key or the posted events could not be handled. Name and
    // subtitle are the same for every key, so windows can be told apart only by pointer or key.
    NotesView *open(const QString &key) {
        m_windows->show(key, QStringLiteral("Ann Lee"), QStringLiteral("Boss"));
        NotesView *view = m_windows->window(key);
        if (view && !handlePostedEvents()) // the view finishes loading from the event loop
            return nullptr;
        return view;
    }

private Q_SLOTS:
    void init() {
        // The default locale is shared by the whole process; setting it keeps text formatted with
        // it the same on every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // Clears flags left by an earlier test, and does so before the new store can touch a file.
        m_files = FaultyFiles();
        m_store = std::make_unique<NotesStore>(ProgramFolder(m_tmp.path() + "/Hailstand", m_files),
                                               m_clock,
                                               QLocale(QLocale::English, QLocale::UnitedKingdom));
        m_windows = std::make_unique<NotesWindowController>(*m_store);
    }
    void cleanup() {
        // Windows go first: they were built on the store and must not outlive it.
        m_windows.reset();
        m_store.reset();
        // The folder lives as long as the test object, so a file left here would be the next
        // test's starting notes. Where a test wrote none, the failed removal is harmless.
        QFile::remove(file());
    }

    void closesWithEscapeOrControlW_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void closesWithEscapeOrControlW() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        NotesView *view = open("p:ann@x.org");
        // Qt matches window shortcuts only in the active window, so this is waited for, whichever
        // way the view catches the keys.
        QVERIFY(QTest::qWaitForWindowActive(view));
        QTest::keyClicks(editor(view), "kept");
        QTest::keyClick(editor(view), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(m_windows->openCount(), 0);
        // The text was typed right before the closing key, so this fails if closing drops the
        // latest change.
        QCOMPARE(m_store->get("p:ann@x.org"), QStringLiteral("kept"));
    }

    // Follows the window count through 1, 1 again for the same key, 2 for another key, and back to
    // 1 after a close.
    void oneWindowPerKey() {
        NotesView *first = open("p:ann@x.org");
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("Notes · Ann Lee"));
        QCOMPARE(first->findChild<QLabel *>("notesSubtitle")->text(), QStringLiteral("Boss"));
        QCOMPARE(open("p:ann@x.org"), first);
        QCOMPARE(m_windows->openCount(), 1);
        QVERIFY(open("g:team") != first);
        QCOMPARE(m_windows->openCount(), 2);

        editor(first)->setPlainText(QStringLiteral("remember"));
        first->close();
        QTRY_COMPARE(m_windows->openCount(), 1);
        // The pointer from before the close is not used again; the text has to come back by its
        // key.
        NotesView *again = open("p:ann@x.org");
        QVERIFY(again);
        QCOMPARE(again->text(), QStringLiteral("remember"));
    }

    void openingDoesNotWriteButTypingDoes() {
        // The store already exists when the file is written, so the test relies on it not reading
        // the file before a note is asked for.
        TestFiles::write(file(), "{\n    \"p:ann@x.org\": \"kept\"\n}\n");
        const QDateTime before = QFileInfo(file()).lastModified();
        NotesView *view = open("p:ann@x.org");
        QCOMPARE(view->text(), QStringLiteral("kept"));
        QCOMPARE(TestFiles::read(file()), QByteArray("{\n    \"p:ann@x.org\": \"kept\"\n}\n"));
        // A rewrite with the same bytes would pass the comparison above; the modification time
        // gives it away.
        QCOMPARE(QFileInfo(file()).lastModified(), before);

        editor(view)->setFocus();
        QTest::keyClicks(editor(view), "!");
        // No typing pause is set up here, so the keystroke is on disk by the next line. The cursor
        // starts at the front, hence "!kept".
        QCOMPARE(TestFiles::readObject(file())["p:ann@x.org"].toString(), QStringLiteral("!kept"));

        editor(view)->selectAll();
        QTest::keyClick(editor(view), Qt::Key_Backspace);
        // An emptied note loses its key; it is not kept as an empty string.
        QVERIFY(!TestFiles::readObject(file()).contains("p:ann@x.org"));
    }

    void failedSaveIsShownAndTheTextStays() {
        NotesView *view = open("p:ann@x.org");
        auto *status = view->findChild<QLabel *>("notesStatus");
        QCOMPARE(status->text(), QStringLiteral("Saved on this computer"));
        m_files.failWrites = true;
        editor(view)->setFocus();
        QTest::keyClicks(editor(view), "call back");
        QCOMPARE(status->text(),
                 QStringLiteral("Not saved: notes.json cannot be saved: the disk is read-only"));
        QCOMPARE(view->text(), QStringLiteral("call back"));
        QVERIFY(!QFile::exists(file()));

        // The next change tries again.
        m_files.failWrites = false;
        QTest::keyClicks(editor(view), "!");
        QCOMPARE(status->text(), QStringLiteral("Saved on this computer"));
        // The whole text is written, not just the last key, so the words typed while saving failed
        // are recovered.
        QCOMPARE(TestFiles::readObject(file())["p:ann@x.org"].toString(),
                 QStringLiteral("call back!"));
    }

    void unreadableFileIsSaidAtOnce() {
        TestFiles::write(file(), R"({"p:ann@x.org": "kept"})");
        // Set before the window opens, since the file is first read then.
        m_files.failReads = true;
        NotesView *view = open("p:ann@x.org");
        QCOMPARE(view->findChild<QLabel *>("notesStatus")->text(),
                 QStringLiteral("Not saved: notes.json cannot be read: a disk error occurred; it "
                                "was left as it is"));
        QTest::keyClicks(editor(view), "x");
        // Writes are not made to fail here: the store itself must hold back, or a file it could
        // not read would be replaced by the one letter typed.
        QCOMPARE(TestFiles::read(file()), QByteArray(R"({"p:ann@x.org": "kept"})"));
    }

    void closingWritesWhatTheTypingPauseHasNotYet() {
        // Its time moves only when told to, and this test never advances it, so the typing pause
        // never ends by itself.
        ManualScheduler scheduler(&m_clock);
        m_store->saveWhenTypingPauses(scheduler);
        NotesView *view = open("p:ann@x.org");
        editor(view)->setFocus();
        QTest::keyClicks(editor(view), "draft");
        QVERIFY(!QFile::exists(file()));
        view->close();
        // Read straight after close() with no event loop in between: the write has to happen
        // during the close.
        QCOMPARE(TestFiles::readObject(file())["p:ann@x.org"].toString(), QStringLiteral("draft"));
    }

    void newEntry_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString stamp = QStringLiteral("— Mon 3 Feb 2025, 2:05 PM —");
        // An empty note starts with the stamp; a note with text gets one blank line before it.
        // Both end in a line break, so typing goes on below the stamp.
        QTest::newRow("empty note") << "" << stamp + "\n";
        QTest::newRow("note with text") << "Met on Friday"
                                        << "Met on Friday\n\n" + stamp + "\n";
    }
    void newEntry() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Set before opening, so the view loads it as an existing note.
        m_store->set("p:ann@x.org", before);
        NotesView *view = open("p:ann@x.org");
        QTest::mouseClick(view->findChild<QPushButton *>("newEntry"), Qt::LeftButton);
        QCOMPARE(view->text(), after);
        QCOMPARE(m_store->get("p:ann@x.org"), after);
    }

    void copyAll() {
        m_store->set("p:ann@x.org", "line one\nline two");
        NotesView *view = open("p:ann@x.org");
        QTest::mouseClick(view->findChild<QPushButton *>("copyAll"), Qt::LeftButton);
        // A QTextCursor's selected text separates lines with U+2029, so comparing with "\n" would
        // catch a copy taken that way unconverted.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("line one\nline two"));
    }
};

QTEST_MAIN(TestNotesWindow)
#include "tst_NotesWindow.moc"
