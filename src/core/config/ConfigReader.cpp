/*
 * Decodes the settings text in one forward pass: readRoot walks the top-level members of a
 * JsonReader and hands lists to readObjects, which calls the record reader it was given for the
 * object elements. The same JsonReader is passed down by reference, so a branch must consume
 * exactly the value it stands at, by reading or by skip(), before the loop asks for the next one.
 * Errors are not reported where they occur: helpers return nothing, and readRoot discards all
 * records at the end if the text was broken. The caches and the held people belong to a
 * ConfigReader that lives for a single read().
 */
#include "core/config/ConfigReader.h"

#include "core/config/ConfigKeys.h"

#include "core/config/JsonReader.h"

using namespace std::string_view_literals;

// One loop serves actions, people and groups, with the record reader passed as a pointer to
// member. Nothing means the value is unusable as a whole, while an empty array gives an empty
// list; callers that store an optional keep the two apart. The expected count only reserves room
// and never limits the list.
template <typename T, typename Read>
std::optional<QList<T>> ConfigReader::readObjects(JsonReader &r, Read read, qsizetype expected) {
    if (r.peek() != JsonReader::Kind::Array) {
        r.skip();
        return std::nullopt;
    }
    QList<T> list;
    list.reserve(expected); // as many as before: most edits leave the count as it was
    bool usable = true;
    r.enterArray();
    while (r.nextElement()) {
        if (usable && r.peek() == JsonReader::Kind::Object) {
            list.append((this->*read)(r));
        } else {
            // One element that is not an object spoils the whole list; the rest is only checked.
            usable = false;
            r.skip();
        }
    }
    // Records already read are dropped too: an object, then 5, then another object gives nothing,
    // not a list of one or two.
    if (!usable || r.failed())
        return std::nullopt;
    list.squeeze(); // held for the whole run: no room left over from growing
    return list;
}

std::optional<QList<PagerAction>> ConfigReader::readActions(JsonReader &r) {
    return readObjects<PagerAction>(r, &ConfigReader::readAction);
}

// Follows the same all-or-nothing rule as readObjects: ["a", 5] gives nothing, which readGroup
// turns into an empty member list.
std::optional<QStringList> ConfigReader::readStrings(JsonReader &r) {
    if (r.peek() != JsonReader::Kind::Array) {
        r.skip();
        return std::nullopt;
    }
    QStringList list;
    bool usable = true;
    r.enterArray();
    while (r.nextElement()) {
        if (usable && r.peek() == JsonReader::Kind::String) {
            list.append(r.string().value_or(QString())); // nothing only when the text breaks off
        } else {
            usable = false;
            r.skip();
        }
    }
    if (!usable || r.failed())
        return std::nullopt;
    return list;
}

std::optional<InfoMap> ConfigReader::readInfo(JsonReader &r, const Contact *before) {
    if (r.peek() != JsonReader::Kind::Object) {
        r.skip();
        return std::nullopt;
    }
    // Taken before the object is entered, so that the slice up to the position after it covers its
    // whole text. The details are cached by that text, so the same object with one more space
    // inside is a separate entry.
    const char *const from = r.position();
    std::optional<InfoMap> map = readInfoObject(r);
    // Checked before the cache is touched, so a half-read object never becomes an entry that
    // others would share.
    if (r.failed())
        return std::nullopt;
    const std::string_view text(from, size_t(r.position() - from));
    // The object had to be read anyway to find its end; the map just built is dropped in favour of
    // the shared one. An unusable object is cached as well, and gives nothing again.
    if (const auto known = m_infos.find(text); known != m_infos.end())
        return known->second;
    if (before && before->info == map)
        map = before->info; // and so for everybody else with these details written alike
    // The key is a view into the JSON bytes, not a copy, so these must outlive m_infos; they do,
    // as the reader is local to read().
    return m_infos.emplace(text, std::move(map)).first->second;
}

std::optional<InfoMap> ConfigReader::readInfoObject(JsonReader &r) {
    InfoMap map;
    // Keys whose last value is not text: the last of equal keys counts, so a later text mends an
    // earlier mistyped value, and a later mistyped value spoils an earlier text.
    QStringList mistyped;
    r.enterObject();
    while (r.nextMember()) {
        const QString key = r.keyText(m_details);
        if (r.peek() == JsonReader::Kind::String) {
            map.insert(key, r.string(m_details).value_or(QString()));
            mistyped.removeAll(key);
        } else {
            r.skip();
            map.remove(key);
            if (!mistyped.contains(key))
                mistyped.append(key);
        }
    }
    // With "a" given as "x" and then 5, the text is removed and "a" stays listed, so nothing is
    // returned. With 5 first and "x" second, the text takes "a" off the list and the map holds
    // "x".
    if (!mistyped.isEmpty() || r.failed())
        return std::nullopt;
    return map;
}

// Must be called with the reader at an object, which readObjects has checked. Text and enabled are
// passed on as optionals, so an absent value stays distinct from an empty or false one.
PagerAction ConfigReader::readAction(JsonReader &r) {
    std::optional<QString> label, type, text;
    std::optional<bool> enabled;
    r.enterObject();
    while (r.nextMember()) {
        const std::string_view key = r.key();
        if (key == ConfigKeys::label)
            label = r.string();
        else if (key == ConfigKeys::type)
            type = r.string();
        else if (key == ConfigKeys::text)
            text = r.string();
        else if (key == ConfigKeys::enabled)
            enabled = r.boolean();
        else
            r.skip();
    }
    return PagerAction::make(label.value_or(QString()), type.value_or(QStringLiteral("message")),
                             text, enabled);
}

