#include "ui/settings/MessagesTab.h"

#include "core/settings/SettingsModel.h"
#include "ui/settings/FocusFrameDelegate.h"
#include "ui/settings/MessagesListAccessible.h"
#include "ui/settings/RowKeys.h"

#include <QAction>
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

constexpr int kIdRole = Qt::UserRole + 1;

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
        setObjectName(QStringLiteral("actionRow"));
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        m_enabled = new QCheckBox;
        m_enabled->setObjectName(QStringLiteral("enabled"));
        layout->addWidget(m_enabled, 0, Qt::AlignTop);
        auto *column = new QVBoxLayout;
        column->setSpacing(4);
        m_label = new QLineEdit;
        m_label->setObjectName(QStringLiteral("label"));
        m_label->setPlaceholderText(QCoreApplication::translate("MessagesTab", "Label"));
        column->addWidget(m_label);
        m_text = new QLineEdit;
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

        connect(m_enabled, &QCheckBox::clicked, this,
                [this](bool on) { edit([on](PagerAction &a) { a.enabled = on; }); });
        connect(m_label, &QLineEdit::textEdited, this,
                [this](const QString &t) { edit([&t](PagerAction &a) { a.label = t; }); });
        connect(m_text, &QLineEdit::textEdited, this,
                [this](const QString &t) { edit([&t](PagerAction &a) { a.text = t; }); });
    }

    // A screen reader reads the row by this name, and each field with it, so that a field
    // says which option it belongs to.
    void name(const QString &row) {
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

    void show(const PagerAction &action) {
        const QSignalBlocker b1(m_enabled), b2(m_label), b3(m_text);
        m_enabled->setChecked(action.isEnabled());
        if (m_label->text() != action.label)
            m_label->setText(action.label);
        const bool editable = MessagesTab::hasMessageText(action.type);
        const QString text = action.text.value_or(QString());
        if (editable && m_text->text() != text)
            m_text->setText(text);
        m_text->setHidden(!editable);
        m_kind->setHidden(editable);
        m_kind->setText(editable ? QString() : MessagesTab::kindName(action.type));
    }

private:
    template <typename Change> void edit(Change change) {
        AppConfig cfg = m_model.cfg();
        for (PagerAction &action : cfg.defaultActions) {
            if (action.id == m_id) {
                change(action);
                m_model.setCfg(std::move(cfg));
                return;
            }
        }
    }

    SettingsModel &m_model;
    QUuid m_id;
    QCheckBox *m_enabled = nullptr;
    QLineEdit *m_label = nullptr;
    QLineEdit *m_text = nullptr;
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
    m_list->setObjectName(QStringLiteral("actions"));
    m_list->setAccessibleName(
        QCoreApplication::translate("MessagesTab", "Messages offered after a pick"));
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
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

    setFocusProxy(m_list);

    connect(remove, &QAction::triggered, this, &MessagesTab::deleteSelected);
    connect(addMessage, &QPushButton::clicked, this, [this] {
        addAction(PagerAction::make(
            QCoreApplication::translate("MessagesTab", "New message"), QStringLiteral("message"),
            QCoreApplication::translate("MessagesTab", "Hi {firstName}, "), true));
    });
    connect(addUrgent, &QPushButton::clicked, this, [this] {
        addAction(PagerAction::make(
            QCoreApplication::translate("MessagesTab", "Urgent"), QStringLiteral("urgent"),
            QCoreApplication::translate("MessagesTab", "{firstName}, "), true));
    });
    connect(restore, &QPushButton::clicked, this, [this] {
        AppConfig cfg = m_model.cfg();
        cfg.defaultActions = AppConfig::builtInActions();
        m_model.setCfg(std::move(cfg));
    });
    // A drop moves the list's own rows first; the options follow once it has finished.
    connect(m_list->model(), &QAbstractItemModel::rowsMoved, this,
            [this] { QTimer::singleShot(0, this, &MessagesTab::listReordered); });
    connect(&m_model, &SettingsModel::cfgChanged, this, &MessagesTab::refresh);
    refresh();
}

