/*
 * Shows the configured options as a list of editable rows and turns each edit into a call on the
 * settings model. The model's cfgChanged signal leads back to refresh, which fills the rows from
 * the configuration. Rows are built again only when the ids or their order differ from m_shownIds;
 * otherwise the same widgets are updated in place, so a field being typed in survives its own
 * edit. A drag is the exception in direction: the list changes first, and listReordered then
 * passes the new order to the model.
 */
#include "ui/settings/MessagesTab.h"

#include "core/config/TextCap.h"
#include "core/settings/ActionEdits.h"
#include "core/settings/SettingsModel.h"
#include "ui/LongTextField.h"
#include "ui/settings/FocusFrameDelegate.h"
#include "ui/settings/MessagesListAccessible.h"
#include "ui/settings/RowKeys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Each item carries its option's id, so that the order can be read back from the list after a
// drag.
constexpr int kIdRole = Qt::UserRole + 1;

// For example, a 10 point font becomes 8.5 points.
QFont captionFont(QFont font) {
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

// One option of the list: its switch, its label, and its message text or what it does.
class ActionRow final : public QWidget {
public:
    ActionRow(SettingsModel &model, QUuid id)
        : m_model(model)
        , m_id(id) {
        // The accessibility factory recognises rows by this name, so the two must stay the same.
        // The names of the fields below are likewise looked up by orderTabs and editLastRow.
        setObjectName(QStringLiteral("actionRow"));
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        m_enabled = new QCheckBox;
        m_enabled->setObjectName(QStringLiteral("enabled"));
        layout->addWidget(m_enabled, 0, Qt::AlignTop);
        auto *column = new QVBoxLayout;
        column->setSpacing(4);
        m_label = new LongTextField;
        m_label->setObjectName(QStringLiteral("label"));
        m_label->setPlaceholderText(QCoreApplication::translate("MessagesTab", "Label"));
        column->addWidget(m_label);
        m_text = new LongTextField;
        m_text->setObjectName(QStringLiteral("text"));
        m_text->setPlaceholderText(QCoreApplication::translate("MessagesTab", "Message text"));
        m_text->setFont(captionFont(m_text->font()));
        column->addWidget(m_text);
        m_kind = new QLabel;
        m_kind->setObjectName(QStringLiteral("kind"));
        m_kind->setFont(captionFont(m_kind->font()));
        m_kind->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(m_kind);
        layout->addLayout(column, 1);

        // The signals clicked and textEdited come from the user's actions, not from setChecked or
        // setText, so filling a row does not count as an edit.
        connect(m_enabled, &QCheckBox::clicked, this,
                [this](bool on) { m_model.setActionEnabled(m_id, on); });
        // Each field writes what it stands for, the rest of a long text included.
        connect(m_label, &QLineEdit::textEdited, this,
                [this] { m_model.setActionLabel(m_id, m_label->value()); });
        connect(m_text, &QLineEdit::textEdited, this,
                [this] { m_model.setActionText(m_id, m_text->value()); });
        // Leaving a field ends its step of the history: typing there again is a new one.
        connect(m_label, &QLineEdit::editingFinished, this, [this] { m_model.sealStep(); });
        connect(m_text, &QLineEdit::editingFinished, this, [this] { m_model.sealStep(); });
    }

    // A screen reader reads the row by this name, and each field with it, so that a field
    // says which option it belongs to.
    void name(const QString &whole) {
        // Compared after capping, as that is the form stored. Refresh names every row at each
        // change, and an unchanged name ends here without touching the fields. For a row called
        // Lunch the check box becomes "Offer Lunch" and the label field "Label of Lunch".
        const QString row = TextCap::capped(whole);
        if (accessibleName() == row)
            return;
        setAccessibleName(row);
        m_enabled->setAccessibleName(
            QCoreApplication::translate("MessagesTab", "Offer %1",
                                        "check box of an option; %1 is the option's name")
                .arg(row));
        m_label->setAccessibleName(
            QCoreApplication::translate("MessagesTab", "Label of %1").arg(row));
        m_text->setAccessibleName(
            QCoreApplication::translate("MessagesTab", "Message text of %1").arg(row));
    }

    // On a selected row the selection is behind the row's texts; the fields keep their own
    // background.
    void setSelected(bool selected) {
        m_kind->setForegroundRole(selected ? QPalette::HighlightedText : QPalette::PlaceholderText);
    }

    void show(const PagerAction &action) {
        // The fields stay silent while they are filled; otherwise showing the configuration could
        // write it back to the model and start another refresh.
        const QSignalBlocker b1(m_enabled), b2(m_label), b3(m_text);
        m_enabled->setChecked(action.isEnabled());
        m_label->setValue(action.label);
        const bool editable = ActionEdits::hasMessageText(action.type);
        // An absent text shows as an empty field. For a type without message text the field is
        // hidden and keeps its old content.
        if (editable)
            m_text->setValue(action.text.value_or(QString()));
        // Exactly one of the two is visible under the label: the message field or the description
        // of what the option does.
        m_text->setHidden(!editable);
        m_kind->setHidden(editable);
        m_kind->setText(MessagesTab::kindName(action.type));
    }

private:
    SettingsModel &m_model;
    // Edits are addressed by id rather than by position, so they reach the right option wherever
    // it stands in the list.
    QUuid m_id;
    QCheckBox *m_enabled = nullptr;
    LongTextField *m_label = nullptr;
    LongTextField *m_text = nullptr;
    QLabel *m_kind = nullptr;
};

} // namespace

