/*
 * Lays out the list of people beside the selected person's editor, and passes additions, removals,
 * moves and imports to the settings model. The list isn't patched here: the model's cfgChanged
 * runs refresh(), which brings rows, selection and editor up to date, or leaves that to
 * showEvent() while the tab is hidden. People are known by row number, so removeSelected() and
 * movePeople() clear the selection before the numbers shift. Imports from Contacts, vCard and CSV
 * go through a ContactsPicker, the Windows settings file goes straight to the model, and both end
 * in setMessage().
 */
#include "ui/settings/PeopleTab.h"

#include "core/config/CountText.h"
#include "core/contacts/CsvContactsFile.h"
#include "core/contacts/VCardReader.h"
#include "core/settings/SettingsModel.h"
#include "ui/settings/ContactsPicker.h"
#include "ui/settings/PeopleListModel.h"
#include "ui/settings/PersonEditor.h"
#include "ui/settings/RowKeys.h"
#include "ui/settings/TwoLineRowDelegate.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared by the list and the two labels under it, so that a long import message wraps instead of
// widening the column.
constexpr int kListWidth = 230;

QLabel *secondary(const QString &text, bool caption) {
    auto *label = new QLabel(text);
    // The import line carries a file's name: as plain text, angle brackets in it are shown and not
    // taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    if (caption)
        label->setFont(TwoLineRowDelegate::captionFont(label->font()));
    return label;
}

// The file chooser until setFileChooser() replaces it. A cancelled dialog gives an empty string,
// which the import methods take as a reason to stop.
QString openWithDialog(QWidget *parent, const PeopleTab::FileRequest &request) {
    return QFileDialog::getOpenFileName(parent, request.message, QString(), request.filter);
}

} // namespace

