/*
 * Holds back the registration of a shortcut while the desktop needs the user's yes, which is kept
 * in the user defaults. state() is worked out afresh on each call from the backend's answer and
 * that flag, so there is no second copy to keep in step.
 */
#include "core/hotkey/DesktopShortcutOffer.h"

#include "core/hotkey/GlobalHotkey.h"
#include "core/storage/UserDefaults.h"

DesktopShortcutOffer::DesktopShortcutOffer(GlobalHotkey &hotkey, UserDefaults &defaults,
                                           QObject *parent)
    : QObject(parent)
    , m_hotkey(hotkey)
    , m_defaults(defaults) {}

DesktopShortcutOffer::State DesktopShortcutOffer::state() const {
    if (!m_hotkey.writesDesktopSettings())
        return State::NotNeeded;
    return m_defaults.boolValue(QString::fromLatin1(addedKey)) ? State::Added : State::Offered;
}

void DesktopShortcutOffer::use(const QString &shortcut) {
    m_shortcut = shortcut;
    // While the offer stands the text is only kept, for add() to register later.
    if (state() != State::Offered)
        registerChosen();
}

void DesktopShortcutOffer::add() {
    if (state() != State::Offered)
        return;
    // Stored before the signal, so a listener that asks state() already gets Added.
    m_defaults.setBool(QString::fromLatin1(addedKey), true);
    Q_EMIT stateChanged();
    registerChosen();
}

void DesktopShortcutOffer::remove() {
    if (state() != State::Added)
        return;
    m_hotkey.unregisterShortcut();
    m_defaults.setBool(QString::fromLatin1(addedKey), false);
    Q_EMIT stateChanged();
}

void DesktopShortcutOffer::registerChosen() {
    if (const HotkeyResult result = m_hotkey.registerShortcut(m_shortcut); !result)
        Q_EMIT refused(*result.failure(), m_shortcut);
}
