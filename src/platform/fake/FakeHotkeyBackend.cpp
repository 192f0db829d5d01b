#include "fake/FakeHotkeyBackend.h"

bool FakeHotkeyBackend::grab(quint32 keyCode, quint32 modifiers) {
    const KeyCombination combination{keyCode, modifiers};
    m_requests.append(combination);
    m_grabbed.reset();
    if (m_taken.contains(combination))
        return false;
    m_grabbed = combination;
    return true;
}

void FakeHotkeyBackend::ungrab() {
    ++m_ungrabs;
    m_grabbed.reset();
}

void FakeHotkeyBackend::press(const KeyCombination &combination) {
    if (m_grabbed == combination)
        Q_EMIT pressed();
}