QString MessagesTab::kindName(const QString &type) {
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

bool MessagesTab::hasMessageText(const QString &type) {
    return type == u"message" || type == u"urgent" || type == u"high";
}

void MessagesTab::refresh() {
    const QList<PagerAction> &actions = m_model.cfg().defaultActions;
    QList<QUuid> ids;
    ids.reserve(actions.size());
    for (const PagerAction &action : actions)
        ids.append(action.id);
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
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        auto *row = new ActionRow(m_model, action.id);
        row->show(action); // its height depends on what it shows
        item->setSizeHint(row->sizeHint());
        m_list->setItemWidget(item, row);
        m_shownIds.append(action.id);
    }
}

void MessagesTab::moveRows(int first, int count, int to) {
    QList<PagerAction> actions = m_model.cfg().defaultActions;
    if (first < 0 || count <= 0 || first + count > actions.size() || to < 0 ||
        to > actions.size() || (to >= first && to <= first + count))
        return;
    const QList<PagerAction> moved = actions.mid(first, count);
    actions.remove(first, count);
    const int at = to > first ? to - count : to;
    for (int i = 0; i < count; ++i)
        actions.insert(at + i, moved[i]);
    AppConfig cfg = m_model.cfg();
    cfg.defaultActions = actions;
    m_model.setCfg(std::move(cfg));
}

void MessagesTab::deleteRows(QList<int> rows) {
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    AppConfig cfg = m_model.cfg();
    for (int row : rows) {
        if (row >= 0 && row < cfg.defaultActions.size())
            cfg.defaultActions.removeAt(row);
    }
    m_model.setCfg(std::move(cfg));
}

void MessagesTab::deleteSelected() {
    QList<int> rows;
    for (const QModelIndex &index : m_list->selectionModel()->selectedRows())
        rows.append(index.row());
    if (rows.isEmpty())
        return;
    const int first = *std::min_element(rows.cbegin(), rows.cend());
    deleteRows(rows);
    // The keyboard stays where the first of them was, without picking the row now there.
    if (m_list->count() > 0)
        m_list->setCurrentRow(std::min(first, m_list->count() - 1), QItemSelectionModel::NoUpdate);
}

void MessagesTab::moveRow(int row, int by) {
    const auto moved = m_model.moveAction(row, by);
    if (moved)
        m_list->setCurrentRow(int(*moved), QItemSelectionModel::ClearAndSelect);
}

void MessagesTab::addAction(const PagerAction &action) {
    AppConfig cfg = m_model.cfg();
    cfg.defaultActions.append(action);
    m_model.setCfg(std::move(cfg));
    // Typing goes on in the new option's label.
    const int last = m_list->count() - 1;
    m_list->setCurrentRow(last, QItemSelectionModel::ClearAndSelect);
    m_list->scrollToBottom();
    auto *label =
        m_list->itemWidget(m_list->item(last))->findChild<QLineEdit *>(QStringLiteral("label"));
    label->setFocus(Qt::OtherFocusReason);
    label->selectAll();
}

void MessagesTab::listReordered() {
    // The list's rows in their new order, as the options they show.
    QList<PagerAction> ordered;
    const QList<PagerAction> &actions = m_model.cfg().defaultActions;
    for (int row = 0; row < m_list->count(); ++row) {
        const QUuid id = m_list->item(row)->data(kIdRole).toUuid();
        for (const PagerAction &action : actions) {
            if (action.id == id)
                ordered.append(action);
        }
    }
    if (ordered.size() != actions.size() || ordered == actions)
        return;
    AppConfig cfg = m_model.cfg();
    cfg.defaultActions = ordered;
    m_shownIds.clear(); // the rows are built again from the new order
    m_model.setCfg(std::move(cfg));
}
