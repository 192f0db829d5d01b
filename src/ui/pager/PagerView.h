#pragma once

#include "core/pager/Stage.h"
#include "ui/pager/PagerRowDelegate.h"

#include <QWidget>

class ElidedLabel;
class PagerModel;
class PagerRowsModel;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;

// Everything inside the pager panel: header, field, the stage's list, hint line. It draws what
// the pager model publishes and hands clicks back to it; keys reach the model through the panel.
class PagerView : public QWidget {
    Q_OBJECT
public:
    explicit PagerView(PagerModel &model, QWidget *parent = nullptr);

    // Places `widget` just above the hint line (the sponsor strip).
    void addAboveFooter(QWidget *widget);

    // Puts the keyboard into the text field (or the list, on stages without one).
    void focusField();

    // Rounded and slightly translucent where windows are composited; square and opaque where
    // they are not.
    void setRounded(bool rounded);

    // Keys the view answers itself before the pager model sees them: Return, Enter and Space on
    // a focused button of the panel (Tab reaches them), and Return where the pager has no one
    // yet and offers "Add people…". True when the key was taken.
    bool takeKey(const QKeyEvent &event);

Q_SIGNALS:
    // The gear button was clicked.
    void settingsRequested();
    // "Add people…" was clicked.
    void addPeopleRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void stageChanged();
    void queryChanged();
    void rowsChanged();
    void selectionChanged();
    void announceHighlight(int row);
    void fieldEdited(const QString &text);
    void buttonClicked(int row, PagerRowDelegate::Button button);
    void updateListHeight();
    void updateFooter();
    // Where a long list scrolls, it shows whole rows only: the room below a partial row is
    // left to the stretch, so no row is ever cut at the bottom edge.
    void fitWholeRows();
    bool offersAddPeople() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_rounded = true;
    PagerModel &m_model;
    PagerRowsModel *m_rows = nullptr;
    PagerRowDelegate *m_delegate = nullptr;
    QLabel *m_logo = nullptr;
    QToolButton *m_back = nullptr;
    ElidedLabel *m_title = nullptr;
    QToolButton *m_gear = nullptr;
    QLineEdit *m_field = nullptr;
    QListView *m_list = nullptr;
    QLabel *m_composeHint = nullptr;
    QWidget *m_empty = nullptr;
    QLabel *m_emptyText = nullptr;
    QPushButton *m_addPeople = nullptr;
    QLabel *m_footer = nullptr;
};
