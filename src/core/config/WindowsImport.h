#pragma once

#include "core/config/AppConfig.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Brings the people and groups of the Windows edition's "settings.json" into a configuration.
// Everything else in that file (shortcut, name, links, delays, messages) is left behind.
class WindowsImport {
public:
    struct Counts {
        qint64 people = 0;
        qint64 groups = 0;
        friend bool operator==(const Counts &, const Counts &) = default;
    };

    // Adds to `config` the file's people with a new, non-empty address and its groups with a new
    // name (both compared ignoring letter case), in file order. Absent when the file cannot be
    // read or is not a settings object; `config` is then unchanged. Does not save.
    static std::optional<Counts> importWindowsFile(const QString &path, AppConfig &config);

    // The same, on the file's bytes (UTF-8, or UTF-16 as Windows often writes it).
    static std::optional<Counts> importWindowsBytes(const QByteArray &bytes, AppConfig &config);

    // The two halves of an import, for reading a large file away from the window's thread:
    // the file read and decoded (absent when it cannot be read or is not a settings object),
    // then its people and groups brought into `config` as above.
    static std::optional<AppConfig> readWindowsFile(const QString &path);
    static Counts merge(const AppConfig &windows, AppConfig &config);
};
