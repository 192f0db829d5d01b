#include "ui/settings/TwoLineRowDelegate.h"

#include "ui/TextElision.h"
#include "ui/settings/FocusFrameDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TwoLineRowDelegate::TwoLineRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent) {}

QFont TwoLineRowDelegate::captionFont(QFont font) {
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

void TwoLineRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString title = opt.text;
    // The style lays out the whole of what it is given: only what can show of the row.
    opt.text = TextElision::elideRight(opt.fontMetrics, title, opt.rect.width());
    const QString detail = index.data(DetailRole).toString();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The text goes where the style would have put it across the row: beside the check box, if
    // any. Asked while the item still has its text: some styles (Adwaita) give an item without
    // text no room for it. Up and down it has the whole row: a style sizes its text rect for
    // one line (Adwaita does), and two lines in it would be drawn over each other.
    const QRect across = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const QRect box = QRect(across.left(), opt.rect.top(), across.width(), opt.rect.height())
                          .adjusted(2, 3, -2, -3);
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const bool selected = opt.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const int vertical = detail.isEmpty() ? Qt::AlignVCenter : Qt::AlignTop;
    painter->drawText(box, Qt::AlignLeft | vertical,
                      TextElision::elideRight(opt.fontMetrics, title, box.width()));
    if (!detail.isEmpty()) {
        const QFont caption = captionFont(opt.font);
        painter->setFont(caption);
        painter->setPen(
            opt.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
        painter->drawText(box, Qt::AlignLeft | Qt::AlignBottom,
                          TextElision::elideRight(QFontMetrics(caption), detail, box.width()));
    }
    painter->restore();
    FocusFrameDelegate::paintFrame(painter, opt);
}

QSize TwoLineRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    // Every row is as tall as one with a detail line, so the list can lay out rows uniformly;
    // texts are elided to the row, so no row is wider than the list.
    const QFontMetrics caption(captionFont(option.font));
    return QSize(1, option.fontMetrics.height() + caption.height() + 8);
}

bool TwoLineRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (!(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        return false; // selection and the current row follow the pointer as usual
    case QEvent::MouseButtonDblClick:
        return true; // two clicks are two ticks, never an activation
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
            return false;
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    const bool on = index.data(Qt::CheckStateRole).toInt() == int(Qt::Checked);
    return model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
