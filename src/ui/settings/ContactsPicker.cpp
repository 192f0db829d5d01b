/*
 * Lays out a fixed-size dialog and keeps its widgets in step with a ContactsPickerModel, which
 * holds the people, the search and the ticks. `load` or `loadFile` gives that model a source, and
 * its signals lead back to `showStatus`, which swaps the list for a message, and `showChosen`,
 * which redraws the count, the "Add" button and the "Select all" box. Typing and ticking go the
 * other way, into the model. The result is read from the model as well, so the widgets are never
 * asked who was chosen.
 */
#include "ui/settings/ContactsPicker.h"

#include "core/contacts/ContactsPickerModel.h"
#include "ui/PlatformWords.h"
#include "ui/ReadablePalette.h"
#include "ui/settings/PickerRowsModel.h"
#include "ui/settings/TwoLineRowDelegate.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Down from the search moves into the list, as in a launcher; Ctrl+A there ticks the rows, as
// it does anywhere in the sheet, instead of selecting the search text.
class SearchKeys final : public QObject {
public:
    SearchKeys(QListView *list, QObject *parent)
        : QObject(parent)
        , m_list(list) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        // A line edit accepts this event for the editing keys it handles, and an accepted override
        // keeps shortcuts from firing. Stopping it here leaves it unaccepted, so Ctrl+A reaches
        // the QShortcut made in the constructor.
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::SelectAll))
            return true; // left to the sheet's shortcut
        // Down stays with the search field while the status page covers the list or no row
        // matches: the focus would otherwise land where nothing can be picked.
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent *>(event)->key() != Qt::Key_Down || !m_list->isVisible() ||
            m_list->model()->rowCount() == 0)
            return QObject::eventFilter(watched, event);
        m_list->setFocus(Qt::TabFocusReason);
        // A row that was current on an earlier visit is kept; without one the first row becomes
        // current, so the next arrow key has a place to start from.
        if (!m_list->currentIndex().isValid())
            m_list->setCurrentIndex(m_list->model()->index(0, 0));
        return true;
    }

private:
    QListView *m_list;
};

} // namespace

ContactsPicker::ContactsPicker(const QString &headline, const QList<Contact> &configured,
                               QWidget *parent)
    : QDialog(parent)
    , m_model(new ContactsPickerModel(configured, QLocale(), this)) {
    setObjectName(QStringLiteral("contactsPicker"));
    ReadablePalette::keep(this); // a window of its own, which takes no colours from its parent
    setWindowTitle(headline);
    setWindowModality(Qt::WindowModal);
    setFixedSize(width, height);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    auto *title = new QLabel(headline);
    title->setObjectName(QStringLiteral("pickerHeadline"));
    // The headline comes from the caller; left to detect the format itself, a label would read
    // markup in it as rich text.
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setBold(true);
    // Scaled from the label's own font: 10 points become 11.5.
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    title->setFont(bold);
    layout->addWidget(title);

    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("pickerSearch"));
    m_search->setPlaceholderText(QCoreApplication::translate("ContactsPicker", "Search"));
    m_search->setAccessibleName(QCoreApplication::translate("ContactsPicker", "Search"));
    m_search->setClearButtonEnabled(true);
    layout->addWidget(m_search);

    m_selectAll = new QCheckBox(QCoreApplication::translate("ContactsPicker", "Select all"));
    m_selectAll->setObjectName(QStringLiteral("pickerSelectAll"));
    m_selectAll->setToolTip(
        QCoreApplication::translate("ContactsPicker", "Ticks everyone the search shows (Ctrl+A)"));
    layout->addWidget(m_selectAll);

    // Two pages share this space, the message and the list, and `showStatus` picks between them.
    m_body = new QStackedWidget;
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("pickerStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setWordWrap(true);
    m_status->setForegroundRole(QPalette::PlaceholderText);
    m_body->addWidget(m_status);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("pickerList"));
    m_list->setModel(new PickerRowsModel(*m_model, m_list));
    m_list->setItemDelegate(new TwoLineRowDelegate(m_list));
    // Lets the view measure one row and use its height for the rest, which holds while the
    // delegate gives all rows the same height.
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAccessibleName(QCoreApplication::translate("ContactsPicker", "People to add"));
    m_body->addWidget(m_list);
    layout->addWidget(m_body, 1);

    auto *row = new QHBoxLayout;
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("pickerCount"));
    m_count->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(m_count);
    row->addStretch();
    auto *cancel = new QPushButton(QCoreApplication::translate("ContactsPicker", "Cancel"));
    cancel->setObjectName(QStringLiteral("pickerCancel"));
    m_add = new QPushButton(QCoreApplication::translate("ContactsPicker", "Add"));
    m_add->setObjectName(QStringLiteral("pickerAdd"));
    m_add->setDefault(true);
    row->addWidget(cancel);
    row->addWidget(m_add);
    layout->addLayout(row);

    // Escape rejects the dialog; Return presses "Add", which does nothing while disabled.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_search, &QLineEdit::textChanged, m_model, &ContactsPickerModel::setSearch);
    // The box ticks everyone shown, or unticks them when they all are; Ctrl+A always ticks.
    connect(m_selectAll, &QCheckBox::clicked, this, [this] {
        // Goes by the model, since the click has already changed the box's own state. With 3 of 5
        // shown people ticked the state is Some, so all 5 get ticked; the next click finds All and
        // unticks them.
        m_model->setShownChosen(m_model->shownTicks() != ContactsPickerModel::ShownTicks::All);
        // Called directly as well as through `chosenChanged`: if the click changed nothing in the
        // model, the box would otherwise keep the state the click gave it.
        showChosen();
    });
    connect(new QShortcut(QKeySequence::SelectAll, this), &QShortcut::activated, this,
            [this] { m_model->setShownChosen(true); });
    connect(m_model, &ContactsPickerModel::listChanged, this, &ContactsPicker::showChosen);
    connect(m_model, &ContactsPickerModel::statusChanged, this, &ContactsPicker::showStatus);
    connect(m_model, &ContactsPickerModel::chosenChanged, this, &ContactsPicker::showChosen);
    // Installed after the list has its model, because the filter asks that model for its row
    // count.
    m_search->installEventFilter(new SearchKeys(m_list, this));
    m_search->setFocus();
    // The model's signals report changes, so the starting state has to be shown by hand.
    showStatus();
    showChosen();
}

