/*
 * Works out from a CSV table's header what each column means and builds one address card per row
 * from the columns it recognises. A header is looked up among exact names first, then tried
 * against the numbered Google pattern. `cards` settles the column roles once for the table and
 * then applies them to each row, so decisions that depend on the whole header are made before the
 * first row is read. A table without an address column gives a failure text in place of cards.
 */
#include "core/contacts/CsvColumns.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace {

using Role = CsvColumns::Role;

// Headers as the exports write them, lower-cased.
const QHash<QString, Role> &knownHeaders() {
    // Built on the first call and shared afterwards. C++ makes this initialisation safe when
    // several threads arrive at once, and the table is only read from then on.
    static const QHash<QString, Role> headers = [] {
        QHash<QString, Role> h;
        // Names must be written in lower case, as `roleOf` lower-cases the header before the
        // lookup. Some hold accented letters, hence the UTF-8 conversion. A name listed under two
        // roles would end up with the later one.
        const auto add = [&h](Role role, std::initializer_list<const char *> names) {
            for (const char *name : names)
                h.insert(QString::fromUtf8(name), role);
        };
        add(Role::Given, {"first name", "given name", "givenname", "vorname", "prénom", "nombre"});
        add(Role::Family,
            {"last name", "family name", "surname", "nachname", "nom", "apellidos", "apellido"});
        add(Role::Display, {"display name", "displayname", "name", "anzeigename"});
        add(Role::Email,
            {// Outlook, desktop and web
             "e-mail address", "e-mail 2 address", "e-mail 3 address", "email address",
             // Outlook in German, French and Spanish
             "e-mail-adresse", "e-mail 2: adresse", "e-mail 3: adresse", "adresse de messagerie",
             "adresse de messagerie 2", "adresse de messagerie 3",
             "dirección de correo electrónico", "dirección de correo electrónico 2",
             "dirección de correo electrónico 3",
             // Thunderbird, also in German
             "primary email", "secondary email", "primäre e-mail-adresse",
             "sekundäre e-mail-adresse",
             // the Entra user list, and plain lists
             "mail", "email", "e-mail"});
        // Kept apart from the e-mail columns because `cards` puts the sign-in name ahead of the
        // other addresses and leaves out guests' names.
        add(Role::SignIn, {"userprincipalname", "user principal name"});
        add(Role::JobTitle, {"job title", "jobtitle", "organization title", "position", "fonction",
                             "puesto", "arbeitstitel"});
        // A role of its own, since whether this column counts depends on the other headers.
        add(Role::WeakTitle, {"title"});
        add(Role::Department,
            {"department", "organization department", "abteilung", "service", "departamento"});
        return h;
    }();
    return headers;
}

// The older Google export numbers its repeated columns: "E-mail 2 - Value",
// "Organization 1 - Title".
std::optional<Role> numberedGoogleRole(const QString &header) {
    // Expects a header already trimmed and lower-cased. "e-mail 2 - value" matches and yields
    // "e-mail" and "value"; "e-mail 2 - type" does not match, so that column is ignored.
    static const QRegularExpression numbered(
        QStringLiteral("^(e-mail|organization) \\d+ - (value|title|department)$"));
    const QRegularExpressionMatch match = numbered.match(header);
    if (!match.hasMatch())
        return std::nullopt;
    const QString what = match.captured(2);
    // The pattern also lets through mixed pairs such as "e-mail 1 - title" or "organization 1 -
    // value"; these get no role.
    if (match.captured(1) == u"e-mail")
        return what == u"value" ? std::optional(Role::Email) : std::nullopt;
    if (what == u"title")
        return Role::JobTitle;
    if (what == u"department")
        return Role::Department;
    return std::nullopt;
}

// Google writes several addresses of one kind into one field, separated by " ::: ".
void appendAddresses(QStringList &addresses, const QString &field) {
    if (!field.contains(QStringLiteral(":::"))) {
        addresses << field;
        return;
    }
    // "a ::: b" splits into "a " and " b", so each part has to be trimmed again although the whole
    // field already was.
    for (const QString &part : field.split(QStringLiteral(":::")))
        addresses << part.trimmed();
}

