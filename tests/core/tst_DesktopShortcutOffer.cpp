#include "core/hotkey/DesktopShortcutOffer.h"
#include "core/hotkey/GlobalHotkey.h"
#include "core/hotkey/Shortcut.h"
#include "core/storage/UserDefaults.h"
#include "platform/fake/FakeHotkeyBackend.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const KeyCombination CtrlOptSpace{49, Shortcut::Control | Shortcut::Option};
const KeyCombination CtrlShiftSpace{49, Shortcut::Control | Shortcut::Shift};
const QString kAdded = QString::fromLatin1(DesktopShortcutOffer::addedKey);
} // namespace

// The shortcut as an entry of the desktop's own keyboard shortcuts only once the user has said
// yes: offered, added, kept in step with the chosen keys, taken back; the yes remembered.
class TestDesktopShortcutOffer : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<FakeHotkeyBackend> m_backend;
    std::unique_ptr<GlobalHotkey> m_hotkey;

private Q_SLOTS:
    void init() {
        m_defaults = std::make_unique<UserDefaults>(m_dir.filePath(QStringLiteral("d.conf")));
        m_defaults->setBool(kAdded, false);
        m_backend = std::make_unique<FakeHotkeyBackend>();
        m_hotkey = std::make_unique<GlobalHotkey>(*m_backend);
    }

    // The program's own grab (X11, a portal) needs no yes, whatever an earlier session on
    // another desktop remembered; an entry of the desktop's waits for one.
    void whetherTheChosenKeysAreRegistered_data() {
        QTest::addColumn<bool>("desktopEntry");
        QTest::addColumn<bool>("saidYes");
        QTest::addColumn<DesktopShortcutOffer::State>("state");
        QTest::addColumn<bool>("registered");
        using S = DesktopShortcutOffer::State;
        QTest::newRow("own grab") << false << false << S::NotNeeded << true;
        QTest::newRow("own grab, yes from elsewhere") << false << true << S::NotNeeded << true;
        QTest::newRow("desktop's entry, not yet") << true << false << S::Offered << false;
        QTest::newRow("desktop's entry, yes") << true << true << S::Added << true;
    }
    void whetherTheChosenKeysAreRegistered() {
        QFETCH(bool, desktopEntry);
        QFETCH(bool, saidYes);
        QFETCH(DesktopShortcutOffer::State, state);
        QFETCH(bool, registered);
        m_backend->setWritesDesktopSettings(desktopEntry);
        m_defaults->setBool(kAdded, saidYes);
        DesktopShortcutOffer offer(*m_hotkey, *m_defaults);
        QCOMPARE(offer.state(), state);
        offer.use(QStringLiteral("Ctrl+Option+Space"));
        QCOMPARE(m_hotkey->isRegistered(), registered);
        QCOMPARE(m_backend->grabRequests().isEmpty(), !registered);
    }

    // Nothing is written before the yes; then the keys chosen meanwhile, every change after,
    // and the yes outlives the run.
    void theYesWritesTheChosenKeysAndIsRemembered() {
        m_backend->setWritesDesktopSettings(true);
        DesktopShortcutOffer first(*m_hotkey, *m_defaults);
        QSignalSpy changed(&first, &DesktopShortcutOffer::stateChanged);
        first.use(QStringLiteral("Ctrl+Option+Space"));
        first.use(QStringLiteral("Ctrl+Shift+Space"));
        QVERIFY(m_backend->grabRequests().isEmpty());

        first.add();
        QCOMPARE(first.state(), DesktopShortcutOffer::State::Added);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_backend->grabbed(), CtrlShiftSpace);
        first.use(QStringLiteral("Ctrl+Option+Space"));
        QCOMPARE(m_backend->grabbed(), CtrlOptSpace);
        QVERIFY(m_defaults->boolValue(kAdded));

        // The next run: the yes stands, and the entry follows the keys from the start.
        FakeHotkeyBackend backend;
        backend.setWritesDesktopSettings(true);
        GlobalHotkey hotkey(backend);
        DesktopShortcutOffer next(hotkey, *m_defaults);
        QCOMPARE(next.state(), DesktopShortcutOffer::State::Added);
        next.use(QStringLiteral("Ctrl+Option+Space"));
        QCOMPARE(backend.grabbed(), CtrlOptSpace);
    }

    // Taken back: the entry goes (even one an earlier run left), the offer stands again, and
    // changing the keys writes nothing.
    void takenBackTheEntryGoesAndNothingIsWritten() {
        m_backend->setWritesDesktopSettings(true);
        m_defaults->setBool(kAdded, true);
        DesktopShortcutOffer offer(*m_hotkey, *m_defaults);
        QSignalSpy changed(&offer, &DesktopShortcutOffer::stateChanged);
        offer.use(QStringLiteral("Ctrl+Option+Space"));
        const int ungrabs = m_backend->ungrabCount();
        offer.remove();
        QCOMPARE(offer.state(), DesktopShortcutOffer::State::Offered);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_backend->ungrabCount(), ungrabs + 1);
        QCOMPARE(m_backend->grabbed(), std::nullopt);
        QVERIFY(!m_hotkey->isRegistered());
        QVERIFY(!m_defaults->boolValue(kAdded));
        const qsizetype requests = m_backend->grabRequests().size();
        offer.use(QStringLiteral("Ctrl+Shift+Space"));
        QCOMPARE(m_backend->grabRequests().size(), requests);
    }

    // Keys another entry holds are said as taken; the yes stands, so that other keys are
    // written when the user picks them.
    void keysTakenAreSaidAndTheYesStands() {
        m_backend->setWritesDesktopSettings(true);
        m_backend->setTaken({CtrlOptSpace});
        DesktopShortcutOffer offer(*m_hotkey, *m_defaults);
        QSignalSpy refused(&offer, &DesktopShortcutOffer::refused);
        offer.use(QStringLiteral("Ctrl+Option+Space"));
        offer.add();
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().at(0).value<HotkeyFailure>(), HotkeyFailure::Taken);
        QCOMPARE(refused.first().at(1).toString(), QStringLiteral("Ctrl+Option+Space"));
        QCOMPARE(offer.state(), DesktopShortcutOffer::State::Added);
        offer.use(QStringLiteral("Ctrl+Shift+Space"));
        QCOMPARE(m_backend->grabbed(), CtrlShiftSpace);
        QCOMPARE(refused.count(), 1);
    }

    // Where no yes is needed, there is nothing to add or take back.
    void withoutAnEntryThereIsNothingToAddOrRemove() {
        DesktopShortcutOffer offer(*m_hotkey, *m_defaults);
        QSignalSpy changed(&offer, &DesktopShortcutOffer::stateChanged);
        offer.use(QStringLiteral("Ctrl+Option+Space"));
        offer.add();
        offer.remove();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_backend->grabbed(), CtrlOptSpace);
        QVERIFY(!m_defaults->boolValue(kAdded));
    }
};

QTEST_GUILESS_MAIN(TestDesktopShortcutOffer)
#include "tst_DesktopShortcutOffer.moc"