PeopleTab::PeopleTab(SettingsModel &model, AddressBook &addressBook, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_addressBook(addressBook)
    , m_chooseFile(openWithDialog) {
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(14);

    auto *left = new QVBoxLayout;
    m_rows = new PeopleListModel(m_model, this);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("peopleList"));
    // Not "People": that is the tab's name, and a screen reader would read two of them.
    m_list->setAccessibleName(QCoreApplication::translate("PeopleTab", "Your people"));
    m_list->setFixedWidth(kListWidth);
    m_list->setModel(m_rows);
    m_list->setItemDelegate(new TwoLineRowDelegate(m_list));
    // Spares the view measuring each row, which tells in a list of many thousands. In return the
    // delegate has to give the rows one size.
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setDragDropMode(QAbstractItemView::DragDrop);
    // The model's dropMimeData() turns down any action but a move, so a drag from this list has to
    // start as one.
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_list->setDragDropOverwriteMode(false);
    m_list->setDropIndicatorShown(true);
    left->addWidget(m_list, 1);

    auto *buttons = new QHBoxLayout;
    auto *add = new QToolButton;
    add->setObjectName(QStringLiteral("addPerson"));
    add->setText(QStringLiteral("+"));
    add->setToolTip(QCoreApplication::translate("PeopleTab", "Add a person"));
    add->setAccessibleName(QCoreApplication::translate("PeopleTab", "Add a person"));
    m_remove = new QToolButton;
    m_remove->setObjectName(QStringLiteral("removePerson"));
    m_remove->setText(QStringLiteral("\u2212"));
    // The signs larger and bold: a stroke a pixel thin, drawn across two, comes out grey.
    for (QToolButton *button : {add, m_remove}) {
        QFont sign = button->font();
        sign.setBold(true);
        sign.setPointSizeF(sign.pointSizeF() * 1.4);
        button->setFont(sign);
    }
    m_remove->setToolTip(QCoreApplication::translate("PeopleTab", "Remove"));
    m_remove->setAccessibleName(QCoreApplication::translate("PeopleTab", "Remove"));
    // Alt+I opens the menu, and a letter picks its item, as everywhere on the desktop.
    auto *import = new QPushButton(QCoreApplication::translate("PeopleTab", "&Import"));
    import->setObjectName(QStringLiteral("importPeople"));
    import->setAccessibleName(QCoreApplication::translate("PeopleTab", "Import"));
    import->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto *menu = new QMenu(import);
    menu->setObjectName(QStringLiteral("importMenu"));
    // The items need a letter each. Contacts has C and vCard has V, which leaves S for CSV, and
    // Windows has W.
    menu->addAction(QCoreApplication::translate("PeopleTab", "From &Contacts\u2026"), this,
                    &PeopleTab::importFromAddressBook);
    menu->addAction(QCoreApplication::translate("PeopleTab", "From a &vCard file\u2026"), this,
                    &PeopleTab::importVCardFile);
    menu->addAction(QCoreApplication::translate("PeopleTab", "From a C&SV file\u2026"), this,
                    &PeopleTab::importCsvFile);
    menu->addAction(
        QCoreApplication::translate("PeopleTab", "From a &Windows Hailstand settings file\u2026"),
        this, &PeopleTab::importWindows);
    import->setMenu(menu);
    buttons->addWidget(add);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    buttons->addWidget(import);
    left->addLayout(buttons);

    auto *caption =
        secondary(QCoreApplication::translate("PeopleTab", "The first ten get keys 1\u2013"
                                                           "9 and 0. Drag to reorder."),
                  false);
    caption->setMaximumWidth(kListWidth);
    left->addWidget(caption);
    m_messageLabel = secondary(QString(), true);
    m_messageLabel->setObjectName(QStringLiteral("importMessage"));
    m_messageLabel->setMaximumWidth(kListWidth);
    m_messageLabel->hide();
    left->addWidget(m_messageLabel);
    layout->addLayout(left);

    // showSelection() picks the page by number, so the order of adding counts: the placeholder
    // goes in first as page 0, the editor second as page 1.
    m_detail = new QStackedWidget;
    auto *placeholder = secondary(
        QCoreApplication::translate("PeopleTab", "Select a person, or add one with +."), false);
    placeholder->setObjectName(QStringLiteral("peoplePlaceholder"));
    placeholder->setAlignment(Qt::AlignCenter);
    m_detail->addWidget(placeholder);
    m_editor = new PersonEditor(m_model);
    m_editor->setObjectName(QStringLiteral("personEditor"));
    m_detail->addWidget(m_editor);
    layout->addWidget(m_detail, 1);

    setFocusProxy(m_list); // the keyboard starts in the list
    // The list becomes its parent and deletes it, so no pointer is kept. Alt+Down on row 2 calls
    // movePerson(2, 1), and the selection follows the person only if the model answers with a new
    // index.
    new RowKeys(
        m_list, [this] { removeSelected(); },
        [this](int row, int by) {
            if (const auto moved = m_model.movePerson(row, by))
                select(*moved);
        });

    connect(add, &QToolButton::clicked, this, &PeopleTab::addPerson);
    connect(m_remove, &QToolButton::clicked, this, &PeopleTab::removeSelected);
    // The selection, not the keyboard's place in the list: tabbing into the list puts the
    // cursor on its first row without choosing anyone.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // select() has given the editor its person already, and calls showSelection() itself once
        // the list is settled.
        if (m_selecting)
            return;
        // -1 stands for no one, the same value select() passes for an empty index.
        m_editor->edit(selection().value_or(-1));
        showSelection();
    });
    connect(m_rows, &PeopleListModel::moveRequested, this, &PeopleTab::movePeople);
    connect(&m_model, &SettingsModel::cfgChanged, this, &PeopleTab::refresh);
    // Nobody is selected yet, so this starts the tab with Remove disabled and the placeholder
    // showing.
    showSelection();
}

ContactsPicker *PeopleTab::picker() const {
    return m_picker;
}

std::optional<qint64> PeopleTab::selection() const {
    // The list is in single selection mode, so there is one row here at most and the first is the
    // whole answer.
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? std::nullopt : std::optional<qint64>(rows.first().row());
}