// Where a shape has several columns of one kind, the first filled one counts.
void keepFirst(QString &slot, const QString &value) {
    if (slot.isEmpty())
        slot = value;
}

} // namespace

std::optional<CsvColumns::Role> CsvColumns::roleOf(const QString &header) {
    const QString key = header.trimmed().toLower();
    const auto known = knownHeaders().constFind(key);
    if (known != knownHeaders().constEnd())
        return *known;
    return numberedGoogleRole(key);
}

CardFile CsvColumns::cards(const CsvTable &table) {
    // The recognised columns with their positions, in ascending order. The row loop depends on
    // that order: once one position lies past the end of a short row, all later ones do too, and
    // addresses come out in file order.
    QList<std::pair<qsizetype, Role>> columns;
    bool hasAddress = false;
    // Has to be known for the whole header before any row is read, because a "Title" column may
    // stand to the left of "Job Title".
    bool hasJobTitle = false;
    for (qsizetype i = 0; i < table.header.size(); ++i) {
        if (const std::optional<Role> role = roleOf(table.header[i])) {
            columns.append({i, *role});
            hasAddress = hasAddress || *role == Role::Email || *role == Role::SignIn;
            hasJobTitle = hasJobTitle || *role == Role::JobTitle;
        }
    }
    if (!hasAddress)
        return {{},
                //: The quoted names are column headings as the exports write them: keep them.
                QCoreApplication::translate(
                    "CsvColumns",
                    "None of this file\u2019s columns holds e-mail addresses. Looked for: "
                    "\u201C"
                    "E-mail Address\u201D (Outlook; \u201C"
                    "E-Mail-Adresse\u201D, "
                    "\u201C"
                    "Adresse de messagerie\u201D, \u201C"
                    "Dirección de correo "
                    "electrónico\u201D), \u201C"
                    "E-mail 1 - Value\u201D (Google), \u201CPrimary "
                    "Email\u201D (Thunderbird), \u201CuserPrincipalName\u201D and \u201Cmail\u201D "
                    "(Entra user list), \u201C"
                    "Email\u201D.")};

    CardFile result;
    result.cards.reserve(table.rows.size());
    for (const QStringList &row : table.rows) {
        AddressCard card;
        QString display;
        // Held back until the row is done: the sign-in name goes first among the addresses even if
        // its column comes after the e-mail columns.
        QString signIn;
        QStringList addresses;
        for (const auto &[index, role] : std::as_const(columns)) {
            if (index >= row.size())
                break; // a short row: the rest of its fields are empty
            const QString value = row[index].trimmed();
            // Without this an empty e-mail field would add an empty address to the card.
            if (value.isEmpty())
                continue;
            switch (role) {
            case Role::Given:
                keepFirst(card.givenName, value);
                break;
            case Role::Family:
                keepFirst(card.familyName, value);
                break;
            case Role::Display:
                keepFirst(display, value);
                break;
            case Role::Email:
                appendAddresses(addresses, value);
                break;
            case Role::SignIn:
                keepFirst(signIn, value);
                break;
            case Role::JobTitle:
                keepFirst(card.title, value);
                break;
            case Role::WeakTitle:
                // The header decides, not the row: with "Title" and "Job Title" columns holding
                // "Dr" and "Engineer", the card gets "Engineer", and if the job title is blank it
                // gets no title at all. With "Title" as the only title column, its value is used.
                if (!hasJobTitle)
                    keepFirst(card.title, value);
                break;
            case Role::Department:
                keepFirst(card.department, value);
                break;
            }
        }
        // A guest's sign-in name (someone_other.org#EXT#@tenant) is no address to page.
        if (!signIn.isEmpty() && !signIn.contains(QStringLiteral("#EXT#"), Qt::CaseInsensitive))
            card.emails << signIn;
        // For a sign-in name s and e-mail columns holding "a" and "b ::: c", the card's addresses
        // are s, a, b, c.
        card.emails << addresses;
        // The display name goes in whole, without being split into given and family name, and only
        // when both are empty. A row with just a family name keeps that alone.
        if (card.givenName.isEmpty() && card.familyName.isEmpty())
            card.givenName = display;
        // A row without an address still gives a card; `ContactCandidates::fromCards` later skips
        // cards that make no contact.
        result.cards.append(std::move(card));
    }
    return result;
}
