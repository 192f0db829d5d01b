#include "config/ConfigStore.h"

#include "config/ConfigCodec.h"
#include "platform/Clock.h"
#include "storage/PrivateFile.h"

#include <QJsonDocument>
#include <QJsonParseError>

ConfigStore::ConfigStore(ProgramFolder folder, const Clock &clock)
    : m_folder(std::move(folder))
    , m_clock(clock) {}

QString ConfigStore::settingsPath() const {
    return m_folder.file(QStringLiteral("settings.json"));
}

AppConfig ConfigStore::load() const {
    const std::optional<QByteArray> bytes = PrivateFile(settingsPath()).read();
    if (!bytes)
        return AppConfig();
    return ConfigCodec::decode(*bytes).value_or(AppConfig());
}

bool ConfigStore::save(const AppConfig &config) const {
    const PrivateFile file(settingsPath());
    const std::optional<QByteArray> current = file.read();

    QJsonObject merged;
    bool readable = true;
    if (current) {
        QJsonParseError error;
        const QJsonDocument old = QJsonDocument::fromJson(*current, &error);
        readable = error.error == QJsonParseError::NoError && old.isObject();
        if (readable)
            merged = old.object();
    }
    const QJsonObject fresh = ConfigCodec::toJson(config);
    for (auto it = fresh.begin(); it != fresh.end(); ++it)
        merged.insert(it.key(), it.value());

    return file.replace(current, readable, ConfigCodec::serialize(merged), m_clock.now());
}
