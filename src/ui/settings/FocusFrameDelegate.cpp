#include "ui/settings/FocusFrameDelegate.h"

#include "core/config/TextCap.h"
#include "ui/TextElision.h"

#include <QApplication>
#include <QPainter>

void FocusFrameDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The style elides to the room beside the check box; the row's width bounds that room.
    opt.text = TextElision::elideRight(opt.fontMetrics, opt.text, opt.rect.width());
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    paintFrame(painter, option);
}

QSize FocusFrameDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const {
    if (const QVariant given = index.data(Qt::SizeHintRole); given.isValid())
        return given.toSize(); // a row that holds a widget
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text = TextCap::capped(opt.text);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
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
