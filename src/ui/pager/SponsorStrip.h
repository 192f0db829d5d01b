#pragma once

#include <QAbstractButton>

class Sponsor;

// The one-line band above the pager's hint line that shows the sponsor's current message:
// its picture (28 px high) when it has one, its text on one line and "Sponsored", on a faint
// rounded fill. It takes no room without a message and cannot be clicked without a link; a click
// opens the message shown at that moment.
class SponsorStrip : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int imageHeight = 28;
    static constexpr int spacing = 8;
    static constexpr int paddingX = 12;
    static constexpr int paddingY = 7;
    static constexpr int cornerRadius = 8;

    explicit SponsorStrip(Sponsor &sponsor, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void currentChanged();

    Sponsor &m_sponsor;
};
