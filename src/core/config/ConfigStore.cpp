#include "config/ConfigStore.h"

#include "config/ConfigCodec.h"
#include "platform/Clock.h"
#include "storage/PrivateFile.h"

#include <QHashFunctions>
#include <QJsonDocument>
#include <QJsonParseError>

ConfigStore::ConfigStore(ProgramFolder folder, const Clock &clock)
    : m_folder(std::move(folder))
    , m_clock(clock) {}

QString ConfigStore::settingsPath() const {
    return m_folder.file(QStringLiteral("settings.json"));
}

AppConfig ConfigStore::load() const {
    const ReadResult read = m_folder.privateFile(QStringLiteral("settings.json")).read();
    if (!read.isRead())
        return AppConfig();
    const QByteArray *bytes = &read.bytes;
    const size_t hash = qHashBits(bytes->constData(), size_t(bytes->size()), 0x48614c53);
    if (m_last && m_last->size == bytes->size() && m_last->hash == hash)
        return m_last->config;
    const std::optional<AppConfig> config = ConfigCodec::decode(*bytes);
    if (!config) {
        m_last.reset();
        return AppConfig();
    }
    m_last = Decoded{bytes->size(), hash, *config};
    return *config;
}

SaveResult ConfigStore::save(const AppConfig &config) const {
    const PrivateFile file = m_folder.privateFile(QStringLiteral("settings.json"));
    const ReadResult current = file.read();

    QJsonObject merged;
    bool usable = true;
    if (current.isRead()) {
        QJsonParseError error;
        const QJsonDocument old = QJsonDocument::fromJson(current.bytes, &error);
        usable = error.error == QJsonParseError::NoError && old.isObject();
        if (usable)
            merged = old.object();
    }
    const QJsonObject fresh = ConfigCodec::toJson(config);
    for (auto it = fresh.begin(); it != fresh.end(); ++it)
        merged.insert(it.key(), it.value());

    m_last.reset();
    m_lastSave = file.replace(current, usable, ConfigCodec::serialize(merged), m_clock.now());
    return m_lastSave;
}
