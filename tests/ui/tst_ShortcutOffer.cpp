/*
 * Drives the settings window's General tab with real button clicks and checks the result in a fake
 * hotkey backend, so no real desktop setting is touched. init() builds a fresh chain for each
 * test: backend, hotkey, offer, then window. open() picks the kind of desktop, hands the offer the
 * configured shortcut and shows the tab. The tests then compare what the tab shows with what the
 * backend has grabbed.
 */
#include "PagerFixture.h"
#include "core/hotkey/DesktopShortcutOffer.h"
#include "core/hotkey/GlobalHotkey.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/FakeHotkeyBackend.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/settings/SettingsWindowController.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// Has to equal the hotkey in the fixture's settings, because open() passes that one on and the
// tests compare the grab with this.
const KeyCombination CtrlOptSpace{49, Shortcut::Control | Shortcut::Option};
} // namespace

// The General tab's offer to make the shortcut one of GNOME's own: shown only where the
// shortcut would be an entry of the desktop's, it says what that means, and its button adds the
// entry or takes it back.
class TestShortcutOffer : public QObject {
    Q_OBJECT

    std::unique_ptr<PagerFixture> f;
    // The login item and address book live as long as the test object, so unlike the pointers
    // below they carry over from one test to the next.
    RecordingLoginItem login;
    FakeAddressBook book;
    std::unique_ptr<FakeHotkeyBackend> backend;
    std::unique_ptr<GlobalHotkey> hotkey;
    std::unique_ptr<DesktopShortcutOffer> offer;
    std::unique_ptr<SettingsWindowController> window;

    // Gives null unless a child has both this object name and type T, so the names must match
    // those set in the tab.
    template <typename T> T *find(const char *name) const {
        return window->view()->findChild<T *>(QString::fromLatin1(name));
    }
    void open(bool desktopEntry) {
        // Set before use(), which acts on it: with false the shortcut is grabbed at once, with
        // true nothing is requested until the button is clicked.
        backend->setWritesDesktopSettings(desktopEntry);
        offer->use(f->settings.cfg().hotkey); // as the program does at its start
        window->setShortcutOffer(offer.get());
        window->show(SettingsView::Tab::General);
        QVERIFY(QTest::qWaitForWindowExposed(window->view()));
    }

private Q_SLOTS:
    void init() {
        f = std::make_unique<PagerFixture>();
        f->defaults.setBool(QString::fromLatin1(DesktopShortcutOffer::addedKey), false);
        backend = std::make_unique<FakeHotkeyBackend>();
        hotkey = std::make_unique<GlobalHotkey>(*backend);
        offer = std::make_unique<DesktopShortcutOffer>(*hotkey, f->defaults);
        window = std::make_unique<SettingsWindowController>(f->settings, login, f->desktop, book,
                                                            QString());
    }
    // Takes the chain down in reverse. Left to init(), the next assignment to f would destroy the
    // old fixture while the window built on it still stood.
    void cleanup() {
        window.reset();
        offer.reset();
        hotkey.reset();
        backend.reset();
        f.reset();
    }

    void nothingToOfferWhereTheShortcutIsTheProgramsOwn() {
        open(false);
        // A child of an unshown window is invisible too, so this check relies on open() having
        // shown the window.
        QVERIFY(!find<QPushButton>("shortcutOfferButton")->isVisible());
        QVERIFY(!find<QLabel>("shortcutOffer")->isVisible());
        QCOMPARE(backend->grabbed(), CtrlOptSpace);
    }

    void theTabAddsTheEntryAndTakesItBack() {
        open(true);
        auto *button = find<QPushButton>("shortcutOfferButton");
        auto *text = find<QLabel>("shortcutOffer");
        QVERIFY(button->isVisible());
        QVERIFY(text->isVisible());
        QVERIFY2(text->text().contains(u"the keys do nothing"), qPrintable(text->text()));
        QCOMPARE(button->accessibleName(),
                 QStringLiteral("Add to GNOME\u2019s keyboard shortcuts"));
        QVERIFY(backend->grabRequests().isEmpty()); // nothing written before the click

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(backend->grabbed(), CtrlOptSpace);
        QCOMPARE(button->accessibleName(),
                 QStringLiteral("Remove from GNOME\u2019s keyboard shortcuts"));
        QVERIFY2(text->text().contains(u"named \u201CHailstand\u201D"), qPrintable(text->text()));

        // The same button now undoes the first click: the grab is gone and the stored flag is
        // false.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(backend->grabbed(), std::nullopt);
        QCOMPARE(button->text(), QStringLiteral("Add to GNOME"));
        QVERIFY(!f->defaults.boolValue(QString::fromLatin1(DesktopShortcutOffer::addedKey)));
    }
};

QTEST_MAIN(TestShortcutOffer)
#include "tst_ShortcutOffer.moc"
