/*
 * Stores the shortcut through GSettings as one entry with a name, a command and a key binding. A
 * grab checks that the schemas exist, compares the wanted accelerator with the other listed
 * entries, fills in its own entry and then adds its path to the list if it is missing. An ungrab
 * takes the path off the list first and resets the entry's keys afterwards.
 */
#include "platform/gnome/GnomeCustomShortcut.h"

#include <gio/gio.h>

#include <memory>

namespace {

// Releases the settings object on every way out of a function, which matters in grab with its
// several early returns.
struct UnrefSettings {
    void operator()(GSettings *settings) const { g_object_unref(settings); }
};
using Settings = std::unique_ptr<GSettings, UnrefSettings>;

bool schemaInstalled(const char *id) {
    // GSettings aborts the program when it is asked for a schema that is not installed, so this
    // lookup has to come before the settings are opened. The default source is borrowed, while the
    // schema found is a reference to release.
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (!source)
        return false;
    GSettingsSchema *schema = g_settings_schema_source_lookup(source, id, TRUE);
    if (!schema)
        return false;
    g_settings_schema_unref(schema);
    return true;
}

QStringList stringList(GSettings *settings, const char *key) {
    QStringList result;
    gchar **values = g_settings_get_strv(settings, key);
    for (gchar **value = values; value && *value; ++value)
        result << QString::fromUtf8(*value);
    g_strfreev(values);
    return result;
}

bool setStringList(GSettings *settings, const char *key, const QStringList &values) {
    // These byte arrays own the text the pointers below refer to, so they have to live until the
    // call returns.
    QList<QByteArray> bytes;
    for (const QString &value : values)
        bytes << value.toUtf8();
    std::vector<const gchar *> pointers;
    for (const QByteArray &value : bytes)
        pointers.push_back(value.constData());
    // The array carries no length; GLib reads up to this null.
    pointers.push_back(nullptr);
    return g_settings_set_strv(settings, key, pointers.data());
}

QString stringValue(GSettings *settings, const char *key) {
    gchar *value = g_settings_get_string(settings, key);
    const QString result = QString::fromUtf8(value);
    g_free(value);
    return result;
}

Settings entry(const char *path) {
    return Settings(g_settings_new_with_path(GnomeCustomShortcut::entrySchema, path));
}

} // namespace

GnomeCustomShortcut::GnomeCustomShortcut(QString program, QObject *parent)
    : HotkeyBackend(parent)
    , m_program(std::move(program)) {}

bool GnomeCustomShortcut::isAvailable() {
    return schemaInstalled(listSchema) && schemaInstalled(entrySchema);
}

QString GnomeCustomShortcut::accelerator(const KeyCombination &combination) {
    // The modifiers are added in a fixed order, so the same combination gives the same text each
    // time and grab can compare it.
    QString result;
    if (combination.modifiers & Shortcut::Control)
        result += QStringLiteral("<Control>");
    if (combination.modifiers & Shortcut::Option)
        result += QStringLiteral("<Alt>");
    if (combination.modifiers & Shortcut::Shift)
        result += QStringLiteral("<Shift>");
    if (combination.modifiers & Shortcut::Command)
        result += QStringLiteral("<Super>");
    // The key names of the shortcut texts are the keysym names GNOME's accelerators use.
    return result + Shortcut::keyName(combination.keyCode);
}

QString GnomeCustomShortcut::command() const {
    // Quoting keeps a path with spaces one argument: /opt/my app/run becomes '/opt/my app/run'
    // before the option is added.
    gchar *quoted = g_shell_quote(m_program.toUtf8().constData());
    const QString result = QString::fromUtf8(quoted) + QStringLiteral(" --toggle");
    g_free(quoted);
    return result;
}

HotkeyResult GnomeCustomShortcut::grab(quint32 keyCode, quint32 modifiers) {
    if (!isAvailable())
        return HotkeyResult::failed(HotkeyFailure::NoSession);
    const QString wanted = accelerator({keyCode, modifiers});
    const Settings list(g_settings_new(listSchema));
    QStringList paths = stringList(list.get(), "custom-keybindings");
    const QString own = QString::fromLatin1(entryPath);
    // Another entry with the same keys would fire both, or neither: the keys are taken.
    for (const QString &path : std::as_const(paths)) {
        // Skipping its own entry lets the program grab the same keys again without being told they
        // are taken.
        if (path == own)
            continue;
        const Settings other = entry(path.toUtf8().constData());
        if (stringValue(other.get(), "binding").compare(wanted, Qt::CaseInsensitive) == 0)
            return HotkeyResult::failed(HotkeyFailure::Taken);
    }
    const Settings mine = entry(entryPath);
    const bool written =
        g_settings_set_string(mine.get(), "name", "Hailstand") &&
        g_settings_set_string(mine.get(), "command", command().toUtf8().constData()) &&
        g_settings_set_string(mine.get(), "binding", wanted.toUtf8().constData());
    if (!written)
        return HotkeyResult::failed(HotkeyFailure::PortalRefused);
    // The path is listed only once the entry is filled in, so the list does not point to an entry
    // still empty. A later grab finds the path there and changes just the entry.
    if (!paths.contains(own)) {
        paths << own;
        if (!setStringList(list.get(), "custom-keybindings", paths))
            return HotkeyResult::failed(HotkeyFailure::PortalRefused);
    }
    // GSettings writes asynchronously; this waits until the pending writes are done.
    g_settings_sync();
    return HotkeyResult::ok();
}

void GnomeCustomShortcut::ungrab() {
    if (!isAvailable())
        return;
    const Settings list(g_settings_new(listSchema));
    QStringList paths = stringList(list.get(), "custom-keybindings");
    // The list is written back only if the path was in it.
    if (paths.removeAll(QString::fromLatin1(entryPath)) > 0)
        setStringList(list.get(), "custom-keybindings", paths);
    const Settings mine = entry(entryPath);
    for (const char *key : {"name", "command", "binding"})
        g_settings_reset(mine.get(), key);
    g_settings_sync();
}
