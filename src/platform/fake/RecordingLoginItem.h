#pragma once

#include "core/ports/LoginItem.h"

#include <QList>

// A login item that does what the test says: it may refuse to change, and records the asks.
class RecordingLoginItem final : public LoginItem {
public:
    bool enabled = false;
    bool refuses = false; // the system says no to every change
    QList<bool> asked;

    bool isEnabled() const override { return enabled; }
    bool setEnabled(bool on) override {
        asked.append(on);
        if (!refuses)
            enabled = on;
        return !refuses;
    }
};
