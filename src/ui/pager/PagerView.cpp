/*
 * Builds the pager's widgets and keeps them in step with PagerModel. Typing and clicks go to the
 * model as calls; its signals come back to stageChanged, queryChanged, rowsChanged and
 * selectionChanged, which read the model's present state and update header, field, list and hint
 * line. The list shows the snapshot in PagerRowsModel, so rowsChanged reloads it before rows are
 * counted or measured. The list's height is settled in two steps: updateListHeight sets limits
 * from the number of rows, then fitWholeRows trims what the layout gave. The model is only
 * referred to and must outlive the view.
 */
#include "ui/pager/PagerView.h"

#include "core/pager/PagerModel.h"
#include "ui/ElidedLabel.h"
#include "ui/Glyphs.h"
#include "ui/PagerStyle.h"
#include "ui/pager/Avatar.h"
#include "ui/pager/PagerListAccessible.h"
#include "ui/pager/PagerRowDelegate.h"
#include "ui/pager/PagerRowsModel.h"
#include "ui/pager/PagerTexts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

PagerView::PagerView(PagerModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model) {
    setObjectName(QStringLiteral("pagerView"));
    // The panel gives the view its size: the full 440 × 560 where the screen has room.
    resize(440, 560);
    setAttribute(Qt::WA_TranslucentBackground);

    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, PagerStyle::primaryText());
    pal.setColor(QPalette::Text, PagerStyle::primaryText());
    pal.setColor(QPalette::ButtonText, PagerStyle::primaryText());
    pal.setColor(QPalette::PlaceholderText, PagerStyle::secondaryText());
    pal.setColor(QPalette::Base, QColor(255, 255, 255, 26));
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(10);

    // Header.
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    m_logo = new QLabel;
    m_logo->setPixmap(Glyphs::icon(Glyphs::Symbol::RadioWaves, accentColour(), 18).pixmap(18, 18));
    m_back = new QToolButton;
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setText(QCoreApplication::translate("PagerView", "Back"));
    m_back->setIcon(Glyphs::icon(Glyphs::Symbol::ChevronLeft, PagerStyle::primaryText(), 14));
    m_back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back->setAccessibleName(QCoreApplication::translate("PagerView", "Back"));
    m_back->setAutoRaise(true);
    m_back->setFocusPolicy(Qt::TabFocus);
    m_title = new ElidedLabel;
    m_title->setObjectName(QStringLiteral("headerTitle"));
    m_title->setFont(PagerStyle::headline());
    m_gear = new QToolButton;
    m_gear->setObjectName(QStringLiteral("settingsButton"));
    m_gear->setIcon(Glyphs::icon(Glyphs::Symbol::Gear, PagerStyle::secondaryText(), 16));
    m_gear->setToolTip(QCoreApplication::translate("PagerView", "Settings"));
    m_gear->setAccessibleName(QCoreApplication::translate("PagerView", "Settings"));
    m_gear->setAutoRaise(true);
    // Reached with Tab, never taken by a click: the field keeps the keyboard for typing.
    m_gear->setFocusPolicy(Qt::TabFocus);
    header->addWidget(m_logo);
    header->addWidget(m_back);
    header->addWidget(m_title, 1);
    header->addWidget(m_gear);
    layout->addLayout(header);

    // Field.
    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("pagerField"));
    m_field->setFont(PagerStyle::body());
    m_field->setAccessibleName(QCoreApplication::translate("PagerView", "Pager"));
    // The text colours are set on the field itself, not in its style sheet: there, a text colour
    // would give the placeholder its own at half strength, and the panel's palette is not taken.
    QPalette fieldColours = m_field->palette();
    fieldColours.setColor(QPalette::Text, PagerStyle::primaryText());
    fieldColours.setColor(QPalette::PlaceholderText, PagerStyle::secondaryText());
    m_field->setPalette(fieldColours);
    m_field->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid rgba(255,255,255,60); border-radius: 6px;"
                       " padding: 4px 6px; background: rgba(255,255,255,20); }"));
    layout->addWidget(m_field);

    // Content.
    m_rows = new PagerRowsModel(m_model, this);
    m_delegate = new PagerRowDelegate([this] { return m_model.selected(); }, this);
    PagerListAccessible::install(); // the rows' round buttons, for screen readers
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("pagerList"));
    m_list->setModel(m_rows);
    m_list->setAccessibleName(QCoreApplication::translate("PagerView", "Results"));
    m_list->setItemDelegate(m_delegate);
    // Lets the view measure one row and use that size for all, so the rows of one stage must share
    // a height. updateListHeight and fitWholeRows count on the same thing.
    m_list->setUniformItemSizes(true);
    m_list->setSpacing(1);
    m_list->setFrameShape(QFrame::NoFrame);
    // The highlight is the pager model's selection, not the list's own, so clicks must not build
    // up a second one here.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keeps clicks and Tab from moving the keyboard here; focusField can still do so, as setFocus
    // in code does not depend on this policy.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setMouseTracking(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral(
        "QListView { background: transparent; }"
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(255,255,255,70); border-radius: 4px;"
        " min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    // The list takes the room there is, up to its rows' height; the spacer below takes the rest.
    layout->addWidget(m_list, 1);
    // The list's real height is known only once the layout has placed it; the filter sees that
    // resize and calls fitWholeRows.
    m_list->installEventFilter(this);

    m_composeHint =
        new QLabel(QCoreApplication::translate("PagerView", "Return sends \u00B7 Esc goes back"));
    m_composeHint->setObjectName(QStringLiteral("composeHint"));
    m_composeHint->setFont(PagerStyle::caption());
    m_composeHint->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_composeHint);

    m_empty = new QWidget;
    auto *emptyLayout = new QVBoxLayout(m_empty);
    emptyLayout->setContentsMargins(0, 24, 0, 24);
    emptyLayout->setSpacing(8);
    m_emptyText = new QLabel;
    m_emptyText->setObjectName(QStringLiteral("emptyText"));
    // The text can contain the user's query, and a label left to guess the format could take typed
    // angle brackets for markup.
    m_emptyText->setTextFormat(Qt::PlainText);
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setWordWrap(true);
    m_emptyText->setForegroundRole(QPalette::PlaceholderText);
    m_addPeople = new QPushButton(QCoreApplication::translate("PagerView", "Add people\u2026"));
    m_addPeople->setObjectName(QStringLiteral("addPeople"));
    m_addPeople->setStyleSheet(
        QStringLiteral(
            "QPushButton { background: %1; color: white; border: none; border-radius: 6px;"
            " padding: 5px 14px; }"
            "QPushButton:hover { background: %2; }")
            .arg(PagerStyle::selection().name(), PagerStyle::selection().darker(115).name()));
    m_addPeople->setFocusPolicy(Qt::TabFocus);
    emptyLayout->addWidget(m_emptyText);
    emptyLayout->addWidget(m_addPeople, 0, Qt::AlignHCenter);
    layout->addWidget(m_empty);

    layout->addStretch(0);

    m_footer = new QLabel;
    m_footer->setObjectName(QStringLiteral("footerHint"));
    m_footer->setFont(PagerStyle::caption2());
    m_footer->setForegroundRole(QPalette::PlaceholderText);
    m_footer->setWordWrap(true);
    layout->addWidget(m_footer);

    connect(m_back, &QToolButton::clicked, &m_model, &PagerModel::back);
    connect(m_gear, &QToolButton::clicked, this, &PagerView::settingsRequested);
    connect(m_addPeople, &QPushButton::clicked, this, &PagerView::addPeopleRequested);
    // textEdited comes from the user's editing, not from setText, so text written back from the
    // model does not return to it as a new edit.
    connect(m_field, &QLineEdit::textEdited, this, &PagerView::fieldEdited);
    connect(m_delegate, &PagerRowDelegate::rowClicked, &m_model, &PagerModel::activate);
    connect(m_delegate, &PagerRowDelegate::buttonClicked, this, &PagerView::buttonClicked);

    connect(&m_model, &PagerModel::stageChanged, this, &PagerView::stageChanged);
    connect(&m_model, &PagerModel::queryChanged, this, &PagerView::queryChanged);
    connect(&m_model, &PagerModel::rowsChanged, this, &PagerView::rowsChanged);
    connect(&m_model, &PagerModel::selectedChanged, this, &PagerView::selectionChanged);
    connect(&m_model, &PagerModel::inputChanged, this, [this] {
        // While people are listed the field shows the query, so a change of input must not
        // overwrite it. Equal text is left alone because setText would move the cursor to the end
        // and drop the undo history.
        if (m_model.stage().kind() != Stage::Kind::People && m_field->text() != m_model.input())
            m_field->setText(m_model.input());
    });
    // The connections carry only later changes, so the present state is fetched by hand.
    // rowsChanged comes second: it decides whether the add button shows and then writes the hint
    // line again to match.
    stageChanged();
    rowsChanged();
}