void PeopleTab::select(std::optional<qint64> index) {
    // Done here because the guard below keeps the selectionChanged handler from doing it.
    m_editor->edit(index.value_or(-1));
    const QScopedValueRollback guard(m_selecting, true);
    // Measured against the list's own rows, so a person just added has to have reached m_rows
    // before being selected. An index equal to the row count is already past the end and clears
    // the selection.
    const bool valid = index && *index < m_rows->rowCount();
    if (valid) {
        const QModelIndex row = m_rows->index(int(*index));
        m_list->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
        m_list->scrollTo(row);
    } else {
        m_list->selectionModel()->clearSelection();
        // clearSelection() leaves the current index where it was, so the keyboard's cursor is
        // taken off the row separately.
        m_list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    m_list->viewport()->update();
    showSelection();
}

void PeopleTab::refresh() {
    // Typing in the editor changes the configuration at every key; a hidden tab catches up
    // when it is shown instead.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    m_stale = false;
    // Both are read before the rows are refreshed, because a model reset drops the selection, and
    // does so without emitting selectionChanged.
    const qint64 before = m_rows->rowCount();
    const std::optional<qint64> selected = selection();
    // The selection comes back by number and not by person. With row 3 selected and five people
    // cut to four, row 3 is selected again; cut to three, select() finds 3 out of range and clears
    // it.
    m_rows->refresh();
    if (m_rows->rowCount() != before)
        select(selected); // the list was rebuilt: show the selection again
    m_editor->refresh();
    showSelection();
}

void PeopleTab::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The widget already counts as visible when its show event arrives, so refresh() does the work
    // this time and doesn't merely mark the tab stale again.
    if (m_stale)
        refresh();
}

void PeopleTab::showSelection() {
    const std::optional<qint64> selected = selection();
    // Compared with the configuration and not with m_rows, which can lag behind it. With three
    // contacts left, a selection of row 3 shows the placeholder.
    const bool valid = selected && *selected < m_model.cfg().contacts.size();
    m_remove->setEnabled(selected.has_value());
    m_detail->setCurrentIndex(valid ? 1 : 0);
}

void PeopleTab::addPerson() {
    select(m_model.addPerson());
    // The editor is the page on show only if select() found the new row. Otherwise the keyboard
    // focus stays where it is.
    if (m_detail->currentWidget() == m_editor) {
        m_editor->focusName();
    }
}

void PeopleTab::removeSelected() {
    const std::optional<qint64> selected = selection();
    if (!selected || *selected >= m_model.cfg().contacts.size())
        return;
    // Copied out first, as the next line empties the selection it came from.
    const qint64 index = *selected;
    // Cleared before the removal: refresh() would otherwise restore the same row number, which by
    // then belongs to the next person, and the editor would open on them.
    select(std::nullopt);
    m_model.removePerson(index); // their private notes stay where they are
    // The keyboard stays where the person was, on the next one, without picking them.
    if (const int rows = m_rows->rowCount(); rows > 0)
        m_list->selectionModel()->setCurrentIndex(m_rows->index(std::min(int(index), rows - 1)),
                                                  QItemSelectionModel::NoUpdate);
}

void PeopleTab::movePeople(const QList<qint64> &rows, qint64 destination) {
    // A move keeps the row count, so refresh() would leave the selection on its old number, where
    // someone else may now stand.
    select(std::nullopt);
    m_model.movePeople(rows, destination);
}

void PeopleTab::importFromAddressBook() {
    auto *picker =
        new ContactsPicker(QCoreApplication::translate("PeopleTab", "Add people from Contacts"),
                           m_model.cfg().contacts, this);
    // The sheet is opened before it is told to load, here and in the file imports, so it is
    // already up while the people are being read.
    openPicker(picker, QCoreApplication::translate("PeopleTab", "Contacts"));
    picker->load(m_addressBook);
}

