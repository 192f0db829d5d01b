#pragma once

#include "core/config/PagerAction.h"

#include <QList>
#include <QUuid>
#include <QWidget>

class QListWidget;
class SettingsModel;

// The settings' messages tab: the options the pager offers once someone is picked, in order.
// They can be switched on and off, renamed, their message texts edited, dragged into another
// order, deleted, added, and restored to the built-in list.
class MessagesTab : public QWidget {
    Q_OBJECT
public:
    explicit MessagesTab(SettingsModel &model, QWidget *parent = nullptr);

    // What an option of a type without a message text does, in words; other types are named
    // by their own text.
    static QString kindName(const QString &type);
    // What a screen reader calls each row: the option's label, with its place in the list where
    // the label is empty or shared.
    static QStringList rowNames(const QList<PagerAction> &actions);

    void refresh();
    // Moves the rows [first, first + count) before the row `to`, counted before the move.
    void moveRows(int first, int count, int to);
    // Removes the rows at these positions.
    void deleteRows(const QList<int> &rows);

private:
    void deleteSelected();
    // Moves the option at `row` one place up (by -1) or down (by 1), keeping it selected.
    void moveRow(int row, int by);
    // Puts the keyboard in the label of the option just added at the end.
    void editLastRow();
    void rebuildRows();
    // Tells each row whether it is selected now.
    void showSelection();
    void listReordered();
    // Tab goes through the list, then its rows' fields in their order, then the buttons
    // below: the rows are made after the buttons, which would come first otherwise.
    void orderTabs();
    // A row's field that gets the keyboard is scrolled into sight.
    void showFocusedRow(QWidget *focused);

    SettingsModel &m_model;
    QListWidget *m_list = nullptr;
    QList<QWidget *> m_buttons; // below the list, in order
    QList<QUuid> m_shownIds;    // the rows as built, by action id
};
