/*
 * Shows the groups in a list on the left and the selected group's name, send mode and members on
 * the right. Edits go to the SettingsModel, and its `cfgChanged` leads back through `refresh` to
 * `showGroups` and `showDetail`. The row number in the list doubles as the group's index in the
 * configuration, so the rows must keep the configuration's order. The selected row, not the row
 * with the keyboard, decides which group is edited. While the tab is hidden it merely notes that
 * it is out of date and catches up when shown.
 */
#include "ui/settings/GroupsTab.h"

#include "core/config/CountText.h"
#include "core/settings/SettingsModel.h"
#include "ui/LongTextField.h"
#include "ui/TextElision.h"
#include "ui/settings/FocusFrameDelegate.h"
#include "ui/settings/RowKeys.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kListWidth = 230;
// The first role holds a group row's count text for the delegate; the second ties a member row to
// its place in the list of contacts.
constexpr int kCountRole = Qt::UserRole + 1;
constexpr int kPersonRole = Qt::UserRole + 2;

// How a group's messages go out: what the user reads, and what the settings file stores.
const std::pair<const char *, const char *> kSendModes[] = {
    {QT_TRANSLATE_NOOP("GroupsTab", "To one group chat"), "group"},
    {QT_TRANSLATE_NOOP("GroupsTab", "To each person separately"), "individual"},
};

QLabel *secondary(const QString &text) {
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// A group row: its name, and below it in smaller, quieter text how many entries it holds.
class GroupRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text is taken out before the style draws, so the style supplies the background and the
    // selection, and the two lines are then drawn over them. Without a widget there is no style to
    // ask and just the text and the frame are drawn.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString name = opt.text;
        opt.text.clear();
        QStyle *style = opt.widget ? opt.widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const bool selected = opt.state & QStyle::State_Selected;
        // The name is cut to this inner width, not the row's: a row 200 pixels wide leaves 188.
        const QRect box = opt.rect.adjusted(6, 3, -6, -3);
        painter->save();
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(box, Qt::AlignLeft | Qt::AlignTop,
                          TextElision::elideRight(opt.fontMetrics, name, box.width()));
        painter->setFont(caption(opt.font));
        // On a selected row the quiet colour gives way to the highlighted text colour, which is
        // the one meant for that background.
        painter->setPen(
            opt.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
        painter->drawText(box, Qt::AlignLeft | Qt::AlignBottom, index.data(kCountRole).toString());
        painter->restore();
        FocusFrameDelegate::paintFrame(painter, opt);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override {
        const QFontMetrics caption(GroupRowDelegate::caption(option.font));
        // The 8 covers the 3 pixels `paint` leaves above and below, plus 2 between the lines: with
        // lines of 17 and 14 the row is 39 high. The width can be 0 because the list makes its
        // rows as wide as itself.
        return QSize(0, option.fontMetrics.height() + caption.height() + 8);
    }

private:
    // Used for measuring and for drawing, so the row height matches the text that goes into it.
    static QFont caption(QFont font) {
        font.setPointSizeF(font.pointSizeF() * 0.85);
        return font;
    }
};

} // namespace