void PeopleTab::importVCardFile() {
    const QString path = m_chooseFile(
        this, {QCoreApplication::translate(
                   "PeopleTab", "Choose a vCard file (.vcf) exported from your address book"),
               QCoreApplication::translate("PeopleTab",
                                           "vCard files (*.vcf *.vcard *.VCF);;All files (*)")});
    // Cancelled: an open sheet and the last import's message both stay as they were.
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    auto *picker =
        new ContactsPicker(QCoreApplication::translate("PeopleTab", "Add people from %1").arg(name),
                           m_model.cfg().contacts, this);
    openPicker(picker, name);
    // A phone's or a company's export may hold a hundred thousand cards: read off the window's
    // thread, as a CSV file is; a file that cannot be read says so in the sheet.
    picker->loadFile([path] {
        // The reader runs off the window's thread, so it holds its own copy of the path and
        // touches nothing of the tab or its widgets.
        std::optional<QList<AddressCard>> cards = VCardReader::readFile(path);
        return cards ? CardFile{std::move(*cards), {}}
                     : CardFile::failed(QCoreApplication::translate(
                           "PeopleTab", "That file could not be read."));
    });
}

void PeopleTab::importCsvFile() {
    const QString path = m_chooseFile(
        this,
        {QCoreApplication::translate("PeopleTab",
                                     "Choose a CSV file of contacts, as Outlook, Google Contacts, "
                                     "Thunderbird or the Entra admin centre export them"),
         QCoreApplication::translate("PeopleTab", "CSV files (*.csv *.CSV *.txt);;All files (*)")});
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    auto *picker =
        new ContactsPicker(QCoreApplication::translate("PeopleTab", "Add people from %1").arg(name),
                           m_model.cfg().contacts, this);
    openPicker(picker, name);
    // An organisation's list may run to many megabytes: it is read off the window's thread.
    picker->loadFile([path] { return CsvContactsFile::readFile(path); });
}

void PeopleTab::openPicker(ContactsPicker *picker, const QString &source) {
    delete m_picker; // one sheet at a time
    // A QPointer, because the sheet deletes itself when closed: picker() then answers null without
    // anyone resetting it.
    m_picker = picker;
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // The chosen people are read while the sheet still exists. The callback for the result runs
    // later, perhaps after the sheet is gone, so it holds the source's name by value and not the
    // picker.
    connect(picker, &QDialog::accepted, this, [this, picker, source] {
        // A hundred thousand people are merged into the settings away from the window's thread.
        m_model.importPeopleInBackground(
            picker->chosenPeople(), this, [this, source](qint64 added) {
                // translate() fills in %n and arg() then fills in %1: 12 people from team.csv read
                // "Added 12 from team.csv."
                setMessage(QCoreApplication::translate("PeopleTab", "Added %n from %1.", nullptr,
                                                       int(added))
                               .arg(source));
            });
    });
    // open() returns at once instead of waiting for an answer, which lets the callers go on to
    // start the loading.
    picker->open();
}

void PeopleTab::importWindows() {
    const QString path = m_chooseFile(
        this, {QCoreApplication::translate(
                   "PeopleTab", "Choose settings.json from %APPDATA%\\Hailstand on your PC"),
               QCoreApplication::translate("PeopleTab", "JSON files (*.json)")});
    if (path.isEmpty())
        return;
    // A file of a hundred thousand people takes a while to read: the window goes on meanwhile,
    // and the line says what came of it once it is read.
    setMessage(QString());
    m_model.importWindowsFileInBackground(
        path, this, [this](std::optional<WindowsImport::Counts> counts) {
            // An empty result means the read failed. Counts of zero are still a result and get the
            // "Imported" line.
            if (!counts) {
                setMessage(
                    QCoreApplication::translate("PeopleTab", "That file could not be read."));
                return;
            }
            setMessage(
                QCoreApplication::translate("PeopleTab", "Imported %1 and %2.",
                                            "%1 is a number of people, %2 a number of groups")
                    .arg(CountText::people(counts->people), CountText::groups(counts->groups)));
        });
}

void PeopleTab::setMessage(const QString &message) {
    m_message = message;
    m_messageLabel->setText(message);
    // A hidden label takes no room in the layout, so an empty message leaves no gap under the
    // caption.
    m_messageLabel->setVisible(!message.isEmpty());
}