MessagesTab::MessagesTab(SettingsModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model) {
    // The rows' fields, for screen readers; before the list exists, whose interface is kept
    // once made.
    MessagesListAccessible::install();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    auto *caption = new QLabel(QCoreApplication::translate(
        "MessagesTab",
        "These options appear when you pick someone, in this order. {firstName}, {name}, {me} "
        "and {time} are filled in for you."));
    caption->setWordWrap(true);
    caption->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(caption);

    m_list = new QListWidget;
    // The accessibility factory looks for this name as well; under another one the list would get
    // Qt's own interface.
    m_list->setObjectName(QStringLiteral("actions"));
    m_list->setAccessibleName(
        QCoreApplication::translate("MessagesTab", "Messages offered after a pick"));
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    // Several rows can be selected at once, which is why deleteSelected works on a set of rows.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    // With the ActionsContextMenu policy, the actions added to the list make up its context menu.
    auto *remove = new QAction(QCoreApplication::translate("MessagesTab", "Delete"), m_list);
    m_list->addAction(remove);
    m_list->setItemDelegate(new FocusFrameDelegate(m_list));
    new RowKeys(
        m_list, [this] { deleteSelected(); }, [this](int row, int by) { moveRow(row, by); });
    layout->addWidget(m_list, 1);

    auto *buttons = new QHBoxLayout;
    auto *addMessage = new QPushButton(QCoreApplication::translate("MessagesTab", "Add message"));
    addMessage->setObjectName(QStringLiteral("addMessage"));
    auto *addUrgent =
        new QPushButton(QCoreApplication::translate("MessagesTab", "Add urgent message"));
    addUrgent->setObjectName(QStringLiteral("addUrgent"));
    auto *restore = new QPushButton(QCoreApplication::translate("MessagesTab", "Restore defaults"));
    restore->setObjectName(QStringLiteral("restoreDefaults"));
    buttons->addWidget(addMessage);
    buttons->addWidget(addUrgent);
    buttons->addStretch();
    buttons->addWidget(restore);
    layout->addLayout(buttons);
    // The order here is the order in which orderTabs lets Tab reach them.
    m_buttons = {addMessage, addUrgent, restore};

    // Focus given to the tab as a whole goes to the list.
    setFocusProxy(m_list);

    connect(remove, &QAction::triggered, this, &MessagesTab::deleteSelected);
    connect(addMessage, &QPushButton::clicked, this, [this] {
        // The order matters: editLastRow looks for the new option in the last row, so the model
        // must have changed and the rows been refreshed before it runs.
        m_model.addMessage();
        editLastRow();
    });
    connect(addUrgent, &QPushButton::clicked, this, [this] {
        m_model.addUrgentMessage();
        editLastRow();
    });
    connect(restore, &QPushButton::clicked, this, [this] { m_model.restoreDefaultActions(); });
    // A drop moves the list's own rows first; the options follow once it has finished.
    connect(m_list->model(), &QAbstractItemModel::rowsMoved, this,
            [this] { QTimer::singleShot(0, this, &MessagesTab::listReordered); });
    // The rows are widgets lying over their items, so they have to be told when the selection
    // changes.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MessagesTab::showSelection);
    connect(&m_model, &SettingsModel::cfgChanged, this, &MessagesTab::refresh);
    // This signal covers the whole application; showFocusedRow sorts out the widgets that are not
    // in this list.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { showFocusedRow(now); });
    refresh();
}

