#pragma once

#include "core/config/AppConfig.h"
#include "core/storage/FileResult.h"
#include "core/storage/ProgramFolder.h"

#include <QJsonObject>
#include <optional>

class Clock;

// Reads and writes the settings file, "settings.json" in the program folder. A load reads the file
// again only when it is another version than the one read last (told by its size, times and
// inode); a decode whose records equal the previous ones is dropped for them, so that every
// holder shares one copy of the people. Every save writes the file whole, keeping top-level keys
// this program does not know.
class ConfigStore {
public:
    ConfigStore(ProgramFolder folder, const Clock &clock);

    const ProgramFolder &folder() const { return m_folder; }
    QString settingsPath() const;

    // The file's configuration, or the default one when it is missing, cannot be read or
    // cannot be decoded.
    AppConfig load() const;
    // The file's configuration when it can be read and decoded, nothing otherwise: used to
    // decode a change ahead of the next load, when a file still being written must not count.
    std::optional<AppConfig> loadIfDecodable() const;
    // Why the file could not be read at the last load, which then gave the default
    // configuration; empty when it was read or is not there. The file is never written over
    // while it cannot be read.
    const QString &readFailure() const { return m_readFailure; }

    // The configuration the program holds and is writing to the file: a later load whose
    // records equal it hands out this copy, rather than a second one of the same people.
    void adopt(const AppConfig &config) const;

    // Writes the configuration over the file. A file that cannot be decoded is first kept as a
    // dated backup beside it; a file that cannot be read is never written over. The answer,
    // also kept as lastSave(), says why when nothing was written: the window that edits the
    // settings shows it.
    // While the file is as this store last wrote it, it is not read again: the top-level keys
    // this program does not know are kept from the read before.
    SaveResult save(const AppConfig &config) const;
    const SaveResult &lastSave() const { return m_lastSave; }

private:
    // What the last load decoded, and the version of the file it came from (none for a
    // configuration adopted before it reached the file).
    struct Decoded {
        std::optional<FileStamp> stamp;
        AppConfig config;
    };

    // The file as this store last wrote it, and the top-level keys of the file before that
    // this program does not know.
    struct Written {
        FileStamp stamp;
        QJsonObject others;
    };

    ProgramFolder m_folder;
    const Clock &m_clock;
    mutable std::optional<Decoded> m_last;
    mutable std::optional<Written> m_written;
    mutable SaveResult m_lastSave;
    mutable QString m_readFailure;
};
