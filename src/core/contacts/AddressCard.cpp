#include "core/contacts/AddressCard.h"

std::optional<Contact> AddressCard::toContact() const {
    // An empty first address is no reason to pass over a filled second one.
    QString email = emails.value(preferred);
    for (qsizetype i = 0; email.isEmpty() && i < emails.size(); ++i)
        email = emails[i];
    if (email.isEmpty())
        return std::nullopt;
    QStringList parts;
    if (!givenName.isEmpty())
        parts << givenName;
    if (!familyName.isEmpty())
        parts << familyName;
    const QString name = parts.isEmpty() ? email : parts.join(u' ');
    return Contact(name, email, title, department);
}