void MessagesTab::showSelection() {
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        // The cast relies on rebuildRows having given every item an ActionRow.
        static_cast<ActionRow *>(m_list->itemWidget(item))->setSelected(item->isSelected());
    }
}

QString MessagesTab::kindName(const QString &type) {
    // Filled at each call, so the words follow the translation in force at that moment.
    const QHash<QString, QString> names{
        {QStringLiteral("call"), QCoreApplication::translate("MessagesTab", "Teams call")},
        {QStringLiteral("video"), QCoreApplication::translate("MessagesTab", "Teams video call")},
        {QStringLiteral("chat"), QCoreApplication::translate("MessagesTab", "Opens the chat")},
        {QStringLiteral("custom"),
         QCoreApplication::translate("MessagesTab", "You type the message")},
        {QStringLiteral("meeting"),
         QCoreApplication::translate("MessagesTab", "Teams meeting invite")},
        {QStringLiteral("task"),
         QCoreApplication::translate("MessagesTab", "Task with a due date, sent in Teams")},
    };
    return names.value(type, type);
}

void MessagesTab::refresh() {
    const QList<PagerAction> &actions = m_model.cfg().defaultActions;
    QList<QUuid> ids;
    ids.reserve(actions.size());
    for (const PagerAction &action : actions)
        ids.append(action.id);
    // The comparison covers order as well as membership, so a moved option also causes a rebuild.
    // After it, row n of the list stands for actions[n], which the loop below relies on.
    if (ids != m_shownIds)
        rebuildRows();
    const QStringList names = rowNames(actions);
    for (int row = 0; row < m_list->count(); ++row) {
        auto *widget = static_cast<ActionRow *>(m_list->itemWidget(m_list->item(row)));
        widget->show(actions[row]);
        widget->name(names[row]);
    }
}

QStringList MessagesTab::rowNames(const QList<PagerAction> &actions) {
    // Labels are counted first, because the first of two equal labels must already be known as
    // shared. The labels "Hi", " Hi" and "" become "Hi (option 1)", "Hi (option 2)" and "Option
    // 3".
    QHash<QString, int> uses;
    for (const PagerAction &action : actions)
        ++uses[action.label.trimmed()];
    QStringList names;
    for (int row = 0; row < actions.size(); ++row) {
        const QString label = actions[row].label.trimmed();
        const QString place = QString::number(row + 1);
        if (label.isEmpty())
            names << QCoreApplication::translate("MessagesTab", "Option %1").arg(place);
        else if (uses.value(label) > 1)
            names << QCoreApplication::translate("MessagesTab", "%1 (option %2)").arg(label, place);
        else
            names << label;
    }
    return names;
}

void MessagesTab::rebuildRows() {
    const QList<PagerAction> &actions = m_model.cfg().defaultActions;
    const QSignalBlocker blocker(m_list->model());
    m_list->clear();
    m_shownIds.clear();
    for (const PagerAction &action : actions) {
        auto *item = new QListWidgetItem(m_list);
        item->setData(kIdRole, action.id);
        // Without the drop flag on an item, a drop lands between rows and not on top of one.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        auto *row = new ActionRow(m_model, action.id);
        row->show(action); // its height depends on what it shows
        // The list takes an item's height from its size hint, not from the widget placed on it.
        item->setSizeHint(row->sizeHint());
        m_list->setItemWidget(item, row);
        // Recorded in step with the rows, so that the next refresh can tell whether they still
        // match.
        m_shownIds.append(action.id);
    }
    orderTabs();
    showSelection();
}

