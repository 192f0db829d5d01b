#pragma once

#include <QtGlobal>
#include <algorithm>

// The ranges the numbers of the settings file are used within. The file may hold any whole
// number; each is bounded where it is used, so that none can wrap in a timer or overflow a
// date: a paste delay of 2^32 + 1 ms must not become 1 ms.
namespace Limits {

// Longer than any Teams window takes to show a message; Qt timers take at most ~24 days.
inline constexpr qint64 maxPasteDelayMs = 60 * 1000;
// A meeting of at most a day.
inline constexpr qint64 maxMeetingMinutes = 24 * 60;

inline qint64 pasteDelayMs(qint64 ms) {
    return std::clamp<qint64>(ms, 0, maxPasteDelayMs);
}

inline qint64 meetingMinutes(qint64 minutes) {
    return std::clamp<qint64>(minutes, 1, maxMeetingMinutes);
}

} // namespace Limits
