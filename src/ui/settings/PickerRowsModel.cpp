/*
 * Shows the picker's filtered candidates as rows with tick boxes, from a copy taken afresh at each
 * listChanged. The ticks aren't stored here: data() asks the picker for them and setData() hands
 * it the new state.
 */
#include "ui/settings/PickerRowsModel.h"

#include "core/contacts/ContactsPickerModel.h"
#include "ui/settings/TwoLineRowDelegate.h"

PickerRowsModel::PickerRowsModel(ContactsPickerModel &picker, QObject *parent)
    : QAbstractListModel(parent)
    , m_picker(picker)
    , m_rows(picker.filtered()) {
    connect(&m_picker, &ContactsPickerModel::listChanged, this, [this] {
        // The copy is swapped inside the reset, so the view drops its old indexes before the rows
        // behind them change.
        beginResetModel();
        m_rows = m_picker.filtered();
        endResetModel();
    });
    connect(&m_picker, &ContactsPickerModel::chosenChanged, this, [this] {
        // The signal doesn't say whose tick changed, so the boxes of all rows are redrawn. An
        // empty list has no first or last row to name.
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {Qt::CheckStateRole});
    });
}

int PickerRowsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QString PickerRowsModel::detail(const Contact &candidate) {
    const QString title = candidate.field(QStringLiteral("title"));
    return title.isEmpty() ? candidate.email : candidate.email + QStringLiteral(" \u00B7 ") + title;
}

QVariant PickerRowsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Contact &candidate = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return candidate.name;
    case TwoLineRowDelegate::DetailRole:
    case Qt::AccessibleDescriptionRole:
        return detail(candidate);
    case Qt::CheckStateRole:
        return m_picker.isChosen(candidate) ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool PickerRowsModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= m_rows.size())
        return false;
    // Only Checked ticks the row; a partial state counts as unticked. The redraw is left to the
    // picker's chosenChanged.
    m_picker.setChosen(m_rows.at(index.row()), value.toInt() == int(Qt::Checked));
    return true;
}

Qt::ItemFlags PickerRowsModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}
