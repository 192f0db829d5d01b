/*
 * Presents the configuration's contacts to a list view and turns a drag within the list into a
 * request to move rows. Names and subtitles are read from the settings at each call of data(), but
 * the row count is a copy that changes in refresh() alone, so refresh() has to follow a change of
 * the configuration. A drag leaves through mimeData() as row numbers and comes back through
 * dropMimeData(), which emits moveRequested and changes nothing itself.
 */
#include "ui/settings/PeopleListModel.h"

#include "core/settings/SettingsModel.h"
#include "ui/settings/TwoLineRowDelegate.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace {
// Rows of this list only: a drag from elsewhere never lands here.
const QString kRowsMime = QStringLiteral("application/x-hailstand-people-rows");
} // namespace

PeopleListModel::PeopleListModel(const SettingsModel &settings, QObject *parent)
    : QAbstractListModel(parent)
    , m_settings(settings)
    , m_rows(int(settings.cfg().contacts.size())) {}

int PeopleListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QVariant PeopleListModel::data(const QModelIndex &index, int role) const {
    const QList<Contact> &people = m_settings.cfg().contacts;
    // Checked against the contacts as they are now: after a removal they can be fewer than m_rows
    // until refresh() runs.
    if (!index.isValid() || index.row() >= people.size())
        return {};
    const Contact &person = people.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return person.name.isEmpty() ? person.email : person.name;
    case TwoLineRowDelegate::DetailRole:
    case Qt::AccessibleDescriptionRole:
        return person.subtitle();
    default:
        return {};
    }
}

Qt::ItemFlags PeopleListModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::ItemIsDropEnabled; // drops go between rows, never onto one
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList PeopleListModel::mimeTypes() const {
    return {kRowsMime};
}

QMimeData *PeopleListModel::mimeData(const QModelIndexList &indexes) const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    QList<qint64> rows;
    for (const QModelIndex &index : indexes) {
        if (index.isValid())
            rows.append(index.row());
    }
    out << rows;
    auto *data = new QMimeData;
    data->setData(kRowsMime, bytes);
    return data;
}

bool PeopleListModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int,
                                   const QModelIndex &parent) {
    if (!data || action != Qt::MoveAction || !data->hasFormat(kRowsMime))
        return false;
    QDataStream in(data->data(kRowsMime));
    QList<qint64> rows;
    in >> rows;
    if (in.status() != QDataStream::Ok || rows.isEmpty())
        return false;
    qint64 destination = row;
    // The view passes -1 for a drop that isn't between two rows. With four people, a drop on the
    // empty space below them gives 4, the end.
    if (destination < 0)
        destination = parent.isValid() ? parent.row() : m_rows;
    Q_EMIT moveRequested(rows, destination);
    // The move is made on the configuration, which then redraws the list; the view must not
    // remove the dragged rows itself afterwards.
    return false;
}

void PeopleListModel::refresh() {
    const int rows = int(m_settings.cfg().contacts.size());
    // A reset costs the view its selection and cursor, so it is kept for a changed count. With the
    // same count, as when a name is edited, dataChanged redraws the rows and both stay.
    if (rows != m_rows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else if (rows > 0) {
        Q_EMIT dataChanged(index(0), index(rows - 1));
    }
}
