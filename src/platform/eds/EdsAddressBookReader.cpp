#include "platform/eds/EdsAddressBookReader.h"

#include <QByteArray>
#include <libebook/libebook.h>
#include <optional>

namespace {

QString takeString(gpointer text) {
    auto *chars = static_cast<gchar *>(text);
    QString result = QString::fromUtf8(chars).trimmed();
    g_free(chars);
    return result;
}

// How strongly an address is preferred: PREF=n gives n, TYPE=pref gives 1; lower is stronger.
std::optional<int> preference(EVCardAttribute *attribute) {
    std::optional<int> rank;
    if (e_vcard_attribute_has_type(attribute, "PREF"))
        rank = 1;
    GList *values = e_vcard_attribute_get_param(attribute, "PREF");
    for (GList *v = values; v; v = v->next) {
        bool ok = false;
        const int n = QByteArray(static_cast<const char *>(v->data)).trimmed().toInt(&ok);
        if (ok && n >= 1 && (!rank || n < *rank))
            rank = n;
    }
    return rank;
}

AddressCard toCard(EContact *contact) {
    AddressCard card;
    card.givenName = takeString(e_contact_get(contact, E_CONTACT_GIVEN_NAME));
    card.familyName = takeString(e_contact_get(contact, E_CONTACT_FAMILY_NAME));
    card.title = takeString(e_contact_get(contact, E_CONTACT_TITLE));
    card.department = takeString(e_contact_get(contact, E_CONTACT_ORG_UNIT));
    // The raw attributes, not the e-mail list field: they carry the preference marks.
    GList *attributes = e_contact_get_attributes(contact, E_CONTACT_EMAIL);
    std::optional<int> strongest;
    for (GList *a = attributes; a; a = a->next) {
        auto *attribute = static_cast<EVCardAttribute *>(a->data);
        card.emails << takeString(e_vcard_attribute_get_value(attribute));
        const std::optional<int> rank = preference(attribute);
        if (rank && !card.emails.last().isEmpty() && (!strongest || *rank < *strongest)) {
            strongest = rank;
            card.preferred = card.emails.size() - 1;
        }
    }
    g_list_free_full(attributes, reinterpret_cast<GDestroyNotify>(e_vcard_attribute_free));
    return card;
}

// The cards with an e-mail address of one source; absent when it cannot be opened.
std::optional<QList<AddressCard>> readSource(ESource *source, const char *query) {
    GError *error = nullptr;
    // Wait for the backend however long it takes: a wait of 0 never returns for the local book.
    // The caller's time-out keeps the user from waiting that long.
    EClient *client = e_book_client_connect_sync(source, guint32(-1), nullptr, &error);
    if (!client) {
        g_clear_error(&error);
        return std::nullopt;
    }
    QList<AddressCard> cards;
    GSList *contacts = nullptr;
    // A failure part-way gives what was read so far, which for this call is nothing.
    if (e_book_client_get_contacts_sync(E_BOOK_CLIENT(client), query, &contacts, nullptr, &error)) {
        for (GSList *c = contacts; c; c = c->next)
            cards << toCard(E_CONTACT(c->data));
    }
    g_clear_error(&error);
    g_slist_free_full(contacts, g_object_unref);
    g_object_unref(client);
    return cards;
}

AddressBookResult readRegistry(ESourceRegistry *registry) {
    GList *sources = e_source_registry_list_enabled(registry, E_SOURCE_EXTENSION_ADDRESS_BOOK);
    // A bus without the address-book services still "opens" a registry, with no sources.
    if (!sources)
        return AddressBookResult{AddressBookRefusal::Unavailable, {}};

    EBookQuery *exists = e_book_query_field_exists(E_CONTACT_EMAIL);
    gchar *query = e_book_query_to_string(exists);
    e_book_query_unref(exists);

    AddressBookResult result;
    bool opened = false;
    for (GList *s = sources; s; s = s->next) {
        if (std::optional<QList<AddressCard>> cards = readSource(E_SOURCE(s->data), query)) {
            opened = true;
            result.cards << *cards;
        }
    }
    g_free(query);
    g_list_free_full(sources, g_object_unref);
    if (!opened)
        result.refusal = AddressBookRefusal::Unavailable;
    return result;
}

// The client libraries read settings whose schemas come with the address-book service; GLib
// ends the whole program when one is missing (no service installed, or XDG_DATA_DIRS leaving
// the system's folders out). Without them the address book cannot be read anyway.
bool schemasInstalled() {
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (!source)
        return false;
    for (const char *id : {"org.gnome.evolution-data-server", "org.gnome.Evolution.DefaultSources",
                           "org.gnome.evolution-data-server.addressbook"}) {
        GSettingsSchema *schema = g_settings_schema_source_lookup(source, id, TRUE);
        if (!schema)
            return false;
        g_settings_schema_unref(schema);
    }
    return true;
}

} // namespace

AddressBookResult EdsAddressBookReader::readAll() {
    if (!schemasInstalled())
        return AddressBookResult{AddressBookRefusal::Unavailable, {}};
    // The synchronous calls run their own loops; a context of this thread's own keeps them off
    // the application's main context.
    GMainContext *context = g_main_context_new();
    g_main_context_push_thread_default(context);

    AddressBookResult result{AddressBookRefusal::Unavailable, {}};
    GError *error = nullptr;
    if (ESourceRegistry *registry = e_source_registry_new_sync(nullptr, &error)) {
        result = readRegistry(registry);
        g_object_unref(registry);
    }
    g_clear_error(&error);

    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    return result;
}
