#pragma once

#include "core/config/Contact.h"

#include <QAbstractListModel>
#include <QList>

class ContactsPickerModel;

// The candidates the contacts picker's search shows, one tick box each: the name over the
// address and job title. Ticks go to the picker model, which keeps them while a search hides
// the row.
class PickerRowsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PickerRowsModel(ContactsPickerModel &picker, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The second line of a row: the address, and " · " and the job title when there is one.
    static QString detail(const Contact &candidate);

private:
    ContactsPickerModel &m_picker;
    QList<Contact> m_rows;
};
