#include "core/contacts/AddressCard.h"

std::optional<Contact> AddressCard::toContact() const {
    if (emails.isEmpty() || emails.first().isEmpty())
        return std::nullopt;
    const QString &email = emails.first();
    QStringList parts;
    if (!givenName.isEmpty())
        parts << givenName;
    if (!familyName.isEmpty())
        parts << familyName;
    const QString name = parts.isEmpty() ? email : parts.join(u' ');
    return Contact(name, email, title, department);
}
