#include "config/ConfigCodec.h"

#include "config/ConfigReader.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The root keys of the settings file.
const QString kHotkey = QStringLiteral("MacHotkey");
const QString kMyName = QStringLiteral("MyName");
const QString kLinkScheme = QStringLiteral("LinkScheme");
const QString kAutoSend = QStringLiteral("AutoSend");
const QString kPasteDelayMs = QStringLiteral("PasteDelayMs");
const QString kMeetingMinutes = QStringLiteral("MeetingMinutes");
const QString kSetupComplete = QStringLiteral("SetupComplete");
const QString kDefaultActions = QStringLiteral("DefaultActions");
const QString kContacts = QStringLiteral("Contacts");
const QString kGroups = QStringLiteral("Groups");
// Nested keys.
const QString kLabel = QStringLiteral("Label");
const QString kType = QStringLiteral("Type");
const QString kText = QStringLiteral("Text");
const QString kEnabled = QStringLiteral("Enabled");
const QString kName = QStringLiteral("Name");
const QString kEmail = QStringLiteral("Email");
const QString kNote = QStringLiteral("Note");
const QString kHideDefaults = QStringLiteral("HideDefaults");
const QString kExternal = QStringLiteral("External");
const QString kExtraActions = QStringLiteral("ExtraActions");
const QString kInfo = QStringLiteral("Info");
const QString kSendMode = QStringLiteral("SendMode");
const QString kMembers = QStringLiteral("Members");

QJsonArray actionsToJson(const QList<PagerAction> &actions) {
    QJsonArray array;
    for (const PagerAction &a : actions)
        array.append(ConfigCodec::toJson(a));
    return array;
}

} // namespace

std::optional<AppConfig> ConfigCodec::decode(const QByteArray &json) {
    std::optional<AppConfig> config = ConfigReader::read(json);
    if (config)
        normalise(*config);
    return config;
}

void ConfigCodec::normalise(AppConfig &c) {
    c.defaultActions.removeIf([](const PagerAction &a) { return a.type == u"voice"; });
    if (c.defaultActions.isEmpty())
        c.defaultActions = AppConfig::builtInActions();
    if (c.hotkey.isEmpty())
        c.hotkey = AppConfig::defaultHotkey;
    if (c.pasteDelayMs < 500)
        c.pasteDelayMs = AppConfig::defaultPasteDelayMs;
    if (c.meetingMinutes < 5)
        c.meetingMinutes = AppConfig::defaultMeetingMinutes;
}

QJsonObject ConfigCodec::toJson(const PagerAction &action) {
    QJsonObject o;
    o.insert(kLabel, action.label);
    o.insert(kType, action.type);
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
    o.insert(kMembers, QJsonArray::fromStringList(group.members));
    if (group.hideDefaults)
        o.insert(kHideDefaults, *group.hideDefaults);
    if (group.extraActions)
        o.insert(kExtraActions, actionsToJson(*group.extraActions));
    return o;
}

QJsonObject ConfigCodec::toJson(const AppConfig &config) {
    QJsonObject root;
    root.insert(kHotkey, config.hotkey);
    root.insert(kMyName, config.myName);
    root.insert(kLinkScheme, config.linkScheme);
    root.insert(kAutoSend, config.autoSend);
    root.insert(kPasteDelayMs, config.pasteDelayMs);
    root.insert(kMeetingMinutes, config.meetingMinutes);
    root.insert(kSetupComplete, config.setupComplete);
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
