#pragma once

#include "core/contacts/CardFile.h"
#include "core/contacts/CsvReader.h"

#include <QList>
#include <QString>
#include <optional>

// What the columns of a contacts export mean, told by their headers (ignoring case and the
// blanks around them): Outlook (desktop and web, also in German, French and Spanish), Google
// Contacts (the current and the older export), Thunderbird, and the organisation's user list
// from the Microsoft 365 and Entra admin centres.
class CsvColumns {
public:
    enum class Role {
        Given,
        Family,
        Display,
        Email,
        SignIn, // the Entra sign-in name, which Teams links need
        JobTitle,
        WeakTitle, // "Title": a job title, unless a "Job Title" column says Outlook's honorific
        Department,
    };

    // The role of a header, or nothing for a column no import needs.
    static std::optional<Role> roleOf(const QString &header);

    // One card per row with the row's fields in their roles. The addresses are the sign-in name
    // (unless it is empty or a guest's "#EXT#" name), then every e-mail column in file order.
    // Fails, naming the columns it looked for, when no column holds addresses.
    static CardFile cards(const CsvTable &table);
};
