#include "PagerFixture.h"
#include "core/config/TextCap.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/settings/GroupsTab.h"
#include "ui/settings/PeopleTab.h"
#include "ui/settings/SettingsWindowController.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

// A stall guard, not a benchmark: each step takes ~15 ms on an idle machine, and laying out the
// whole of such a text took ~0.9 s.
constexpr qint64 kBoundMs = 250;

const QString &megabyteName() {
    static const QString name = QStringLiteral("Maximiliane ") + QString(1024 * 1024, u'W');
    return name;
}
const QString &fiftyMegabyteTitle() {
    static const QString title = QStringLiteral("Head of ") + QString(50 * 1024 * 1024, u'T');
    return title;
}

} // namespace

// Texts of any length in the settings window: each is shown cut to what can be seen, at a cost
// that does not grow with its length, and none is written back shortened unless the user
// shortens it.
class TestLongTexts : public QObject {
    Q_OBJECT

    std::unique_ptr<PagerFixture> f;
    RecordingLoginItem login;
    FakeAddressBook book;
    std::unique_ptr<SettingsWindowController> window;
    QElapsedTimer m_time;

    template <typename T> T *find(const char *name) const {
        T *widget = window->view()->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no widget named %s", name);
        return widget;
    }
    template <typename T> T *inMessageRow(int row, const char *name) const {
        auto *list = find<QListWidget>("actions");
        return list->itemWidget(list->item(row))->findChild<T *>(QString::fromLatin1(name));
    }
    // The time the last step took, everything it posted done and the window painted.
    qint64 step(const char *what) {
        QCoreApplication::processEvents();
        window->view()->repaint();
        const qint64 took = m_time.restart();
        qInfo("%s: %lld ms", what, took);
        return took;
    }

private Q_SLOTS:
    void init() {
        f = std::make_unique<PagerFixture>();
        window = std::make_unique<SettingsWindowController>(f->settings, login, f->desktop, book,
                                                            QString());
    }
    void cleanup() {
        window.reset();
        f.reset();
    }

    // A name of a megabyte and a job title of fifty, in every place the window shows them.
    void theSettingsWindowShowsThemWithoutAStall() {
        AppConfig config = PagerFixture::people(2);
        config.myName = megabyteName();
        config.contacts[0].name = megabyteName();
        config.contacts[0].setField(QStringLiteral("title"), fiftyMegabyteTitle());
        config.contacts[0].external = true;
        config.defaultActions[1].label = megabyteName();
        config.defaultActions[1].text = fiftyMegabyteTitle();
        ContactGroup group;
        group.name = megabyteName();
        group.members = {config.contacts[0].email, config.contacts[1].email};
        config.groups = {group};
        f->edit(config);

        m_time.start();
        window->show(SettingsView::Tab::People);
        QVERIFY(QTest::qWaitForWindowExposed(window->view()));
        QCOMPARE_LT(step("People tab shown"), kBoundMs);

        window->view()->people()->select(0);
        QCOMPARE_LT(step("person selected"), kBoundMs);
        QVERIFY(find<QWidget>("personEditor")->isVisible());
        QCOMPARE(find<QLineEdit>("personName")->text(), TextCap::capped(megabyteName()));
        QCOMPARE(find<QLineEdit>("personTitle")->text(), TextCap::capped(fiftyMegabyteTitle()));

        window->show(SettingsView::Tab::Messages);
        QCOMPARE_LT(step("Messages tab shown"), kBoundMs);
        QCOMPARE(inMessageRow<QLineEdit>(1, "label")->text(), TextCap::capped(megabyteName()));
        QCOMPARE(inMessageRow<QLineEdit>(1, "text")->text(), TextCap::capped(fiftyMegabyteTitle()));

        window->show(SettingsView::Tab::Groups);
        window->view()->groups()->select(0);
        QCOMPARE_LT(step("group and its members shown"), kBoundMs);
        QCOMPARE(find<QLineEdit>("groupName")->text(), TextCap::capped(megabyteName()));

        window->show(SettingsView::Tab::General);
        QCOMPARE_LT(step("General tab shown"), kBoundMs);
        QCOMPARE(find<QLineEdit>("myName")->text(), TextCap::capped(megabyteName()));

        window->show(SettingsView::Tab::People);
        window->view()->people()->select(0);
        step("back to the person");
        find<QToolButton>("removePerson")->click();
        QCOMPARE_LT(step("removed, the undo offered"), kBoundMs);
        QVERIFY(find<QLabel>("undoMessage")->isVisible());
        const QString offer = find<QLabel>("undoMessage")->text();
        QVERIFY2(offer.startsWith(u"Removed Maximiliane W") && offer.size() < 1000,
                 qPrintable(offer.left(100)));
    }

    // A field shows a long text cut, with "…" for the rest. The rest stays while the "…" does,
    // whatever is typed before it; taking the "…" away takes the rest with it, as the user
    // sees. A field not edited is never written back cut.
    void aFieldKeepsTheRestOfALongTextWhileItsEllipsisStays_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys"); // after Home, End or a selection of everything
        QTest::addColumn<int>("where");    // 0: at the start, 1: before the "…", 2: at the end
        QTest::addColumn<QString>("nameAfter");
        const QString &name = megabyteName();
        const qsizetype kept = TextCap::keptLength(name);
        QTest::newRow("typed at the start") << "personName"
                                            << "Dr " << 0 << "Dr " + name;
        // Each keystroke counts from what the field shows, not from the text the last one made.
        QTest::newRow("typed before the ellipsis")
            << "personName"
            << "xy" << 1 << name.left(kept) + "xy" + name.mid(kept);
        QTest::newRow("the ellipsis taken away") << "personName"
                                                 << "\b" << 2 << name.left(kept);
        QTest::newRow("typed over all of it") << "personName"
                                              << "Max" << 3 << "Max";
        QTest::newRow("another field edited") << "personDepartment"
                                              << "Ops" << 0 << name;
    }
    void aFieldKeepsTheRestOfALongTextWhileItsEllipsisStays() {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(int, where);
        QFETCH(QString, nameAfter);
        AppConfig config = PagerFixture::people(1);
        config.contacts[0].name = megabyteName();
        f->edit(config);
        window->show(SettingsView::Tab::People);
        QVERIFY(QTest::qWaitForWindowExposed(window->view()));
        window->view()->people()->select(0);

        auto *edit = window->view()->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->setFocus();
        if (where == 0) {
            edit->home(false);
        } else if (where == 3) {
            edit->selectAll();
        } else {
            edit->end(false);
            if (where == 1)
                edit->cursorBackward(false);
        }
        for (const QChar key : keys) {
            if (key == u'\b')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(edit, QString(key));
        }
        QCOMPARE(f->settings.contact(0).name, nameAfter);
    }
};

QTEST_MAIN(TestLongTexts)
#include "tst_LongTexts.moc"
