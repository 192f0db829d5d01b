#pragma once

#include <QAbstractListModel>
#include <QList>

class SettingsModel;

// The configured people as rows of the People tab, in pager order: the name (or the address
// when the name is empty) over the person's subtitle. Rows can be dragged to another place; the
// model only reports where they were dropped, the tab makes the move.
class PeopleListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PeopleListModel(const SettingsModel &settings, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

    // Shows the configuration as it is now.
    void refresh();

Q_SIGNALS:
    // Rows dragged to stand before `destination` (the number of rows: at the end).
    void moveRequested(const QList<qint64> &rows, qint64 destination);

private:
    const SettingsModel &m_settings;
    int m_rows = 0;
};