void ContactsPicker::load(AddressBook &book) {
    m_model->load(book);
}

// `read` is moved into the model and runs on a worker thread, so it must not touch widgets, and
// what it captures has to stay valid until it has finished.
void ContactsPicker::loadFile(std::function<CardFile()> read) {
    m_model->loadFile(std::move(read));
}

QList<Contact> ContactsPicker::chosenPeople() const {
    return m_model->chosenPeople();
}

void ContactsPicker::showStatus() {
    switch (m_model->status()) {
    case ContactsPickerModel::Status::Loading:
        m_status->setText(
            QCoreApplication::translate("ContactsPicker", "Loading your contacts\u2026"));
        break;
    case ContactsPickerModel::Status::NoneNew:
        m_status->setText(QCoreApplication::translate("ContactsPicker",
                                                      "No new contacts with an email address."));
        break;
    case ContactsPickerModel::Status::Refused:
        // A refusal that carries no reason is worded as Unavailable, so the page has a reason to
        // word.
        m_status->setText(PlatformWords::addressBookRefusal(
            m_model->refusal().value_or(AddressBookRefusal::Unavailable)));
        break;
    case ContactsPickerModel::Status::Unreadable:
        m_status->setText(m_model->failure());
        break;
    case ContactsPickerModel::Status::Ready:
        break;
    }
    const bool ready = m_model->status() == ContactsPickerModel::Status::Ready;
    // The cast gives both arms one type; a QListView pointer and a QLabel pointer do not convert
    // to each other.
    m_body->setCurrentWidget(ready ? static_cast<QWidget *>(m_list) : m_status);
    m_selectAll->setEnabled(ready);
}

// Runs after ticks and after list changes, since a new search alters which people are shown and so
// the state of the box. `setCheckState` does not emit `clicked`, so nothing here starts the box's
// handler again.
void ContactsPicker::showChosen() {
    m_count->setText(QCoreApplication::translate("ContactsPicker", "%n selected", nullptr,
                                                 int(m_model->chosenCount())));
    m_add->setEnabled(m_model->canAdd());
    switch (m_model->shownTicks()) {
    case ContactsPickerModel::ShownTicks::None:
        m_selectAll->setCheckState(Qt::Unchecked);
        break;
    case ContactsPickerModel::ShownTicks::Some:
        // Setting this state also makes the box tri-state, so a later click may step through the
        // partial state; the click handler's own call here puts it right.
        m_selectAll->setCheckState(Qt::PartiallyChecked);
        break;
    case ContactsPickerModel::ShownTicks::All:
        m_selectAll->setCheckState(Qt::Checked);
        break;
    }
}
