#include "ui/settings/FocusFrameDelegate.h"

#include <QPainter>

void FocusFrameDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
    QStyledItemDelegate::paint(painter, option, index);
    paintFrame(painter, option);
}

void FocusFrameDelegate::paintFrame(QPainter *painter, const QStyleOptionViewItem &option) {
    if (!(option.state & QStyle::State_HasFocus))
        return;
    // On a selected row the highlight colour is the background: the frame takes the text's.
    const bool selected = option.state & QStyle::State_Selected;
    QPen pen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight));
    pen.setWidth(2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
}