void MessagesTab::orderTabs() {
    // Each call to setTabOrder links one pair, so the chain is built by carrying the last widget
    // along: list, first row's switch, label and text, second row's switch, and so on to the last
    // button. A hidden message field stays in the chain, and Tab passes over it.
    QWidget *previous = m_list;
    for (int row = 0; row < m_list->count(); ++row) {
        QWidget *widget = m_list->itemWidget(m_list->item(row));
        for (const char *field : {"enabled", "label", "text"}) {
            QWidget *next = widget->findChild<QWidget *>(QString::fromLatin1(field));
            setTabOrder(previous, next);
            previous = next;
        }
    }
    for (QWidget *button : std::as_const(m_buttons)) {
        setTabOrder(previous, button);
        previous = button;
    }
}

void MessagesTab::showFocusedRow(QWidget *focused) {
    // Focus is null when no widget in the application has it. The list itself is not inside its
    // viewport, so focus on the list does not scroll anything here.
    if (!focused || !m_list->viewport()->isAncestorOf(focused))
        return;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->itemWidget(m_list->item(row))->isAncestorOf(focused)) {
            m_list->scrollToItem(m_list->item(row));
            return;
        }
    }
}

void MessagesTab::moveRows(int first, int count, int to) {
    m_model.moveActions(first, count, to);
}

void MessagesTab::deleteRows(const QList<int> &rows) {
    // All positions go over in one call; removing them one by one would shift the ones that
    // follow.
    m_model.removeActions(QList<qint64>(rows.cbegin(), rows.cend()));
}

void MessagesTab::deleteSelected() {
    QList<int> rows;
    for (const QModelIndex &index : m_list->selectionModel()->selectedRows())
        rows.append(index.row());
    if (rows.isEmpty())
        return;
    // Selected rows come in no promised order, hence the search for the smallest. It is taken
    // before the deletion and bounded afterwards: with rows 3 and 4 of five deleted, three remain
    // and the keyboard goes to row min(3, 2) = 2.
    const int first = *std::min_element(rows.cbegin(), rows.cend());
    deleteRows(rows);
    // The keyboard stays where the first of them was, without picking the row now there.
    if (m_list->count() > 0)
        m_list->setCurrentRow(std::min(first, m_list->count() - 1), QItemSelectionModel::NoUpdate);
}

void MessagesTab::moveRow(int row, int by) {
    const auto moved = m_model.moveAction(row, by);
    // A move changes the order of the ids, so the rows are built again and the selection has to be
    // set anew at the returned position. Without a result, the selection is left alone.
    if (moved)
        m_list->setCurrentRow(int(*moved), QItemSelectionModel::ClearAndSelect);
}

void MessagesTab::editLastRow() {
    // Typing goes on in the new option's label.
    const int last = m_list->count() - 1;
    // The list must have at least one row by now. Selecting only this one clears what was selected
    // before.
    m_list->setCurrentRow(last, QItemSelectionModel::ClearAndSelect);
    m_list->scrollToBottom();
    auto *label =
        m_list->itemWidget(m_list->item(last))->findChild<QLineEdit *>(QStringLiteral("label"));
    label->setFocus(Qt::OtherFocusReason);
    // With the whole label selected, the first key typed replaces it.
    label->selectAll();
}

void MessagesTab::listReordered() {
    // The list's rows in their new order, by the options they show.
    QList<QUuid> ids;
    // Runs after the drop has finished, when the items are in their new order but m_shownIds still
    // holds the old one.
    for (int row = 0; row < m_list->count(); ++row)
        ids.append(m_list->item(row)->data(kIdRole).toUuid());
    // Nothing to do when the rows ended where they began, or when an earlier queued call has
    // already passed on the same drag.
    if (ids == m_shownIds)
        return;
    // Clearing matters most when the model refuses the order. Say A, B, C was dragged to B, C, A:
    // the options and m_shownIds would both still read A, B, C, so refresh would see no difference
    // and leave the rows in the dragged order. An empty list forces the rebuild.
    m_shownIds.clear(); // the rows are built again from the new order
    if (!m_model.orderActions(ids))
        refresh(); // not taken: the rows go back to the options' order
}
