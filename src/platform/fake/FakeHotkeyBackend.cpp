/*
 * Keeps at most one grabbed combination, which press compares with before it reports anything; a
 * configured refusal is checked before the taken list.
 */
#include "platform/fake/FakeHotkeyBackend.h"

HotkeyResult FakeHotkeyBackend::grab(quint32 keyCode, quint32 modifiers) {
    const KeyCombination combination{keyCode, modifiers};
    m_requests.append(combination);
    // A refused grab drops the earlier one too, so nothing stays grabbed after a failure.
    m_grabbed.reset();
    if (m_refusal)
        return HotkeyResult::failed(*m_refusal);
    if (m_taken.contains(combination))
        return HotkeyResult::failed(HotkeyFailure::Taken);
    m_grabbed = combination;
    return HotkeyResult::ok();
}

void FakeHotkeyBackend::ungrab() {
    ++m_ungrabs;
    m_grabbed.reset();
}

void FakeHotkeyBackend::press(const KeyCombination &combination) {
    if (m_grabbed == combination)
        Q_EMIT pressed();
}

void FakeHotkeyBackend::loseGrab(HotkeyFailure reason) {
    m_grabbed.reset();
    Q_EMIT failed(reason);
}
