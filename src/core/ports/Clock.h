#pragma once

#include <QDateTime>

// Where the current instant comes from; tests pin it.
class Clock {
public:
    virtual ~Clock() = default;
    // Now, in the local time zone of the user.
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
