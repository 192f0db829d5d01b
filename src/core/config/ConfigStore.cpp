#include "core/config/ConfigStore.h"

#include "core/config/ConfigCodec.h"
#include "core/config/ConfigEncoder.h"
#include "core/config/JsonKeys.h"
#include "core/ports/Clock.h"
#include "core/storage/PrivateFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>

namespace {

const QString kFileName = QStringLiteral("settings.json");
// Versions of one lineage remembered: enough for the writes that overtake a load.
constexpr qsizetype kVersionsKept = 16;

// The file's JSON object, or nothing when the bytes are not one.
std::optional<QJsonObject> objectOf(const QByteArray &bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// The top-level keys of a settings object that this program does not know.
QJsonObject othersOf(QJsonObject object) {
    static const QStringList known = ConfigCodec::toJson(AppConfig()).keys();
    for (const QString &key : known)
        object.remove(key);
    return object;
}

// Whether `written` holds every value of `original`. A null holds nothing, so it is held by
// anything, and so is a key written in another order; everything else must be there as it was.
bool holds(const QJsonValue &written, const QJsonValue &original) {
    if (original.isNull() || original.isUndefined())
        return true;
    if (original.isObject()) {
        if (!written.isObject())
            return false;
        const QJsonObject w = written.toObject();
        const QJsonObject o = original.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!holds(w.value(it.key()), it.value()))
                return false;
        }
        return true;
    }
    if (original.isArray()) {
        if (!written.isArray())
            return false;
        const QJsonArray w = written.toArray();
        const QJsonArray o = original.toArray();
        if (w.size() != o.size())
            return false;
        for (qsizetype i = 0; i < o.size(); ++i) {
            if (!holds(w.at(i), o.at(i)))
                return false;
        }
        return true;
    }
    return written == original;
}

// Whether the records read from `bytes` hold everything the file does: what the reader could
// not make sense of (an entry that is not an object, a value of the wrong type, the other value
// of a key written twice) would be gone once they are written back.
bool recordsHoldWhole(const QByteArray &bytes, const QJsonObject &object) {
    const std::optional<AppConfig> decoded = ConfigCodec::decode(bytes);
    if (!decoded)
        return false;
    const QByteArray again = ConfigEncoder::encode(*decoded, othersOf(object));
    if (again == bytes)
        return true; // as this program writes it: the usual case, and the quick one
    const std::optional<QJsonObject> written = objectOf(again);
    return written && holds(*written, object) && !JsonKeys::repeatsAKey(bytes);
}

// Records equal but for the ids of their actions, which every decode makes afresh.
bool sameActions(const QList<PagerAction> &a, const QList<PagerAction> &b) {
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const PagerAction &x, const PagerAction &y) {
                          return x.label == y.label && x.type == y.type && x.text == y.text &&
                                 x.enabled == y.enabled;
                      });
}

bool sameActions(const HeapOptional<QList<PagerAction>> &a,
                 const HeapOptional<QList<PagerAction>> &b) {
    return a.has_value() == b.has_value() && (!a || sameActions(*a, *b));
}

bool sameRecords(const AppConfig &a, const AppConfig &b) {
    const auto samePerson = [](const Contact &x, const Contact &y) {
        return x.name == y.name && x.email == y.email && x.note == y.note &&
               x.hideDefaults == y.hideDefaults && x.external == y.external && x.info == y.info &&
               sameActions(x.extraActions, y.extraActions);
    };
    const auto sameGroup = [](const ContactGroup &x, const ContactGroup &y) {
        return x.name == y.name && x.note == y.note && x.sendMode == y.sendMode &&
               x.members == y.members && x.hideDefaults == y.hideDefaults &&
               sameActions(x.extraActions, y.extraActions);
    };
    return a.hotkey == b.hotkey && a.myName == b.myName && a.linkScheme == b.linkScheme &&
           a.autoSend == b.autoSend && a.pasteDelayMs == b.pasteDelayMs &&
           a.meetingMinutes == b.meetingMinutes && a.setupComplete == b.setupComplete &&
           sameActions(a.defaultActions, b.defaultActions) &&
           std::equal(a.contacts.cbegin(), a.contacts.cend(), b.contacts.cbegin(),
                      b.contacts.cend(), samePerson) &&
           std::equal(a.groups.cbegin(), a.groups.cend(), b.groups.cbegin(), b.groups.cend(),
                      sameGroup);
}

// What `bytes` hold: a settings file of this program is a JSON object with at least one key of
// the program's own. An empty object loses nothing when written over, but shows no more than
// that it is JSON; another program's JSON file is not the program's to use.
PrivateFile::Content contentOf(const QByteArray &bytes) {
    const std::optional<QJsonObject> object = objectOf(bytes);
    if (!object)
        return PrivateFile::Content::Unusable;
    if (object->isEmpty())
        return PrivateFile::Content::Usable;
    static const QStringList known = ConfigCodec::toJson(AppConfig()).keys();
    return std::any_of(known.cbegin(), known.cend(),
                       [&](const QString &key) { return object->contains(key); })
               ? PrivateFile::Content::Own
               : PrivateFile::Content::Unusable;
}

} // namespace

