#pragma once

#include <QStyledItemDelegate>

// A list row of two lines: the item's text, and under it in smaller, quieter type the text of
// `DetailRole` when there is one. A tick box, where the item has one, is drawn by the style.
class TwoLineRowDelegate final : public QStyledItemDelegate {
public:
    static constexpr int DetailRole = Qt::UserRole + 40;

    explicit TwoLineRowDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A row with a tick box is ticked by a click anywhere on it, as a labelled check box is.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    static QFont captionFont(QFont font);
};
