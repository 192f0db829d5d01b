#pragma once

#include "core/ports/Desktop.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QStringList>

class Clock;

// A desktop that answers as the test configures it and records what core asked of it.
class RecordingDesktop final : public Desktop {
public:
    // With a clock, links and Return presses are recorded with the time they happened at.
    explicit RecordingDesktop(const Clock *clock = nullptr)
        : m_clock(clock) {}

    // Answers.
    QSet<QString> handlers{QStringLiteral("msteams"), QStringLiteral("https")};
    QSet<QString> refusedSchemes; // handlers that fail to launch links of these schemes
    QString frontmost;
    bool trusted = true;
    WindowToken active = 0;
    bool compositing = true;

    // Records.
    QStringList opened;        // every link handed over, fully encoded, in order, taken or not
    QList<QDateTime> openedAt; // when each of them was handed over (with a clock)
    QList<QDateTime> returnPresses;
    int trustRequests = 0;
    int beeps = 0;
    QList<WindowToken> activations;

    bool hasHandler(const QString &scheme) const override;
    bool openUrl(const QUrl &url) override;
    QString frontmostAppId() const override { return frontmost; }
    bool keyboardTrusted() const override { return trusted; }
    void requestKeyboardTrust() override { ++trustRequests; }
    void pressReturn() override;
    void beep() override { ++beeps; }
    WindowToken activeWindow() const override { return active; }
    void activate(WindowToken window) override;
    bool composites() const override { return compositing; }

private:
    QDateTime now() const;

    const Clock *m_clock;
};
