#pragma once

#include "core/contacts/AddressCard.h"

#include <QList>
#include <QString>

// The cards a contacts file gave, or why it gave none (in words for the user).
struct CardFile {
    QList<AddressCard> cards;
    QString failure; // empty when the file was read

    bool isRead() const { return failure.isEmpty(); }
    static CardFile failed(QString why) { return {{}, std::move(why)}; }
};