void PagerView::addAboveFooter(QWidget *widget) {
    // The cast holds because the constructor installs a QVBoxLayout. Inserting at the footer's
    // index pushes the footer down, so widgets added one after another stand in the order of the
    // calls.
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->insertWidget(column->indexOf(m_footer), widget);
}

// isVisible is false while the view or a parent of it is hidden, so the field gets the keyboard
// only from a call made once the view is on screen.
void PagerView::focusField() {
    // Where there is nothing to type, the list has the keyboard (and a name a screen reader
    // can say); its keys still reach the pager first.
    if (m_field->isVisible())
        m_field->setFocus(Qt::OtherFocusReason);
    else
        m_list->setFocus(Qt::OtherFocusReason);
}

bool PagerView::offersAddPeople() const {
    return m_empty->isVisibleTo(this) && m_addPeople->isVisibleTo(this);
}

bool PagerView::takeKey(const QKeyEvent &event) {
    const int key = event.key();
    const bool press = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier and counts as plain Enter; with Shift, Ctrl,
    // Alt or Meta held the key is not taken.
    if (event.modifiers() & ~(Qt::KeypadModifier))
        return false;
    // A focused button wins over the add-people shortcut below: with the gear focused, Return
    // opens settings even if nobody is listed. isAncestorOf leaves out buttons outside this view,
    // and Space counts only here, so in the field it is not taken and can be typed.
    auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    if (button && isAncestorOf(button) && (press || key == Qt::Key_Space)) {
        button->animateClick();
        return true;
    }
    if (press && offersAddPeople()) {
        m_addPeople->animateClick();
        return true;
    }
    return false;
}

