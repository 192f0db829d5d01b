#pragma once

#include "core/contacts/AddressCard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Reads the cards of a vCard file (versions 2.1, 3.0 and 4.0, as exported by Outlook, Google
// Contacts, Thunderbird, phones and the desktop address books). Tolerant: a card without END
// ends where the next begins or the file ends, unknown properties are skipped, and text in an
// unknown character set is read as UTF-8 when it is valid UTF-8 and as Windows-1252 otherwise.
class VCardReader {
public:
    // Every card of the text, in file order.
    static QList<AddressCard> read(const QByteArray &bytes);

    // Every card of the file; absent when the file cannot be read.
    static std::optional<QList<AddressCard>> readFile(const QString &path);
};