ConfigStore::ConfigStore(ProgramFolder folder, const Clock &clock)
    : m_folder(std::move(folder))
    , m_clock(clock) {}

QString ConfigStore::settingsPath() const {
    return m_folder.file(kFileName);
}

FileVersion ConfigStore::observeRead(const FileStamp &stamp) const {
    // A version seen while a save is under way is most likely the one it is writing, whose
    // stamp it takes note of once it is done.
    if (m_saveInFlight && m_current.state == FileVersion::State::Read)
        return m_current;
    if (m_current.state != FileVersion::State::Read || !m_versions.contains(stamp)) {
        m_current = {FileVersion::State::Read, ++m_lineages};
        m_versions = {stamp};
        m_checked = false;
        m_others = {};
    }
    return m_current;
}

FileVersion ConfigStore::observe(const ReadResult &read) const {
    if (read.isRead())
        return observeRead(read.stamp);
    const FileVersion::State state =
        read.isMissing() ? FileVersion::State::Missing : FileVersion::State::Unreadable;
    if (read.isFailed())
        m_unreadable = read.reason;
    if (m_current.state != state) {
        m_current = {state, ++m_lineages};
        m_versions.clear();
        m_checked = read.isMissing(); // nothing there to lose
        m_others = {};
    }
    return m_current;
}

AppConfig ConfigStore::load() const {
    return loadVersion().config;
}

ConfigStore::Loaded ConfigStore::loadVersion() const {
    std::optional<AppConfig> config = loadIfDecodable();
    std::lock_guard lock(m_mutex);
    return {config ? std::move(*config) : AppConfig(), m_lastLoad, m_readFailure};
}

QString ConfigStore::readFailure() const {
    std::lock_guard lock(m_mutex);
    return m_readFailure;
}

FileVersion ConfigStore::lastLoadVersion() const {
    std::lock_guard lock(m_mutex);
    return m_lastLoad;
}

std::optional<AppConfig> ConfigStore::loadIfDecodable() const {
    const PrivateFile file = m_folder.privateFile(kFileName);
    std::optional<AppConfig> previous;
    std::optional<JsonLayout::Fingerprint> heldLayoutFree;
    {
        std::lock_guard lock(m_mutex);
        const std::optional<FileStamp> now = file.stamp();
        if (m_last && m_last->stamp && now == m_last->stamp) {
            m_readFailure.clear();
            m_lastLoad = observeRead(*now);
            return m_last->config; // the version decoded or written last: not even read
        }
        if (m_last) {
            previous = m_last->config; // shares the lists: cheap
            heldLayoutFree = m_last->layoutFree;
        }
    }
    // Read and decoded without the lock: a save on the writer's thread goes on meanwhile.
    const ReadResult read = file.read();
    std::optional<JsonLayout::Fingerprint> layoutFree;
    if (read.isRead())
        layoutFree = JsonLayout::fingerprint(read.bytes);
    if (layoutFree && heldLayoutFree == layoutFree) {
        // Only the layout changed (a trailing newline, another indentation): the records held
        // are the file's, with no decode at all — unless a save replaced them meanwhile.
        std::lock_guard lock(m_mutex);
        if (m_last && m_last->layoutFree == layoutFree) {
            m_readFailure.clear();
            m_lastLoad = observe(read);
            m_last->stamp = read.stamp;
            return m_last->config;
        }
    }
    // Whatever the edit, most people are as they were: their texts are shared with the records
    // held, not made again.
    std::optional<AppConfig> config;
    if (read.isRead())
        config = ConfigCodec::decode(read.bytes, previous ? &*previous : nullptr);

    std::lock_guard lock(m_mutex);
    m_readFailure = read.reason;
    m_lastLoad = observe(read);
    if (!config)
        return std::nullopt; // a file still being written, say: the records held stay in use
    if (m_last && sameRecords(m_last->config, *config)) {
        // Bytes changed, records did not: keep the copy everybody holds already (and its
        // actions' ids).
        m_last->stamp = read.stamp;
        m_last->layoutFree = layoutFree;
        return m_last->config;
    }
    m_last = Decoded{read.stamp, std::move(*config), layoutFree};
    return m_last->config;
}

void ConfigStore::adopt(const AppConfig &config) const {
    std::lock_guard lock(m_mutex);
    m_last = Decoded{std::nullopt, config, std::nullopt};
}

SaveResult ConfigStore::lastSave() const {
    std::lock_guard lock(m_mutex);
    return m_lastSave;
}

bool ConfigStore::isAsLastWritten() const {
    std::lock_guard lock(m_mutex);
    return m_lastWritten && m_folder.privateFile(kFileName).stamp() == m_lastWritten;
}

