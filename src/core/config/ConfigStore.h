#pragma once

#include "config/AppConfig.h"
#include "storage/FileResult.h"
#include "storage/ProgramFolder.h"

#include <optional>

class Clock;

// Reads and writes the settings file, "settings.json" in the program folder. Every load reads
// the file again — but when its bytes are those of the previous load, the configuration decoded
// then is handed out again instead of decoding it anew. Every save writes the file whole,
// keeping top-level keys this program does not know.
class ConfigStore {
public:
    ConfigStore(ProgramFolder folder, const Clock &clock);

    const ProgramFolder &folder() const { return m_folder; }
    QString settingsPath() const;

    // The file's configuration, or the default one when it is missing, cannot be read or
    // cannot be decoded.
    AppConfig load() const;

    // Writes the configuration over the file. A file that cannot be decoded is first kept as a
    // dated backup beside it; a file that cannot be read is never written over. The answer,
    // also kept as lastSave(), says why when nothing was written: the window that edits the
    // settings shows it.
    SaveResult save(const AppConfig &config) const;
    const SaveResult &lastSave() const { return m_lastSave; }

private:
    // What the last load decoded, known by the size and hash of the bytes it came from.
    struct Decoded {
        qsizetype size = -1;
        size_t hash = 0;
        AppConfig config;
    };

    ProgramFolder m_folder;
    const Clock &m_clock;
    mutable std::optional<Decoded> m_last;
    mutable SaveResult m_lastSave;
};
