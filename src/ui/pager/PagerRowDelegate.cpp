/*
 * Paints the pager's rows and maps mouse positions back to the parts of a row. The static
 * rectangle functions hold the layout, and painting, clicks and tooltips ask the same ones, so
 * what is drawn and what reacts stay in step. Each works out a left-to-right rectangle and mirrors
 * it last, through placed(). Painting takes the highlight from the selectedRow callback and
 * branches on whether the model calls the row a person row. Clicks leave as signals, and nothing
 * about a row is kept here between calls.
 */
#include "ui/pager/PagerRowDelegate.h"

#include "ui/Glyphs.h"
#include "ui/PagerStyle.h"
#include "ui/TextElision.h"
#include "ui/pager/Avatar.h"
#include "ui/pager/PagerRowsModel.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {
constexpr int kPadX = 8;
constexpr int kPadY = 6;
constexpr int kSpacing = 10;
constexpr int kAvatar = 34;
constexpr int kRoundButton = 26;
constexpr int kChoiceBadge = 26;

const PagerRowDelegate::Button kButtons[] = {PagerRowDelegate::Button::Call,
                                             PagerRowDelegate::Button::Message,
                                             PagerRowDelegate::Button::Notes};

Glyphs::Symbol symbolOf(PagerRowDelegate::Button button) {
    switch (button) {
    case PagerRowDelegate::Button::Call:
        return Glyphs::Symbol::Phone;
    case PagerRowDelegate::Button::Message:
        return Glyphs::Symbol::Message;
    case PagerRowDelegate::Button::Notes:
        return Glyphs::Symbol::Note;
    }
    return Glyphs::Symbol::Note;
}

// Right-to-left names and messages, and every text of a mirrored row, read from the right edge
// of their box.
Qt::Alignment side(const QString &shown, Qt::LayoutDirection direction) {
    return shown.isRightToLeft() || direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
}

// A rectangle laid out left to right within `row`, where the row's direction puts it.
QRect placed(Qt::LayoutDirection direction, const QRect &row, const QRect &rect) {
    // For a left-to-right row the rectangle comes back unchanged; otherwise it is mirrored about
    // the row's middle. In a row spanning x 0 to 399, an avatar at 8 to 41 moves to 358 to 391,
    // again 8 px from its edge. Mirroring twice would undo it, so functions that build on another
    // rectangle ask for the unmirrored one.
    return QStyle::visualRect(direction, row, rect);
}

void drawTwoLines(QPainter &p, const QRect &box, const QString &title, const QString &detail,
                  bool selected, Qt::LayoutDirection direction) {
    QFont titleFont = PagerStyle::bodyMedium();
    QFont detailFont = PagerStyle::caption();
    const QFontMetrics tm(titleFont);
    const QFontMetrics dm(detailFont);
    const bool hasDetail = !detail.isEmpty();
    // The two lines are centred as one block with 1 px between them: in a 46 px box, line heights
    // of 18 and 15 make 34 and leave 6 above. Without a detail the title is centred alone.
    const int height = tm.height() + (hasDetail ? 1 + dm.height() : 0);
    int y = box.top() + (box.height() - height) / 2;
    p.setFont(titleFont);
    p.setPen(selected ? QColor(Qt::white) : PagerStyle::primaryText());
    const QString shownTitle = TextElision::elideRight(tm, title, box.width());
    p.drawText(QRect(box.left(), y, box.width(), tm.height()),
               side(shownTitle, direction) | Qt::AlignVCenter, shownTitle);
    if (!hasDetail)
        return;
    y += tm.height() + 1;
    p.setFont(detailFont);
    p.setPen(selected ? QColor(255, 255, 255, int(0.85 * 255)) : PagerStyle::secondaryText());
    const QString shownDetail = TextElision::elideRight(dm, detail, box.width());
    p.drawText(QRect(box.left(), y, box.width(), dm.height()),
               side(shownDetail, direction) | Qt::AlignVCenter, shownDetail);
}

} // namespace