SaveResult ConfigStore::save(const AppConfig &config, FileVersion base) const {
    std::lock_guard saving(m_saving);
    SaveResult result;
    // A file changed by someone else between its reading and the write is read again, and so
    // kept or merged like any other change.
    for (int attempt = 0; attempt < 5; ++attempt) {
        result = saveOnce(config, base);
        if (!result.changedMeanwhile)
            break;
    }
    std::lock_guard lock(m_mutex);
    m_lastSave = result;
    m_saveInFlight = false;
    return result;
}

SaveResult ConfigStore::saveOnce(const AppConfig &config, FileVersion base) const {
    const PrivateFile file = m_folder.privateFile(kFileName);
    FileVersion current;
    bool checked = false;
    QJsonObject others;
    std::optional<FileStamp> now;
    bool quick = false;
    const bool readNothing = base.state == FileVersion::State::Unknown;
    {
        std::lock_guard lock(m_mutex);
        if (readNothing)
            base = m_current;
        current = m_current;
        checked = m_checked;
        others = m_others;
        // As the program read or wrote it last, and already checked: nothing to read again.
        now = file.stamp();
        quick = base == current && current.state == FileVersion::State::Read && checked && now &&
                m_versions.contains(*now);
    }
    if (base.state == FileVersion::State::Unreadable) {
        // Records that stand for a file nobody could read are not the user's: whatever the file
        // holds now, they never replace it.
        QString why;
        {
            std::lock_guard lock(m_mutex);
            why = m_unreadable;
        }
        if (why.isEmpty())
            why = QCoreApplication::translate("ConfigStore", "%1 could not be read").arg(kFileName);
        return SaveResult::failed(QCoreApplication::translate("FileSystem",
                                                              "%1; it was left as it is",
                                                              "%1 is why a file could not be saved")
                                      .arg(why));
    }

    ReadResult onDisk;
    PrivateFile::Content content = PrivateFile::Content::Own;
    QByteArray keepChanged;
    // The records as written, without keys of others; and whether the file holds just that.
    QByteArray plain;
    bool unchanged = false;
    if (!quick) {
        onDisk = file.read();
        bool wholeInRecords = true;
        if (onDisk.isRead()) {
            plain = ConfigEncoder::encode(config, {});
            unchanged = plain == onDisk.bytes;
        }
        if (unchanged) {
            // Just as this program writes these records: its own file, held whole by them and
            // with no keys of anyone else's, told without parsing it; and nothing to write.
            others = {};
        } else if (onDisk.isRead()) {
            content = contentOf(onDisk.bytes);
            const std::optional<QJsonObject> object =
                content == PrivateFile::Content::Own ? objectOf(onDisk.bytes) : std::nullopt;
            others = object ? othersOf(*object) : QJsonObject();
            if (object && !checked)
                wholeInRecords = recordsHoldWhole(onDisk.bytes, *object);
        }
        std::lock_guard lock(m_mutex);
        current = observe(onDisk);
        if (readNothing)
            base = current; // its records replace whatever is there
        // An empty object from someone else holds nothing the records lack: no copy of it.
        if (onDisk.isRead() && content == PrivateFile::Content::Own && !unchanged) {
            if (current.lineage != base.lineage)
                keepChanged = onDisk.bytes; // someone else's version, which the records lack
            else if (!checked && !wholeInRecords)
                content = PrivateFile::Content::Unusable; // kept as it was before the first write
        }
    }
    if (onDisk.isFailed())
        return SaveResult::failed(QCoreApplication::translate("FileSystem",
                                                              "%1; it was left as it is",
                                                              "%1 is why a file could not be saved")
                                      .arg(onDisk.reason));

    const QByteArray bytes =
        !plain.isEmpty() && others.isEmpty() ? plain : ConfigEncoder::encode(config, others);
    {
        std::lock_guard lock(m_mutex);
        m_saveInFlight = true;
    }
    SaveResult result;
    if (unchanged) {
        result = SaveResult::saved(); // and it counts as written
    } else if (quick) {
        result = file.write(bytes, &*now);
    } else if (!keepChanged.isEmpty() && keepChanged != bytes) {
        result = file.keepChanged(keepChanged, m_clock.now());
        if (result) {
            const QString kept = result.kept;
            result = file.write(bytes, &onDisk.stamp);
            result.kept = kept;
        }
    } else {
        result = file.replace(onDisk, content, bytes, m_clock.now());
    }
    if (result) {
        const JsonLayout::Fingerprint written = JsonLayout::fingerprint(bytes);
        std::lock_guard lock(m_mutex);
        // The file holds the records now, whichever version was there before: their lineage.
        if (m_current.lineage != base.lineage)
            m_versions.clear();
        m_current = {FileVersion::State::Read, base.lineage};
        m_checked = true;
        m_others = others;
        if (const std::optional<FileStamp> stamp = file.stamp()) {
            if (m_versions.size() >= kVersionsKept)
                m_versions.removeFirst();
            m_versions.append(*stamp);
            m_lastWritten = *stamp;
            // A load of what was just written hands out these records, as a read would settle
            // them, without reading them.
            AppConfig settled = config;
            ConfigCodec::normalise(settled);
            m_last = Decoded{*stamp, std::move(settled), written};
        }
    }
    return result;
}
