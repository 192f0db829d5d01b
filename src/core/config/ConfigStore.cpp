#include "config/ConfigStore.h"

#include "config/ConfigCodec.h"
#include "config/ConfigEncoder.h"
#include "platform/Clock.h"
#include "storage/PrivateFile.h"

#include <QFileInfo>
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
    ReadResult current; // not read: nothing there to keep
    QJsonObject others; // the old file's top-level keys this program does not know
    bool usable = true;
    const std::optional<Written> written = writtenNow();
    if (written && m_written && written->size == m_written->size &&
        written->modified == m_written->modified) {
        others = m_written->others; // as this store left it: nothing to read
    } else {
        current = file.read();
        if (current.isRead()) {
            QJsonParseError error;
            const QJsonDocument old = QJsonDocument::fromJson(current.bytes, &error);
            usable = error.error == QJsonParseError::NoError && old.isObject();
            if (usable)
                others = old.object();
        }
        static const QStringList known = ConfigCodec::toJson(AppConfig()).keys();
        for (const QString &key : known)
            others.remove(key);
    }

    m_last.reset();
    m_written.reset();
    m_lastSave =
        file.replace(current, usable, ConfigEncoder::encode(config, others), m_clock.now());
    if (m_lastSave) {
        m_written = writtenNow();
        if (m_written)
            m_written->others = others;
    }
    return m_lastSave;
}

std::optional<ConfigStore::Written> ConfigStore::writtenNow() const {
    const QFileInfo info(settingsPath());
    if (!info.exists())
        return std::nullopt;
    return Written{info.size(), info.lastModified(), {}};
}
