#pragma once

#include <QStyledItemDelegate>

// A list row drawn as the style draws it, with a frame round the row that has the keyboard
// while the list has it. Not every style marks that row, and without a mark a keyboard user
// cannot tell the list from the buttons under it. The style is given only as much of the row's
// text as can show: it lays out the whole of what it is given.
class FocusFrameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The frame, for delegates that draw their rows themselves.
    static void paintFrame(QPainter *painter, const QStyleOptionViewItem &option);
};
