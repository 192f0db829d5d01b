/*
 * Draws the current sponsored message as one strip that can be clicked. Sponsor holds the message;
 * its currentChanged signal makes the strip refresh its state and size, while sizeHint, paintEvent
 * and the click handler read current() anew instead of relying on a stored ad. Without a message
 * the strip is hidden.
 */
#include "ui/pager/SponsorStrip.h"

#include "core/sponsor/Sponsor.h"
#include "ui/PagerStyle.h"
#include "ui/TextElision.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

SponsorStrip::SponsorStrip(Sponsor &sponsor, QWidget *parent)
    : QAbstractButton(parent)
    , m_sponsor(sponsor) {
    setObjectName(QStringLiteral("sponsorStrip"));
    setFocusPolicy(Qt::NoFocus); // the pager's keys stay with the pager
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&m_sponsor, &Sponsor::currentChanged, this, &SponsorStrip::currentChanged);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Whatever is shown now, not what was shown when the press began.
        if (const auto &ad = m_sponsor.current())
            m_sponsor.open(*ad);
    });
    currentChanged();
}

void SponsorStrip::currentChanged() {
    const auto &ad = m_sponsor.current();
    setText(ad ? ad->text : QString());
    setAccessibleName(ad ? QCoreApplication::translate(
                               "SponsorStrip", "%1, Sponsored",
                               "what a screen reader says of the strip; %1 is the message")
                               .arg(ad->text)
                         : QString());
    // A message without a link still shows, but takes no clicks.
    setEnabled(ad && ad->link);
    if (isEnabled())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    setVisible(ad.has_value());
    // An image can make the strip taller, so the layout must ask for its size again.
    updateGeometry();
    update();
}

QSize SponsorStrip::sizeHint() const {
    const auto &ad = m_sponsor.current();
    const int textHeight = std::max(QFontMetrics(PagerStyle::callout()).height(),
                                    QFontMetrics(PagerStyle::caption2()).height());
    // The full image height is reserved whatever the image's own size. If the image height were
    // 24, the text 16 and the padding 6, the strip would be 24 + 12 = 36 high, or 28 without an
    // image.
    const int content = ad && !ad->image.isNull() ? std::max(imageHeight, textHeight) : textHeight;
    return QSize(200, content + 2 * paddingY);
}

QSize SponsorStrip::minimumSizeHint() const {
    // No least width of its own: paintEvent shortens the message to the room there is.
    return QSize(0, sizeHint().height());
}

void SponsorStrip::paintEvent(QPaintEvent *) {
    const auto &ad = m_sponsor.current();
    if (!ad)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QColor fill = PagerStyle::primaryText();
    fill.setAlphaF(0.06f);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(background, fill);

    QRect content = rect().adjusted(paddingX, paddingY, -paddingX, -paddingY);
    if (!ad->image.isNull()) {
        // Fits the image into half the width and the image height, keeping its shape. If these are
        // 200 by 24, a 100 by 50 image becomes 48 by 24, while a 1000 by 50 one is held by the
        // width at 200 by 10.
        const QSize size =
            ad->image.size().scaled(content.width() / 2, imageHeight, Qt::KeepAspectRatio);
        const QRect target(content.left(), content.center().y() - size.height() / 2 + 1,
                           size.width(), size.height());
        painter.drawImage(target, ad->image);
        content.setLeft(target.right() + 1 + spacing);
    }

    painter.setFont(PagerStyle::caption2());
    painter.setPen(PagerStyle::secondaryText());
    const QString sponsored = QCoreApplication::translate("SponsorStrip", "Sponsored");
    const int labelWidth = painter.fontMetrics().horizontalAdvance(sponsored);
    painter.drawText(content, Qt::AlignRight | Qt::AlignVCenter, sponsored);
    // The label takes its room first, so a long message gives way to it.
    content.setRight(content.right() - labelWidth - spacing);

    // Feed texts are drawn as they are: never markup, always one line.
    painter.setFont(PagerStyle::callout());
    painter.setPen(PagerStyle::primaryText());
    QString line = ad->text;
    line.replace(u'\n', u' ');
    painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     TextElision::elideRight(painter.fontMetrics(), line, content.width()));
}
