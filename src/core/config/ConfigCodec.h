#pragma once

#include "config/AppConfig.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

// The JSON form of the configuration. Reading is tolerant: every field is read on its own and a
// missing or mistyped value takes its fallback; only text that is not a JSON object fails.
class ConfigCodec {
public:
    static std::optional<AppConfig> decode(const QByteArray &json);
    static AppConfig fromJson(const QJsonObject &root);

    static QJsonObject toJson(const AppConfig &config);
    static QJsonObject toJson(const PagerAction &action);
    static QJsonObject toJson(const Contact &contact);
    static QJsonObject toJson(const ContactGroup &group);

    // Indented JSON with sorted keys, as every file of the program is written.
    static QByteArray serialize(const QJsonObject &object);
};
