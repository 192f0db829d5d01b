/*
 * Turns the configuration into JSON objects and reads it back from bytes. Reading goes through
 * ConfigReader and then normalise(), so a decoded configuration has had its unusable values
 * replaced. Writing builds a QJsonObject from the inside out, with the overloads for actions,
 * contacts and groups feeding the one for the whole configuration, and serialize() makes the
 * bytes. ConfigEncoder writes the same fields straight to text, so a field added here has to be
 * added there too.
 */
#include "core/config/ConfigCodec.h"

#include "core/config/ConfigKeys.h"
#include "core/config/ConfigReader.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The root keys of the settings file.
const QString kHotkey = QString::fromLatin1(ConfigKeys::hotkey);
const QString kMyName = QString::fromLatin1(ConfigKeys::myName);
const QString kLinkScheme = QString::fromLatin1(ConfigKeys::linkScheme);
const QString kAutoSend = QString::fromLatin1(ConfigKeys::autoSend);
const QString kPasteDelayMs = QString::fromLatin1(ConfigKeys::pasteDelayMs);
const QString kMeetingMinutes = QString::fromLatin1(ConfigKeys::meetingMinutes);
const QString kSetupComplete = QString::fromLatin1(ConfigKeys::setupComplete);
const QString kDefaultActions = QString::fromLatin1(ConfigKeys::defaultActions);
const QString kContacts = QString::fromLatin1(ConfigKeys::contacts);
const QString kGroups = QString::fromLatin1(ConfigKeys::groups);
// Nested keys.
const QString kLabel = QString::fromLatin1(ConfigKeys::label);
const QString kType = QString::fromLatin1(ConfigKeys::type);
const QString kText = QString::fromLatin1(ConfigKeys::text);
const QString kEnabled = QString::fromLatin1(ConfigKeys::enabled);
const QString kName = QString::fromLatin1(ConfigKeys::name);
const QString kEmail = QString::fromLatin1(ConfigKeys::email);
const QString kNote = QString::fromLatin1(ConfigKeys::note);
const QString kHideDefaults = QString::fromLatin1(ConfigKeys::hideDefaults);
const QString kExternal = QString::fromLatin1(ConfigKeys::external);
const QString kExtraActions = QString::fromLatin1(ConfigKeys::extraActions);
const QString kInfo = QString::fromLatin1(ConfigKeys::info);
const QString kSendMode = QString::fromLatin1(ConfigKeys::sendMode);
const QString kMembers = QString::fromLatin1(ConfigKeys::members);

QJsonArray actionsToJson(const QList<PagerAction> &actions) {
    QJsonArray array;
    for (const PagerAction &a : actions)
        array.append(ConfigCodec::toJson(a));
    return array;
}

} // namespace

std::optional<AppConfig> ConfigCodec::decode(const QByteArray &json, const AppConfig *previous) {
    std::optional<AppConfig> config = ConfigReader::read(json, previous);
    // When the reader yields nothing, the empty optional is passed on; no default configuration
    // takes its place, so the caller can tell a failed read from an empty file object.
    if (config)
        normalise(*config);
    return config;
}

// Running it twice changes nothing more: each replacement value passes the test that brought it
// in.
void ConfigCodec::normalise(AppConfig &c) {
    // The removal comes before the test for an empty list, so a list holding only "voice" actions
    // ends up as the built-in one. Extra actions of contacts and groups are not filtered.
    c.defaultActions.removeIf([](const PagerAction &a) { return a.type == u"voice"; });
    if (c.defaultActions.isEmpty())
        c.defaultActions = AppConfig::builtInActions();
    if (c.hotkey.isEmpty())
        c.hotkey = AppConfig::defaultHotkey;
    // Too small a value is replaced by the default, not raised to the limit: 499 becomes 2500,
    // while 500 stays. There is no upper limit.
    if (c.pasteDelayMs < 500)
        c.pasteDelayMs = AppConfig::defaultPasteDelayMs;
    // Works the same way: 4 becomes 30, 5 stays 5.
    if (c.meetingMinutes < AppConfig::minStoredMeetingMinutes)
        c.meetingMinutes = AppConfig::defaultMeetingMinutes;
}

QJsonObject ConfigCodec::toJson(const PagerAction &action) {
    QJsonObject o;
    o.insert(kLabel, action.label);
    o.insert(kType, action.type);
    // Optional fields are written only when set, which keeps "not given" apart from a given empty
    // text or false. The order of the inserts does not matter, as QJsonObject keeps its keys
    // sorted.
    if (action.text)
        o.insert(kText, *action.text);
    if (action.enabled)
        o.insert(kEnabled, *action.enabled);
    return o;
}

QJsonObject ConfigCodec::toJson(const Contact &contact) {
    QJsonObject o;
    o.insert(kName, contact.name);
    o.insert(kEmail, contact.email);
    if (contact.note)
        o.insert(kNote, *contact.note);
    if (contact.hideDefaults)
        o.insert(kHideDefaults, *contact.hideDefaults);
    if (contact.external)
        o.insert(kExternal, *contact.external);
    // A list that is set but empty is written as an empty array, and an unset one leaves no key;
    // `info` below follows the same rule with an empty object.
    if (contact.extraActions)
        o.insert(kExtraActions, actionsToJson(*contact.extraActions));
    if (contact.info) {
        QJsonObject info;
        for (auto it = contact.info->cbegin(); it != contact.info->cend(); ++it)
            info.insert(it.key(), it.value());
        o.insert(kInfo, info);
    }
    return o;
}

QJsonObject ConfigCodec::toJson(const ContactGroup &group) {
    QJsonObject o;
    o.insert(kName, group.name);
    if (group.note)
        o.insert(kNote, *group.note);
    if (group.sendMode)
        o.insert(kSendMode, *group.sendMode);
    // Always written, even when empty. The addresses go out as stored, without a lookup among the
    // contacts, so one that matches nobody is kept.
    o.insert(kMembers, QJsonArray::fromStringList(group.members));
    if (group.hideDefaults)
        o.insert(kHideDefaults, *group.hideDefaults);
    if (group.extraActions)
        o.insert(kExtraActions, actionsToJson(*group.extraActions));
    return o;
}

// Holds only the keys known here; unknown keys of an existing file are not carried over, whereas
// ConfigEncoder::encode() takes them as a separate argument.
QJsonObject ConfigCodec::toJson(const AppConfig &config) {
    QJsonObject root;
    root.insert(kHotkey, config.hotkey);
    root.insert(kMyName, config.myName);
    root.insert(kLinkScheme, config.linkScheme);
    root.insert(kAutoSend, config.autoSend);
    root.insert(kPasteDelayMs, config.pasteDelayMs);
    root.insert(kMeetingMinutes, config.meetingMinutes);
    root.insert(kSetupComplete, config.setupComplete);
    // The list is written as it stands, without normalise(): an empty one goes out as an empty
    // array and turns into the built-in actions when decoded.
    root.insert(kDefaultActions, actionsToJson(config.defaultActions));
    QJsonArray contacts;
    for (const Contact &c : config.contacts)
        contacts.append(toJson(c));
    root.insert(kContacts, contacts);
    QJsonArray groups;
    for (const ContactGroup &g : config.groups)
        groups.append(toJson(g));
    root.insert(kGroups, groups);
    return root;
}

QByteArray ConfigCodec::serialize(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}
