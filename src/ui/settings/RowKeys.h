#pragma once

#include <QObject>
#include <functional>

class QAbstractItemView;

// The keys of an editable settings list: Delete (or Backspace) removes what is selected, and —
// where rows have an order — Alt+Up and Alt+Down move the current row one place, as a drag
// would. The tab that owns the list says what each does.
class RowKeys : public QObject {
    Q_OBJECT
public:
    using Remove = std::function<void()>;
    // Moves the row `row` by `by` places (-1 or 1).
    using Move = std::function<void(int row, int by)>;

    RowKeys(QAbstractItemView *list, Remove remove, Move move = {});

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractItemView *m_list;
    Remove m_remove;
    Move m_move;
};
