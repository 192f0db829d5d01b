#pragma once

#include <QSpinBox>

// The meeting length: "Meeting length: 30 minutes". It shows the length the settings hold,
// whatever it is; a step moves a quarter of an hour from there, and one that would leave the
// range does nothing rather than land on a bound. A typed length is taken as it is.
class MeetingStepper : public QSpinBox {
    Q_OBJECT
public:
    static constexpr int step = 15;

    explicit MeetingStepper(QWidget *parent = nullptr);

    // Shows a stored length (bounded as the pager uses it) without reporting a change.
    void showMinutes(qint64 minutes);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    bool canStep(int steps) const;
};
