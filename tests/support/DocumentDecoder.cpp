/*
 * Turns the bytes of a settings file into an AppConfig in two stages: the JSON is parsed as a
 * whole, then each record is picked out of its object by key. The small readers at the bottom give
 * an empty optional both for a missing key and for a value of the wrong type, and the record
 * readers above them choose the fallback or keep the gap. Only unparsable JSON or a root that is
 * not an object makes decoding fail; anything wrong further in costs the field or list it sits in.
 */
#include "DocumentDecoder.h"

#include "core/config/ConfigCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// The keys of the settings file.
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

// A missing key gives an undefined value, which is no string either, so absent, null and wrongly
// typed all come back as nothing. An empty string in the file is still a string and is returned as
// such. The other readers treat a missing key the same way.
std::optional<QString> readString(const QJsonObject &o, const QString &key) {
    const QJsonValue v = o.value(key);
    if (v.isString())
        return v.toString();
    return std::nullopt;
}

std::optional<bool> readBool(const QJsonObject &o, const QString &key) {
    const QJsonValue v = o.value(key);
    if (v.isBool())
        return v.toBool();
    return std::nullopt;
}

// Whole numbers only: 2500 and 2500.0 read, 2500.5 and "2500" do not.
std::optional<qint64> readInteger(const QJsonObject &o, const QString &key) {
    const QJsonValue v = o.value(key);
    if (!v.isDouble())
        return std::nullopt;
    // The argument is what toInteger returns when the number does not fit, so asking with two
    // different fallbacks exposes a failure: 2500.5 gives 0 and then 1, which differ, while 2500
    // gives 2500 twice. A real 0 gives 0 both times and is accepted, which a single call with
    // fallback 0 could not tell from a failure.
    const qint64 a = v.toInteger(0);
    const qint64 b = v.toInteger(1);
    if (a != b)
        return std::nullopt; // not representable as a whole 64-bit number
    return a;
}

// An array is of the wrong type as a whole when any element is not a string.
std::optional<QStringList> readStrings(const QJsonObject &o, const QString &key) {
    const QJsonValue v = o.value(key);
    if (!v.isArray())
        return std::nullopt;
    const QJsonArray array = v.toArray();
    QStringList result;
    result.reserve(array.size());
    for (const QJsonValue &element : array) {
        // Strings already collected are dropped too: ["a", 3] gives nothing, not a list with "a"
        // alone, while [] gives an empty list.
        if (!element.isString())
            return std::nullopt;
        result.append(element.toString());
    }
    return result;
}

// An array of objects is of the wrong type only when an element is not an object; objects with
// bad fields are read with fallbacks.
template <typename T, typename Read>
std::optional<QList<T>> readObjects(const QJsonObject &o, const QString &key, Read read) {
    const QJsonValue v = o.value(key);
    if (!v.isArray())
        return std::nullopt;
    const QJsonArray array = v.toArray();
    QList<T> result;
    result.reserve(array.size());
    for (const QJsonValue &element : array) {
        // The element reader cannot report failure, so only the kind of the element counts here:
        // [{}, {}] gives two records made of fallbacks, [{}, 3] gives nothing at all.
        if (!element.isObject())
            return std::nullopt;
        result.append(read(element.toObject()));
    }
    return result;
}

// All or nothing, like the lists: one value that is not a string discards the whole map. An empty
// object gives an empty map, which stays distinct from a missing one.
std::optional<InfoMap> readInfo(const QJsonObject &o, const QString &key) {
    const QJsonValue v = o.value(key);
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject object = v.toObject();
    InfoMap result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            return std::nullopt;
        result.insert(it.key(), it.value().toString());
    }
    return result;
}

// Label and type always get a value, with "message" as the type when none can be read. Text and
// enabled are handed on as optionals, so that PagerAction::make can see that the file did not give
// them.
PagerAction readAction(const QJsonObject &o) {
    return PagerAction::make(readString(o, kLabel).value_or(QString()),
                             readString(o, kType).value_or(QStringLiteral("message")),
                             readString(o, kText), readBool(o, kEnabled));
}

// Only name and email fall back to empty text. The other fields stay unset when they are absent or
// of the wrong type, so an ExtraActions of [] is kept apart from no ExtraActions at all.
Contact readContact(const QJsonObject &o) {
    Contact c;
    c.name = readString(o, kName).value_or(QString());
    c.email = readString(o, kEmail).value_or(QString());
    c.note = readString(o, kNote);
    c.hideDefaults = readBool(o, kHideDefaults);
    c.external = readBool(o, kExternal);
    c.extraActions = readObjects<PagerAction>(o, kExtraActions, readAction);
    c.info = readInfo(o, kInfo);
    return c;
}

ContactGroup readGroup(const QJsonObject &o) {
    ContactGroup g;
    g.name = readString(o, kName).value_or(QString());
    g.note = readString(o, kNote);
    g.sendMode = readString(o, kSendMode);
    // Unlike the extra actions below, missing members and an empty list of members come out the
    // same.
    g.members = readStrings(o, kMembers).value_or(QStringList());
    g.hideDefaults = readBool(o, kHideDefaults);
    g.extraActions = readObjects<PagerAction>(o, kExtraActions, readAction);
    return g;
}

} // namespace

std::optional<AppConfig> DocumentDecoder::decode(const QByteArray &json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Valid JSON is not enough: a root of [] parses without error and is still refused. An empty
    // object is accepted and gives a configuration of defaults.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}

// Each setting falls back on its own, so a PasteDelayMs of "2500" in quotes yields the default
// delay and leaves its neighbours as read. Normalising comes last because it has to see the
// complete configuration, fallbacks included.
AppConfig DocumentDecoder::fromJson(const QJsonObject &root) {
    AppConfig c;
    c.hotkey = readString(root, kHotkey).value_or(AppConfig::defaultHotkey);
    c.myName = readString(root, kMyName).value_or(QString());
    c.linkScheme = readString(root, kLinkScheme).value_or(QStringLiteral("msteams"));
    c.autoSend = readBool(root, kAutoSend).value_or(true);
    c.pasteDelayMs = readInteger(root, kPasteDelayMs).value_or(AppConfig::defaultPasteDelayMs);
    c.meetingMinutes =
        readInteger(root, kMeetingMinutes).value_or(AppConfig::defaultMeetingMinutes);
    c.setupComplete = readBool(root, kSetupComplete).value_or(false);
    c.defaultActions =
        readObjects<PagerAction>(root, kDefaultActions, readAction).value_or(QList<PagerAction>());
    c.contacts = readObjects<Contact>(root, kContacts, readContact).value_or(QList<Contact>());
    c.groups = readObjects<ContactGroup>(root, kGroups, readGroup).value_or(QList<ContactGroup>());

    ConfigCodec::normalise(c); // the differential test compares reading, not normalising
    return c;
}