void PagerView::stageChanged() {
    const Stage stage = m_model.stage();
    const Stage::Kind kind = stage.kind();
    const bool people = kind == Stage::Kind::People;
    m_logo->setVisible(people);
    m_back->setVisible(!people);
    m_title->setText(PagerTexts::headerTitle(stage));
    if (kind != Stage::Kind::Compose) // which shows no list
        m_list->setAccessibleName(PagerTexts::listName(stage));
    m_field->setVisible(kind != Stage::Kind::Actions);
    m_field->setPlaceholderText(PagerTexts::placeholder(kind));
    const QString text = people ? m_model.query() : m_model.input();
    if (m_field->text() != text)
        m_field->setText(text);
    updateFooter();
    m_composeHint->setVisible(kind == Stage::Kind::Compose);
    // Comes last, since it picks field or list by the visibility set above.
    focusField();
}

void PagerView::queryChanged() {
    if (m_model.stage().kind() == Stage::Kind::People && m_field->text() != m_model.query())
        m_field->setText(m_model.query());
}

void PagerView::rowsChanged() {
    m_rows->reload();
    const Stage::Kind kind = m_model.stage().kind();
    const bool emptyPeople = kind == Stage::Kind::People && m_rows->rowCount() == 0;
    m_list->setVisible(kind != Stage::Kind::Compose && !emptyPeople);
    m_empty->setVisible(emptyPeople);
    if (emptyPeople) {
        // An empty list with contacts is a search without a match. Without contacts there is
        // either a load problem or simply nobody yet, and only the latter offers the button.
        const bool anyone = !m_model.cfg().contacts.isEmpty();
        // Nobody because the file could not be read is not "no people yet": adding people
        // now would only fail to save.
        const QString problem = anyone ? QString() : m_model.settingsProblem();
        m_emptyText->setText(PagerTexts::emptyPeople(anyone, problem, m_model.query()));
        m_addPeople->setVisible(!anyone && problem.isEmpty());
    }
    // Must follow the setVisible calls above, as the hint depends on whether the add button shows.
    updateFooter();
    updateListHeight();
    selectionChanged();
}

void PagerView::updateFooter() {
    // The hint line says what the keys do now: with no one to pick, Return adds people.
    const Stage::Kind kind = m_model.stage().kind();
    // Tests the contacts, not the rows: a search that finds no one keeps the stage's normal hint.
    const bool nobody = kind == Stage::Kind::People && m_model.cfg().contacts.isEmpty();
    m_footer->setText(nobody ? PagerTexts::nobodyHint(m_addPeople->isVisibleTo(this))
                             : PagerTexts::footerHint(kind));
}

