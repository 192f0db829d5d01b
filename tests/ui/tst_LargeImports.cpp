#include "EventLoopWatch.h"
#include "PagerFixture.h"
#include "PaintWatch.h"
#include "TestFiles.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/settings/ContactsPicker.h"
#include "ui/settings/PeopleTab.h"
#include "ui/settings/SettingsWindowController.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kPeople = 100'000;

// The window answers within this time at every moment of an import: a guard with room for a
// loaded test machine. On an idle one no stall passes ~10 ms; merging into the settings on the
// window's thread took ~120 ms, ticking everyone ~65 ms.
constexpr qint64 kBoundMs = 250;

QByteArray vCards(int count) {
    QByteArray out;
    out.reserve(qsizetype(count) * 120);
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Card" + n + ";Vera;;;\r\nFN:Vera Card" + n +
               "\r\nEMAIL;TYPE=work:vera." + n + "@cards.example\r\nTITLE:Nurse " +
               QByteArray::number(i % 30) + "\r\nEND:VCARD\r\n";
    }
    return out;
}

// An organisation's user list as the Entra admin centre exports it.
QByteArray csvRows(int count) {
    QByteArray out = "\xEF\xBB\xBFuserPrincipalName,displayName,surname,mail,givenName,jobTitle,"
                     "department\r\n";
    out.reserve(qsizetype(count) * 120);
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += "cy." + n + "@rows.example,Cy Row" + n + ",Row" + n + ",cy." + n +
               "@rows.example,Cy,Senior Engineer,Platform " + QByteArray::number(i % 40) + "\r\n";
    }
    return out;
}

QByteArray windowsSettings(int count) {
    QByteArray out = R"({"MyName": "Not taken", "Contacts": [)";
    out.reserve(qsizetype(count) * 140);
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (i > 0)
            out += ',';
        out += R"({"Name": "Win Dows)" + n + R"(", "Email": "win.)" + n +
               R"(@windows.example", "Info": {"title": "Clerk", "department": "Office )" +
               QByteArray::number(i % 20) + R"("}})";
    }
    out += R"(], "Groups": [)";
    for (int g = 0; g < 100; ++g) {
        if (g > 0)
            out += ',';
        out += R"({"Name": "Team )" + QByteArray::number(g) + R"(", "Members": [)";
        for (int m = 0; m < 100; ++m)
            out += (m > 0 ? ",\"win." : "\"win.") + QByteArray::number(g * 100 + m) +
                   "@windows.example\"";
        out += "]}";
    }
    return out + "]}";
}

} // namespace

// Imports of any size, through the People tab as a user makes them, with the settings window
// open: the window's event loop is never held up for long, whether the file is read, its
// candidates are listed and ticked, or they are added to the settings.
class TestLargeImports : public QObject {
    Q_OBJECT

    std::unique_ptr<PagerFixture> f;
    RecordingLoginItem login;
    FakeAddressBook book;
    std::unique_ptr<SettingsWindowController> window;
    QString chosenFile;

    PeopleTab *tab() const { return window->view()->people(); }
    QListView *peopleList() const { return tab()->findChild<QListView *>("peopleList"); }

    // Ticks every candidate of the open sheet and adds them, as the user does.
    void addEveryone(EventLoopWatch &watch, const char *what) {
        ContactsPicker *picker = tab()->picker();
        QVERIFY(picker);
        auto *rows = picker->findChild<QListView *>("pickerList");
        QTRY_VERIFY_WITH_TIMEOUT(rows->isVisible(), 60000);
        qInfo("%s, read and listed: longest stall %lld ms", what, watch.longestMs());
        QCOMPARE(rows->model()->rowCount(), kPeople);
        watch.restart();
        PaintWatch ticks(rows->viewport());
        picker->findChild<QCheckBox *>("pickerSelectAll")->click();
        QTRY_VERIFY(ticks.painted()); // the ticks drawn, as the click asked
        qInfo("%s, all ticked: longest stall %lld ms", what, watch.longestMs());
        QVERIFY(picker->findChild<QPushButton *>("pickerAdd")->isEnabled());
        watch.restart();
        PaintWatch list(peopleList()->viewport());
        picker->findChild<QPushButton *>("pickerAdd")->click();
        const QString added =
            QStringLiteral("Added %1 from %2.").arg(kPeople).arg(QFileInfo(chosenFile).fileName());
        QTRY_COMPARE_WITH_TIMEOUT(tab()->message(), added, 60000);
        QTRY_VERIFY(list.painted()); // and the people drawn again
        qInfo("%s, added: longest stall %lld ms", what, watch.longestMs());
    }

private Q_SLOTS:
    void init() {
        f = std::make_unique<PagerFixture>();
        window = std::make_unique<SettingsWindowController>(f->settings, login, f->desktop, book,
                                                            QString());
        window->show(SettingsView::Tab::People);
        QVERIFY(QTest::qWaitForWindowExposed(window->view()));
        tab()->setFileChooser(
            [this](QWidget *, const PeopleTab::FileRequest &) { return chosenFile; });
    }
    void cleanup() {
        window.reset();
        f.reset();
    }

    // One after the other, so that each later file is merged into the people of the earlier
    // ones: a hundred thousand vCards, a hundred thousand CSV rows, then a Windows settings file
    // of a hundred thousand people and a hundred groups.
    void threeFilesOfAHundredThousandPeopleEach() {
        EventLoopWatch watch;
        chosenFile = f->tmp.filePath("phone.vcf");
        TestFiles::write(chosenFile, vCards(kPeople));
        watch.restart();
        tab()->importVCardFile();
        addEveryone(watch, "vCards");
        QCOMPARE_LT(watch.longestMs(), kBoundMs);
        QCOMPARE(f->settings.cfg().contacts.size(), kPeople);

        chosenFile = f->tmp.filePath("users.csv");
        TestFiles::write(chosenFile, csvRows(kPeople));
        watch.restart();
        tab()->importCsvFile();
        addEveryone(watch, "CSV rows");
        QCOMPARE_LT(watch.longestMs(), kBoundMs);
        QCOMPARE(f->settings.cfg().contacts.size(), 2 * kPeople);

        chosenFile = f->tmp.filePath("settings.json");
        TestFiles::write(chosenFile, windowsSettings(kPeople));
        watch.restart();
        PaintWatch list(peopleList()->viewport());
        tab()->importWindows();
        QTRY_VERIFY_WITH_TIMEOUT(tab()->message().startsWith(u"Imported"), 60000);
        QTRY_VERIFY(list.painted());
        qInfo("Windows file, imported: longest stall %lld ms", watch.longestMs());
        QCOMPARE(tab()->message(), QStringLiteral("Imported 100000 people and 100 groups."));
        QCOMPARE_LT(watch.longestMs(), kBoundMs);
        QCOMPARE(f->settings.cfg().contacts.size(), 3 * kPeople);
        f->settings.flush();
    }
};

QTEST_MAIN(TestLargeImports)
#include "tst_LargeImports.moc"
