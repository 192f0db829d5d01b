#include "config/WindowsImport.h"

#include "config/ConfigCodec.h"
#include "config/TextEncoding.h"

#include <QFile>
#include <QSet>

std::optional<WindowsImport::Counts> WindowsImport::importWindowsFile(const QString &path,
                                                                      AppConfig &config) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return importWindowsBytes(bytes, config);
}

std::optional<WindowsImport::Counts> WindowsImport::importWindowsBytes(const QByteArray &bytes,
                                                                       AppConfig &config) {
    const std::optional<AppConfig> windows = ConfigCodec::decode(TextEncoding::asUtf8(bytes));
    if (!windows)
        return std::nullopt;

    // Letter case is folded once per address and name, so a large file imports in linear time.
    QSet<QString> addresses;
    for (const Contact &person : config.contacts)
        addresses.insert(person.email.toCaseFolded());
    QSet<QString> names;
    for (const ContactGroup &group : config.groups)
        names.insert(group.name.toCaseFolded());

    Counts counts;
    for (const Contact &person : windows->contacts) {
        if (person.email.isEmpty())
            continue;
        const QString key = person.email.toCaseFolded();
        if (addresses.contains(key))
            continue;
        addresses.insert(key);
        config.contacts.append(person);
        ++counts.people;
    }
    for (const ContactGroup &group : windows->groups) {
        const QString key = group.name.toCaseFolded();
        if (names.contains(key))
            continue;
        names.insert(key);
        config.groups.append(group);
        ++counts.groups;
    }
    return counts;
}
