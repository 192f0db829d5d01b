#pragma once

#include "core/config/AppConfig.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

// The JSON form of the configuration. Reading is tolerant (ConfigReader): every field is read
// on its own and a missing or mistyped value takes its fallback; only text that is not a JSON
// object fails.
class ConfigCodec {
public:
    // The file's records, normalised. Texts equal to those of the same people in `previous` (the
    // records the program holds) are shared with them.
    static std::optional<AppConfig> decode(const QByteArray &json,
                                           const AppConfig *previous = nullptr);
    // What reading settles after the fields: no "voice" among the default actions and the
    // built-in list when none is left; the default shortcut for an empty one; the default paste
    // delay below 500 ms and the default meeting length below 5 minutes.
    static void normalise(AppConfig &config);

    static QJsonObject toJson(const AppConfig &config);
    static QJsonObject toJson(const PagerAction &action);
    static QJsonObject toJson(const Contact &contact);
    static QJsonObject toJson(const ContactGroup &group);

    // Indented JSON with sorted keys, as every file of the program is written.
    static QByteArray serialize(const QJsonObject &object);
};
