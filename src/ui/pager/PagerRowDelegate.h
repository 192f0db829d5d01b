#pragma once

#include <QStyledItemDelegate>
#include <functional>

// Draws the pager's rows — person and group rows with avatar, number badge and three round
// buttons; action and time rows with an optional number badge — and tells which part of a row
// was clicked.
class PagerRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Button { Call, Message, Notes };

    static constexpr int personRowHeight = 46;
    static constexpr int choiceRowHeight = 44;

    // `selectedRow` tells which row is highlighted now.
    explicit PagerRowDelegate(std::function<qint64()> selectedRow, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The badge text of a row: "1" … "9", "0" for the first ten rows, none after.
    static QString badge(int row);
    // Where a person row's round button sits; right-to-left rows are mirrored.
    static QRect buttonRect(const QRect &row, Button button,
                            Qt::LayoutDirection direction = Qt::LeftToRight);
    // Where a person row's avatar sits.
    static QRect avatarRect(const QRect &row, Qt::LayoutDirection direction = Qt::LeftToRight);
    // Where a row's number badge sits: on the corner of a person's avatar, or before the text
    // of a numbered choice.
    static QRect badgeRect(const QRect &row, bool person,
                           Qt::LayoutDirection direction = Qt::LeftToRight);
    // Where a row's lines of text go: between avatar and buttons, or after the badge.
    static QRect textRect(const QRect &row, bool person, bool numbered,
                          Qt::LayoutDirection direction = Qt::LeftToRight);
    static QString buttonHelp(Button button);

Q_SIGNALS:
    void rowClicked(int row);
    void buttonClicked(int row, PagerRowDelegate::Button button);

private:
    void paintPerson(QPainter &p, const QStyleOptionViewItem &option, const QModelIndex &index,
                     bool selected) const;
    void paintChoice(QPainter &p, const QStyleOptionViewItem &option, const QModelIndex &index,
                     bool selected) const;

    std::function<qint64()> m_selectedRow;
};
