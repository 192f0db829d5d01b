/*
 * Appends calls to the public record lists and answers from the configured sets; activate also
 * changes which window counts as active.
 */
#include "platform/fake/RecordingDesktop.h"

#include "core/ports/Clock.h"

bool RecordingDesktop::hasHandler(const QString &scheme) const {
    return handlers.contains(scheme);
}

bool RecordingDesktop::openUrl(const QUrl &url) {
    opened.append(url.toString(QUrl::FullyEncoded));
    openedAt.append(now());
    return handlers.contains(url.scheme()) && !refusedSchemes.contains(url.scheme());
}

void RecordingDesktop::pressReturn() {
    returnPresses.append(now());
}

void RecordingDesktop::activate(WindowToken window) {
    activations.append(window);
    active = window;
}

QDateTime RecordingDesktop::now() const {
    // Without a clock the entries are null times, so openedAt still matches opened index by index.
    return m_clock ? m_clock->now() : QDateTime();
}