GroupsTab::GroupsTab(SettingsModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model) {
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(14);

    auto *left = new QVBoxLayout;
    m_groups = new QListWidget;
    m_groups->setObjectName(QStringLiteral("groupList"));
    // Not "Groups": that is the tab's name, and a screen reader would read two of them.
    m_groups->setAccessibleName(QCoreApplication::translate("GroupsTab", "Your groups"));
    m_groups->setFixedWidth(kListWidth);
    m_groups->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_groups->setItemDelegate(new GroupRowDelegate(m_groups));
    m_groups->setSelectionMode(QAbstractItemView::SingleSelection);
    left->addWidget(m_groups, 1);
    auto *buttons = new QHBoxLayout;
    auto *add = new QToolButton;
    add->setObjectName(QStringLiteral("addGroup"));
    add->setText(QStringLiteral("+"));
    add->setAccessibleName(QCoreApplication::translate("GroupsTab", "Add group"));
    m_remove = new QToolButton;
    m_remove->setObjectName(QStringLiteral("removeGroup"));
    m_remove->setText(QStringLiteral("\u2212"));
    // The signs larger and bold: a stroke a pixel thin, drawn across two, comes out grey.
    for (QToolButton *button : {add, m_remove}) {
        QFont sign = button->font();
        sign.setBold(true);
        sign.setPointSizeF(sign.pointSizeF() * 1.4);
        button->setFont(sign);
    }
    m_remove->setAccessibleName(QCoreApplication::translate("GroupsTab", "Remove group"));
    buttons->addWidget(add);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    left->addLayout(buttons);
    layout->addLayout(left);

    m_detail = new QStackedWidget;
    auto *placeholder = secondary(
        QCoreApplication::translate("GroupsTab", "Groups let you page several people at once."));
    placeholder->setObjectName(QStringLiteral("groupsPlaceholder"));
    placeholder->setAlignment(Qt::AlignCenter);
    // The order of the pages matters: `showDetail` picks this one as 0 and the form, added further
    // down, as 1.
    m_detail->addWidget(placeholder);

    auto *form = new QWidget;
    auto *formLayout = new QFormLayout(form);
    m_name = new LongTextField;
    m_name->setObjectName(QStringLiteral("groupName"));
    formLayout->addRow(QCoreApplication::translate("GroupsTab", "Group name"), m_name);
    m_sendMode = new QComboBox;
    m_sendMode->setObjectName(QStringLiteral("sendMode"));
    for (const auto &[shown, stored] : kSendModes)
        m_sendMode->addItem(QCoreApplication::translate("GroupsTab", shown),
                            QString::fromUtf8(stored));
    formLayout->addRow(QCoreApplication::translate("GroupsTab", "Messages go"), m_sendMode);
    auto *members = new QGroupBox(QCoreApplication::translate("GroupsTab", "Members"));
    auto *membersLayout = new QVBoxLayout(members);
    m_noMembers = secondary(QCoreApplication::translate(
        "GroupsTab", "Add people with a work email in the People tab first."));
    m_noMembers->setObjectName(QStringLiteral("noMembers"));
    m_members = new QListWidget;
    m_members->setObjectName(QStringLiteral("members"));
    m_members->setAccessibleName(QCoreApplication::translate("GroupsTab", "Members"));
    // Members are ticked, not selected; the delegate's frame is what marks the row the keyboard is
    // on.
    m_members->setSelectionMode(QAbstractItemView::NoSelection);
    m_members->setItemDelegate(new FocusFrameDelegate(m_members));
    membersLayout->addWidget(m_noMembers);
    membersLayout->addWidget(m_members);
    formLayout->addRow(members);
    m_detail->addWidget(form);
    layout->addWidget(m_detail, 1);

    setFocusProxy(m_groups);
    new RowKeys(m_groups, [this] { removeGroup(); });

    connect(add, &QToolButton::clicked, this, &GroupsTab::addGroup);
    connect(m_remove, &QToolButton::clicked, this, &GroupsTab::removeGroup);
    // The selection, not the keyboard's place in the list: tabbing into the list puts the
    // cursor on a row without picking that group.
    connect(m_groups->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GroupsTab::showDetail);
    // -1 stands for no selection and is no group's row; the form is normally out of sight then.
    connect(m_name, &QLineEdit::textEdited, this,
            [this] { m_model.renameGroup(selection().value_or(-1), m_name->value()); });
    // Leaving the name ends its step of the history: typing there again is a new one.
    connect(m_name, &QLineEdit::editingFinished, this, [this] { m_model.sealStep(); });
    connect(m_sendMode, &QComboBox::activated, this, [this](int index) {
        m_model.setGroupSendMode(selection().value_or(-1), m_sendMode->itemData(index).toString());
    });
    // `itemChanged` also fires for ticks set in code, so `showMembers` has to block this list's
    // signals while it fills it.
    connect(m_members, &QListWidget::itemChanged, this, &GroupsTab::memberToggled);
    connect(&m_model, &SettingsModel::cfgChanged, this, &GroupsTab::refresh);
    // The tab is not visible yet, so this just marks it stale and the first `showEvent` fills it.
    refresh();
}

std::optional<qint64> GroupsTab::selection() const {
    const QModelIndexList rows = m_groups->selectionModel()->selectedRows();
    return rows.isEmpty() ? std::nullopt : std::optional<qint64>(rows.first().row());
}

// The rows are brought up to date first, so that a group added a moment ago has a row to select.
// An index that is missing or out of range clears the selection.
void GroupsTab::select(std::optional<qint64> index) {
    showGroups();
    {
        // With the selection model silent, `showDetail` runs once, by the call below, but the view
        // is not told of the change either, hence the repaint that follows.
        const QSignalBlocker blocker(m_groups->selectionModel());
        if (index && *index >= 0 && *index < m_groups->count())
            m_groups->setCurrentRow(int(*index), QItemSelectionModel::ClearAndSelect);
        else
            m_groups->selectionModel()->clearSelection();
    }
    m_groups->viewport()->update();
    showDetail();
}

void GroupsTab::refresh() {
    // Typing in another tab changes the configuration at every key; a hidden tab catches up
    // when it is shown instead of each time.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    m_stale = false;
    showGroups();
    showDetail();
}

void GroupsTab::showEvent(QShowEvent *event) {
    // The widget already counts as visible at this point, so `refresh` gets past its own check.
    QWidget::showEvent(event);
    if (m_stale)
        refresh();
}

void GroupsTab::addGroup() {
    select(m_model.addGroup());
    // The new group's name is selected whole, so typing replaces it.
    m_name->setFocus();
    m_name->selectAll();
}

