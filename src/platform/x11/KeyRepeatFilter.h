#pragma once

#include <QtGlobal>

// Tells the user's press of a held key from the presses auto-repeat adds. Servers report repeats
// either as further presses without releases (detectable auto-repeat) or as release/press pairs
// sharing one time stamp; both are caught.
class KeyRepeatFilter {
public:
    // True for a press the user made, false for a repeat.
    bool press(quint32 time) {
        const bool repeat = m_held || (m_released && time == m_releaseTime);
        m_held = true;
        return !repeat;
    }
    void release(quint32 time) {
        m_held = false;
        m_released = true;
        m_releaseTime = time;
    }
    void reset() { *this = KeyRepeatFilter(); }

private:
    bool m_held = false;
    bool m_released = false;
    quint32 m_releaseTime = 0;
};