// The callback runs for each painted row, so it must hold a function, and whatever it reads must
// outlive the delegate.
PagerRowDelegate::PagerRowDelegate(std::function<qint64()> selectedRow, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_selectedRow(std::move(selectedRow)) {}

QString PagerRowDelegate::badge(int row) {
    if (row < 0 || row > 9)
        return {};
    return row == 9 ? QStringLiteral("0") : QString::number(row + 1);
}

QRect PagerRowDelegate::buttonRect(const QRect &row, Button button, Qt::LayoutDirection direction) {
    const int fromRight = 2 - int(button); // Notes is rightmost
    // In a row spanning x 0 to 399, Notes covers 366 to 391, and Call, two steps of 36 px further
    // left, 294 to 319. This counts on the enum running Call, Message, Notes from 0.
    // QRect::right() is the last pixel inside, hence the + 1 for the left edge below.
    const int right = row.right() - kPadX - fromRight * (kRoundButton + kSpacing);
    // The + 1 in y evens out the rounded centre: a 46 px row has its centre at 22, so the button
    // starts at 10 and leaves 10 px above and below.
    return placed(direction, row,
                  QRect(right - kRoundButton + 1, row.center().y() - kRoundButton / 2 + 1,
                        kRoundButton, kRoundButton));
}

QString PagerRowDelegate::buttonHelp(Button button) {
    switch (button) {
    case Button::Call:
        return QCoreApplication::translate("PagerRowDelegate", "Call");
    case Button::Message:
        return QCoreApplication::translate("PagerRowDelegate", "Message");
    case Button::Notes:
        return QCoreApplication::translate("PagerRowDelegate", "Notes");
    }
    return {};
}

QRect PagerRowDelegate::avatarRect(const QRect &row, Qt::LayoutDirection direction) {
    // The same rounding as for the buttons: 22 - 17 + 1 leaves 6 px above and below the avatar in
    // a 46 px row.
    return placed(direction, row,
                  QRect(row.left() + kPadX, row.center().y() - kAvatar / 2 + 1, kAvatar, kAvatar));
}

QRect PagerRowDelegate::badgeRect(const QRect &row, bool person, Qt::LayoutDirection direction) {
    if (person) {
        const QRect avatar = avatarRect(row);
        // The 15 px badge reaches 4 px past the avatar's right and bottom edges: an avatar ending
        // at x 41 gives a badge from 31 to 45.
        return placed(direction, row,
                      QRect(avatar.right() + 1 - 15 + 4, avatar.bottom() + 1 - 15 + 4, 15, 15));
    }
    return placed(direction, row,
                  QRect(row.left() + kPadX, row.center().y() - kChoiceBadge / 2 + 1, kChoiceBadge,
                        kChoiceBadge));
}

QRect PagerRowDelegate::textRect(const QRect &row, bool person, bool numbered,
                                 Qt::LayoutDirection direction) {
    // In a row spanning x 0 to 399, a person's text starts at 52 and is 232 px wide, ending 10 px
    // short of Call. A choice starts at 8, or at 44 when a badge stands before it.
    int left = row.left() + kPadX;
    int right = row.right() - kPadX;
    if (person) {
        left = avatarRect(row).right() + 1 + kSpacing;
        right = buttonRect(row, Button::Call).left() - kSpacing;
    } else if (numbered) {
        left += kChoiceBadge + kSpacing;
    }
    return placed(direction, row, QRect(left, row.top(), right - left, row.height()));
}

QSize PagerRowDelegate::sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    const bool person = index.data(PagerRowsModel::IsPersonRowRole).toBool();
    // The list stretches rows to its own width; a narrow hint keeps them from growing past it.
    Q_UNUSED(option);
    return QSize(1, person ? personRowHeight : choiceRowHeight);
}

void PagerRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
    QPainter &p = *painter;
    // The view uses one painter for many rows, so pen, brush, font and hints set below must not
    // leak into the next.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight comes from the callback, not from the selection state in option; a value that
    // matches no row highlights none.
    const bool selected = index.row() == m_selectedRow();
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(PagerStyle::selection());
        p.drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
    if (index.data(PagerRowsModel::IsPersonRowRole).toBool())
        paintPerson(p, option, index, selected);
    else
        paintChoice(p, option, index, selected);
    p.restore();
}

