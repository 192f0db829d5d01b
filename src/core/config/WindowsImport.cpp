#include "core/config/WindowsImport.h"

#include "core/config/ConfigCodec.h"
#include "core/config/TextEncoding.h"
#include "core/storage/FileSystem.h"
#include "core/storage/PrivateFile.h"

#include <QSet>

std::optional<WindowsImport::Counts> WindowsImport::importWindowsFile(const QString &path,
                                                                      AppConfig &config) {
    const std::optional<AppConfig> windows = readWindowsFile(path);
    if (!windows)
        return std::nullopt;
    return merge(*windows, config);
}

std::optional<WindowsImport::Counts> WindowsImport::importWindowsBytes(const QByteArray &bytes,
                                                                       AppConfig &config) {
    const std::optional<AppConfig> windows = ConfigCodec::decode(TextEncoding::asUtf8(bytes));
    if (!windows)
        return std::nullopt;
    return merge(*windows, config);
}

std::optional<AppConfig> WindowsImport::readWindowsFile(const QString &path) {
    // A file the user picked may be anything: a pipe or a device is refused at once, never
    // waited on, and a file far larger than any real one is not read.
    const ReadResult result = LocalFileSystem::shared().read(path, PrivateFile::readCeiling);
    if (!result.isRead())
        return std::nullopt;
    return ConfigCodec::decode(TextEncoding::asUtf8(result.bytes));
}

WindowsImport::Counts WindowsImport::merge(const AppConfig &windows, AppConfig &config) {
    // Letter case is folded once per address and name, so a large file imports in linear time.
    QSet<QString> addresses;
    for (const Contact &person : config.contacts)
        addresses.insert(person.email.toCaseFolded());
    QSet<QString> names;
    for (const ContactGroup &group : config.groups)
        names.insert(group.name.toCaseFolded());

    Counts counts;
    for (const Contact &person : windows.contacts) {
        if (person.email.isEmpty())
            continue;
        const QString key = person.email.toCaseFolded();
        if (addresses.contains(key))
            continue;
        addresses.insert(key);
        config.contacts.append(person);
        ++counts.people;
    }
    for (const ContactGroup &group : windows.groups) {
        const QString key = group.name.toCaseFolded();
        if (names.contains(key))
            continue;
        names.insert(key);
        config.groups.append(group);
        ++counts.groups;
    }
    return counts;
}
