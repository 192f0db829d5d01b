/*
 * Watches a list's key presses as an event filter and turns Delete or Backspace, and Alt with Up
 * or Down, into calls of the functions it was given.
 */
#include "ui/settings/RowKeys.h"

#include <QAbstractItemView>
#include <QKeyEvent>

RowKeys::RowKeys(QAbstractItemView *list, Remove remove, Move move)
    : QObject(list)
    , m_list(list)
    , m_remove(std::move(remove))
    , m_move(std::move(move)) {
    list->installEventFilter(this);
}

bool RowKeys::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keypad keys carry a modifier of their own, which would fail the exact comparisons below.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) &&
        modifiers == Qt::NoModifier) {
        m_remove();
        return true;
    }
    if (m_move && modifiers == Qt::AltModifier &&
        (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        const int row = m_list->currentIndex().row();
        if (row >= 0)
            m_move(row, key->key() == Qt::Key_Up ? -1 : 1);
        // Consumed even with no current row, so the list doesn't act on the key itself.
        return true;
    }
    return false;
}