void PagerRowDelegate::paintPerson(QPainter &p, const QStyleOptionViewItem &option,
                                   const QModelIndex &index, bool selected) const {
    const QRect &r = option.rect;
    const Qt::LayoutDirection dir = option.direction;
    Avatar::paint(p, avatarRect(r, dir), index.data(PagerRowsModel::InitialsRole).toString(),
                  Avatar::Colour(index.data(PagerRowsModel::ColourRole).toInt()));
    const QString number = badge(index.row());
    // Drawn after the avatar, because the badge overlaps its corner.
    if (!number.isEmpty()) {
        const QRectF circle = badgeRect(r, true, dir);
        p.setPen(Qt::NoPen);
        p.setBrush(PagerStyle::selection());
        p.drawEllipse(circle);
        QFont font = p.font();
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(circle, Qt::AlignCenter, number);
    }

    drawTwoLines(p, textRect(r, true, false, dir), index.data(PagerRowsModel::TitleRole).toString(),
                 index.data(PagerRowsModel::DetailRole).toString(), selected, dir);

    const QColor ink = selected ? QColor(Qt::white) : PagerStyle::primaryText();
    for (const Button button : kButtons) {
        const QRectF circle = buttonRect(r, button, dir);
        // The disc is a tenth as opaque as the glyph on it; both take the ink colour, so they turn
        // white together on the highlight.
        QColor fill = ink;
        fill.setAlphaF(0.1f);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(circle);
        const qreal glyph = 13;
        // QRectF keeps halves: a 13 px glyph in a 26 px circle starts 6.5 px in, which whole
        // pixels would push off centre.
        Glyphs::paint(
            p, symbolOf(button),
            QRectF(circle.center().x() - glyph / 2, circle.center().y() - glyph / 2, glyph, glyph),
            ink);
    }
}

void PagerRowDelegate::paintChoice(QPainter &p, const QStyleOptionViewItem &option,
                                   const QModelIndex &index, bool selected) const {
    const QRect &r = option.rect;
    const Qt::LayoutDirection dir = option.direction;
    const QString number = badge(index.row());
    // Both must hold: from the eleventh row on there is no number, and the text moves left into
    // the space a badge would take.
    const bool numbered = index.data(PagerRowsModel::NumberedRole).toBool() && !number.isEmpty();
    if (numbered) {
        const QRectF circle = badgeRect(r, false, dir);
        QColor fill;
        // Danger wins over the highlight, so a highlighted dangerous row keeps its red badge.
        if (index.data(PagerRowsModel::DangerRole).toBool())
            fill = PagerStyle::dangerRed();
        else if (selected)
            fill = QColor(0, 0, 0, int(0.25 * 255)); // darker than the highlight: white reads
        else
            fill = QColor(142, 142, 147, int(0.5 * 255));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(circle);
        QFont font = p.font();
        font.setPixelSize(12);
        font.setWeight(QFont::DemiBold);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(circle, Qt::AlignCenter, number);
    }
    drawTwoLines(p, textRect(r, false, numbered, dir),
                 index.data(PagerRowsModel::TitleRole).toString(),
                 index.data(PagerRowsModel::DetailRole).toString(), selected, dir);
}

bool PagerRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // Clicks count on release; another mouse button, or a release outside the row, is reported as
    // unhandled.
    if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
        return false;
    if (index.data(PagerRowsModel::IsPersonRowRole).toBool()) {
        // Buttons are tried first and return at once, so a click on one does not also count as a
        // row click. The gaps between them belong to the row.
        for (const Button button : kButtons) {
            if (buttonRect(option.rect, button, option.direction)
                    .contains(mouse->position().toPoint())) {
                Q_EMIT buttonClicked(index.row(), button);
                return true;
            }
        }
    }
    Q_EMIT rowClicked(index.row());
    return true;
}

bool PagerRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                 const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (event->type() == QEvent::ToolTip && index.data(PagerRowsModel::IsPersonRowRole).toBool()) {
        for (const Button button : kButtons) {
            if (buttonRect(option.rect, button, option.direction).contains(event->pos())) {
                QToolTip::showText(event->globalPos(), buttonHelp(button), view);
                return true;
            }
        }
    }
    // Reached off the buttons and on rows without them, where a tip left over from a button has to
    // go. Returning true tells the view that the request is dealt with.
    QToolTip::hideText();
    return true;
}
