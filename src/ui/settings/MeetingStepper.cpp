/*
 * Steps of 15 minutes are decided in one place, canStep, which both the arrows' state and the step
 * itself ask.
 */
#include "ui/settings/MeetingStepper.h"

#include "core/config/AppConfig.h"
#include "core/config/Limits.h"

#include <QCoreApplication>
#include <algorithm>

MeetingStepper::MeetingStepper(QWidget *parent)
    : QSpinBox(parent) {
    setRange(int(AppConfig::minStoredMeetingMinutes), int(Limits::maxMeetingMinutes));
    setSingleStep(step);
    setPrefix(QCoreApplication::translate("MeetingStepper", "Meeting length: "));
    setSuffix(QCoreApplication::translate("MeetingStepper", " minutes"));
    setAccessibleName(QCoreApplication::translate("MeetingStepper", "Meeting length"));
    setKeyboardTracking(false); // a typed length is stored once, not at every digit
}

void MeetingStepper::showMinutes(qint64 minutes) {
    // Blocked signals keep showing a value from looking like an edit.
    const QSignalBlocker blocker(this);
    // Bounded in 64 bits first, so that a huge stored number cannot wrap when narrowed to int.
    setValue(int(std::clamp<qint64>(minutes, minimum(), maximum())));
}

bool MeetingStepper::canStep(int steps) const {
    const qint64 target = qint64(value()) + qint64(steps) * singleStep();
    return target >= minimum() && target <= maximum();
}

void MeetingStepper::stepBy(int steps) {
    // The base class would stop at the bound: 10 minutes below the maximum, a step up does nothing
    // here.
    if (canStep(steps))
        QSpinBox::stepBy(steps);
}

QAbstractSpinBox::StepEnabled MeetingStepper::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (canStep(1))
        enabled |= StepUpEnabled;
    if (canStep(-1))
        enabled |= StepDownEnabled;
    return enabled;
}