void PagerView::updateListHeight() {
    const int rowHeight = m_rows->kind() == Stage::Kind::People ? PagerRowDelegate::personRowHeight
                                                                : PagerRowDelegate::choiceRowHeight;
    // Each row is spaced by one pixel on every side. Short lists take their natural height; long
    // ones take all the room the panel has and scroll, so that no row is cut off while space
    // stays empty below.
    const qint64 natural = qint64(m_rows->rowCount()) * (rowHeight + 2);
    // The minimum is one row, or 0 for an empty list. If a row were 40 high, three rows would give
    // 3 * 42 = 126, so the list could be 42 to 126 high. The product is 64-bit and capped before
    // the cast, so a huge row count cannot overflow int.
    m_list->setMinimumHeight(int(qMin<qint64>(natural, rowHeight + 2)));
    m_list->setMaximumHeight(int(qMin<qint64>(natural, QWIDGETSIZE_MAX)));
    m_list->updateGeometry();
}

void PagerView::fitWholeRows() {
    const int pitch = (m_rows->kind() == Stage::Kind::People ? PagerRowDelegate::personRowHeight
                                                             : PagerRowDelegate::choiceRowHeight) +
                      2;
    const qint64 natural = qint64(m_rows->rowCount()) * pitch;
    const int height = m_list->height();
    // Nothing to trim when all rows fit or the height is already whole rows; below one row,
    // trimming would leave 0 and hide the list. The middle test also ends the cycle, since
    // lowering the maximum causes another resize that comes back here. With a pitch of 42, a
    // height of 400 becomes 400 - 22 = 378, nine rows.
    if (natural <= height || height % pitch == 0 || height < pitch)
        return;
    // Asked after the layout has given the list its room: keep only whole rows of it.
    m_list->setMaximumHeight(height - height % pitch);
}

bool PagerView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_list && event->type() == QEvent::Resize)
        fitWholeRows();
    return QWidget::eventFilter(watched, event);
}

void PagerView::selectionChanged() {
    const qint64 selected = m_model.selected();
    // With no rows any selection is out of range: there is nothing to scroll to or announce, but
    // the repaint below still happens, so an old highlight does not stay on screen.
    if (selected >= 0 && selected < m_rows->rowCount()) {
        m_list->scrollTo(m_rows->index(int(selected)), QAbstractItemView::EnsureVisible);
        announceHighlight(int(selected));
    }
    m_list->viewport()->update();
}

void PagerView::announceHighlight(int row) {
    // The highlighted row is the list's current item, and a screen reader hears of each move:
    // the keyboard stays in the field, so the list would not announce it on its own.
    const QModelIndex index = m_rows->index(row);
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(m_list, QAccessible::Focus);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    }
}

void PagerView::fieldEdited(const QString &text) {
    if (m_model.stage().kind() == Stage::Kind::People)
        m_model.setQuery(text);
    else
        m_model.setInput(text);
}

void PagerView::buttonClicked(int row, PagerRowDelegate::Button button) {
    // Asks the snapshot's kind, not the model's, as the row number belongs to the rows on screen.
    if (m_rows->kind() != Stage::Kind::People || row >= m_rows->rowCount())
        return;
    // A copy, since targetAt returns a reference into the snapshot's list; should the call below
    // make the model announce new rows, that list is reloaded while the target is still in use.
    const Target target = m_rows->targetAt(row);
    switch (button) {
    case PagerRowDelegate::Button::Call:
        m_model.call(target);
        break;
    case PagerRowDelegate::Button::Message:
        m_model.showActions(target);
        break;
    case PagerRowDelegate::Button::Notes:
        m_model.openNotes(target);
        break;
    }
}

void PagerView::setRounded(bool rounded) {
    if (rounded == m_rounded)
        return;
    m_rounded = rounded;
    update();
}

void PagerView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    if (!m_rounded) {
        QColor background = PagerStyle::panelBackground();
        background.setAlpha(255);
        p.fillRect(rect(), background);
        p.setPen(QColor(255, 255, 255, 40));
        // drawRect with a one-pixel pen reaches one pixel past the given width and height, so the
        // rectangle is made a pixel smaller to keep the right and bottom lines inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset centres the one-pixel border on whole pixels, so antialiasing does not
    // spread its straight edges over two.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    p.fillPath(path, PagerStyle::panelBackground());
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawPath(path);
}