void GroupsTab::removeGroup() {
    const std::optional<qint64> selected = selection();
    if (!selected || *selected >= m_model.cfg().groups.size())
        return;
    const qint64 index = *selected;
    // Cleared before the group goes, because the selection is a row number: with the second of
    // three groups selected, row 1 would mean the former third group after the removal, and the
    // form would show that one.
    m_groups->selectionModel()->clearSelection();
    m_model.removeGroup(index); // the group's private notes stay where they are
    // The keyboard stays where the group was, on the next one, without picking it.
    const int rows = m_groups->count();
    // Removing the last of three groups, index 2, leaves two rows, and the smaller of 2 and 1 puts
    // the keyboard on row 1. With no rows left there is nowhere to put it.
    if (rows > 0)
        m_groups->selectionModel()->setCurrentIndex(
            m_groups->model()->index(std::min(int(index), rows - 1), 0),
            QItemSelectionModel::NoUpdate);
}

// Adds or drops rows at the end and then rewrites the ones that remain, instead of building the
// list anew, so the selection and the scroll position survive. Going from four groups to three
// deletes row 3 and refills rows 0 to 2.
void GroupsTab::showGroups() {
    const QList<ContactGroup> &groups = m_model.cfg().groups;
    const QSignalBlocker blocker(m_groups);
    // Rows that go take their selection with them: what stays selected is still a group.
    while (m_groups->count() > groups.size())
        delete m_groups->takeItem(m_groups->count() - 1);
    // Set up after the surplus rows are gone, so losing a selected row is still announced and
    // `showDetail` follows, while the filling below stays silent.
    const QSignalBlocker selectionBlocker(m_groups->selectionModel());
    while (m_groups->count() < groups.size())
        m_groups->addItem(new QListWidgetItem);
    for (int i = 0; i < groups.size(); ++i) {
        QListWidgetItem *item = m_groups->item(i);
        item->setText(groups[i].name);
        item->setData(kCountRole, CountText::people(groups[i].members.size()));
        // The count is painted by the delegate, not part of the item's text, so a screen reader
        // has to be given it separately.
        item->setData(Qt::AccessibleDescriptionRole, CountText::people(groups[i].members.size()));
    }
    m_groups->viewport()->update();
    m_remove->setEnabled(selection().has_value());
}

void GroupsTab::showDetail() {
    const std::optional<qint64> selected = selection();
    m_remove->setEnabled(selected.has_value());
    // The row is checked against the configuration as well, since the list may still hold more
    // rows than there are groups.
    if (!selected || *selected >= m_model.cfg().groups.size()) {
        m_detail->setCurrentIndex(0);
        return;
    }
    const ContactGroup group = m_model.group(*selected);
    {
        const QSignalBlocker blocker(m_name);
        m_name->setValue(group.name);
    }
    {
        const QSignalBlocker blocker(m_sendMode);
        // A group without a send mode is shown as "group". A stored word that is not on offer
        // gives -1, raised to 0, so the first entry shows; the stored value is not altered by
        // this.
        m_sendMode->setCurrentIndex(
            std::max(0, m_sendMode->findData(group.sendMode.value_or(QStringLiteral("group")))));
    }
    showMembers(group);
    m_detail->setCurrentIndex(1);
}

void GroupsTab::showMembers(const ContactGroup &group) {
    const QList<Contact> &people = m_model.cfg().contacts;
    const QSignalBlocker blocker(m_members);
    // Keeping the rows matters while a tick is being handled: the change comes back here through
    // `cfgChanged`, and clearing the list would delete the very item whose signal is still
    // running. It also keeps the scroll position and the keyboard's row.
    if (people != m_shownPeople) { // built again only when the people change
        m_shownPeople = people;
        m_members->clear();
        for (int i = 0; i < people.size(); ++i) {
            // Membership goes by email, so people without one get no row and row numbers drift
            // from contact numbers. If the second of three people has none, row 1 stands for
            // contact 2, which is why the contact's index is stored in the item.
            if (!people[i].hasEmail())
                continue;
            auto *item = new QListWidgetItem(people[i].name, m_members);
            item->setData(kPersonRole, i);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        }
    }
    // Both sides are compared in lower case, so an address spelled with other capitals still
    // counts as a member.
    QSet<QString> members;
    for (const QString &member : group.members)
        members.insert(member.toLower());
    for (int row = 0; row < m_members->count(); ++row) {
        QListWidgetItem *item = m_members->item(row);
        const QString email = people[item->data(kPersonRole).toInt()].email.toLower();
        item->setCheckState(members.contains(email) ? Qt::Checked : Qt::Unchecked);
    }
    // Exactly one of the two is visible: the hint when nobody can be ticked, otherwise the list.
    m_noMembers->setVisible(m_members->count() == 0);
    m_members->setVisible(m_members->count() > 0);
}

void GroupsTab::memberToggled(QListWidgetItem *item) {
    // `value` yields an empty Contact for an index out of range instead of failing. The person is
    // copied, so the email stays valid while `setMember` changes the configuration.
    const Contact person = m_model.cfg().contacts.value(item->data(kPersonRole).toInt());
    m_model.setMember(selection().value_or(-1), person.email, item->checkState() == Qt::Checked);
}