Contact ConfigReader::readContact(JsonReader &r) {
    Contact c;
    // The same person in the records held: found by the address once it is read (the file
    // lists it first), expected in the same place until then.
    const Contact *before = m_before.expected();
    const auto text = [&r](const QString *previous) {
        return previous ? r.string(*previous) : r.string();
    };
    r.enterObject();
    while (r.nextMember()) {
        const std::string_view key = r.key();
        if (key == ConfigKeys::name) {
            // If the name comes before the address, the expected person is only a guess; a wrong
            // one costs the sharing, not the value.
            c.name = text(before ? &before->name : nullptr).value_or(QString());
        } else if (key == ConfigKeys::email) {
            c.email = text(before ? &before->email : nullptr).value_or(QString());
            // The lookup may find nobody, as for a newly added person; the fields after it are
            // then read without anything to share.
            before = m_before.withEmail(c.email);
            if (before)
                c.email = before->email;
        } else if (key == ConfigKeys::note) {
            c.note = text(before && before->note ? &*before->note : nullptr);
        } else if (key == ConfigKeys::hideDefaults) {
            c.hideDefaults = r.boolean();
        } else if (key == ConfigKeys::external) {
            c.external = r.boolean();
        } else if (key == ConfigKeys::extraActions) {
            c.extraActions = readActions(r);
        } else if (key == ConfigKeys::info) {
            c.info = readInfo(r, before);
        } else {
            r.skip();
        }
    }
    // Without an address in the file, the expected person was never confirmed. Comparing the
    // addresses keeps such a guess from being reported as a match unless both are equal.
    m_before.paired(before && before->email == c.email ? before : nullptr);
    return c;
}

// A mistyped name or member list becomes empty, while the other fields stay absent. Groups are
// read without reference to the groups held before.
ContactGroup ConfigReader::readGroup(JsonReader &r) {
    ContactGroup g;
    r.enterObject();
    while (r.nextMember()) {
        const std::string_view key = r.key();
        if (key == ConfigKeys::name)
            g.name = r.string().value_or(QString());
        else if (key == ConfigKeys::note)
            g.note = r.string();
        else if (key == ConfigKeys::sendMode)
            g.sendMode = r.string();
        else if (key == ConfigKeys::members)
            g.members = readStrings(r).value_or(QStringList());
        else if (key == ConfigKeys::hideDefaults)
            g.hideDefaults = r.boolean();
        else if (key == ConfigKeys::extraActions)
            g.extraActions = readActions(r);
        else
            r.skip();
    }
    return g;
}

// The held people must be set before readRoot starts: their count sizes the contact list, and
// readContact asks for the expected person straight away.
std::optional<AppConfig> ConfigReader::read(QByteArrayView json, const AppConfig *previous) {
    ConfigReader reader;
    if (previous)
        reader.m_before = PreviousPeople(previous->contacts);
    return reader.readRoot(json);
}

std::optional<AppConfig> ConfigReader::readRoot(QByteArrayView json) {
    JsonReader r(json);
    if (!r.atObject())
        return std::nullopt;

    AppConfig c;
    // Absent until read, so that the fallbacks below apply to missing keys too.
    std::optional<QString> hotkey, myName, linkScheme;
    std::optional<bool> autoSend, setupComplete;
    std::optional<qint64> pasteDelayMs, meetingMinutes;
    std::optional<QList<PagerAction>> defaultActions;
    r.enterObject();
    while (r.nextMember()) {
        const std::string_view key = r.key();
        if (key == ConfigKeys::hotkey)
            hotkey = r.string();
        else if (key == ConfigKeys::myName)
            myName = r.string();
        else if (key == ConfigKeys::linkScheme)
            linkScheme = r.string();
        else if (key == ConfigKeys::autoSend)
            autoSend = r.boolean();
        else if (key == ConfigKeys::pasteDelayMs)
            pasteDelayMs = r.integer();
        else if (key == ConfigKeys::meetingMinutes)
            meetingMinutes = r.integer();
        else if (key == ConfigKeys::setupComplete)
            setupComplete = r.boolean();
        else if (key == ConfigKeys::defaultActions)
            defaultActions = readActions(r);
        else if (key == ConfigKeys::contacts)
            c.contacts = readObjects<Contact>(r, &ConfigReader::readContact, m_before.size())
                             .value_or(QList<Contact>());
        else if (key == ConfigKeys::groups)
            c.groups = readObjects<ContactGroup>(r, &ConfigReader::readGroup)
                           .value_or(QList<ContactGroup>());
        else
            r.skip();
    }
    // Must come before the records are returned: it turns away text that broke off inside the
    // loop, whose fields may be partly filled, as well as anything left after the root object.
    if (!r.atEnd())
        return std::nullopt;

    // Fallbacks replace absent values only: a hotkey given as "" stays empty, while a null
    // AutoSend becomes true. Numbers are taken as written, since normalisation comes later.
    c.hotkey = hotkey.value_or(AppConfig::defaultHotkey);
    c.myName = myName.value_or(QString());
    c.linkScheme = linkScheme.value_or(QStringLiteral("msteams"));
    c.autoSend = autoSend.value_or(true);
    c.pasteDelayMs = pasteDelayMs.value_or(AppConfig::defaultPasteDelayMs);
    c.meetingMinutes = meetingMinutes.value_or(AppConfig::defaultMeetingMinutes);
    c.setupComplete = setupComplete.value_or(false);
    c.defaultActions = defaultActions.value_or(QList<PagerAction>());
    return c;
}
