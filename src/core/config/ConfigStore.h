#pragma once

#include "core/config/AppConfig.h"
#include "core/config/JsonLayout.h"
#include "core/storage/FileResult.h"
#include "core/storage/ProgramFolder.h"

#include <QJsonObject>
#include <mutex>
#include <optional>

class Clock;

// Which version of the settings file a holder's records come from. Versions of one lineage
// follow from one another by this program's own writes; a version made by anyone else (a hand
// edit, another program, a restored copy) starts a new lineage.
struct FileVersion {
    enum class State {
        Unknown,    // not read by this holder: it has no say in what is kept
        Missing,    // there was no file
        Read,       // the file was read
        Unreadable, // the file was there but could not be read: never written over
    };
    State state = State::Unknown;
    quint64 lineage = 0;

    friend bool operator==(const FileVersion &, const FileVersion &) = default;
};

// The one guardian of the settings file, "settings.json" in the program folder: every read and
// every write of it in the running program goes through one instance, on any thread.
//
// A load reads the file again only when it is another version than the one read last (told by
// its size, times and inode); a decode whose records equal the previous ones is dropped for
// them, so that every holder shares one copy of the people.
//
// A save names the version its records come from, and nothing the user could lose is written
// over: a file that could not be read is never written; a file changed since the records were
// read is kept beside it first; a file whose content the records do not hold whole (an entry
// the reader had to drop) is kept beside it before the first write; a link is written through
// only to a file of this program's own; a file the next start could not read is not written.
class ConfigStore {
public:
    ConfigStore(ProgramFolder folder, const Clock &clock);

    const ProgramFolder &folder() const { return m_folder; }
    QString settingsPath() const;

    // The file's configuration, or the default one when it is missing, cannot be read or
    // cannot be decoded.
    AppConfig load() const;
    // The same, with the version it came from.
    struct Loaded {
        AppConfig config;
        FileVersion version;
        QString failure; // why the file could not be read; empty when it was or is not there
    };
    Loaded loadVersion() const;
    // The file's configuration when it can be read and decoded, nothing otherwise: used to
    // decode a change ahead of the next load, when a file still being written must not count.
    std::optional<AppConfig> loadIfDecodable() const;
    // Why the file could not be read at the last load, which then gave the default
    // configuration; empty when it was read or is not there.
    QString readFailure() const;
    // The version the last load came from.
    FileVersion lastLoadVersion() const;

    // The configuration the program holds and is writing to the file: a later load whose
    // records equal it hands out this copy, rather than a second one of the same people.
    void adopt(const AppConfig &config) const;

    // Writes the configuration over the file, as described above; `base` is the version the
    // records come from (a holder that read nothing passes the default, and is then taken to
    // hold the version last seen). The answer, also kept as lastSave(), says why when nothing
    // was written, and names any copy kept beside the file.
    SaveResult save(const AppConfig &config, FileVersion base = {}) const;
    SaveResult lastSave() const;
    // Whether the file is as this store last wrote it: nothing for a save to normalise.
    bool isAsLastWritten() const;

private:
    struct Decoded {
        std::optional<FileStamp> stamp;
        AppConfig config;
        // Of the bytes the records were read from or written as: a version that differs from
        // them only in layout holds the same records, and is not decoded again.
        std::optional<JsonLayout::Fingerprint> layoutFree;
    };

    SaveResult saveOnce(const AppConfig &config, FileVersion base) const;
    // Takes note of a read of the file; under the lock.
    FileVersion observe(const ReadResult &read) const;
    FileVersion observeRead(const FileStamp &stamp) const;

    ProgramFolder m_folder;
    const Clock &m_clock;

    mutable std::mutex m_mutex;
    // Saves are made one at a time; loads go on meanwhile.
    mutable std::mutex m_saving;
    // What the last load decoded, and the version of the file it came from (none for a
    // configuration adopted before it reached the file).
    mutable std::optional<Decoded> m_last;
    // The lineage the file is in now, and the versions of it seen (read, or written here).
    mutable FileVersion m_current;
    mutable quint64 m_lineages = 0;
    mutable QList<FileStamp> m_versions;
    // Whether the content of the lineage's first version was checked to be held whole by the
    // records, and the top-level keys of it this program does not know.
    mutable bool m_checked = false;
    mutable QJsonObject m_others;
    mutable QString m_readFailure;
    mutable QString m_unreadable; // why the file could not be read, the last time it could not
    mutable FileVersion m_lastLoad;
    mutable SaveResult m_lastSave;
    mutable std::optional<FileStamp> m_lastWritten;
    // From the write of a save until it has taken note of the version it wrote.
    mutable bool m_saveInFlight = false;
};
