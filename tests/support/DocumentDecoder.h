#pragma once

#include "core/config/AppConfig.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

// The settings reader the program used before it read straight into the records: a whole
// QJsonDocument first, then the records from it. Kept as the reference that the lean reader
// must agree with.
class DocumentDecoder {
public:
    static std::optional<AppConfig> decode(const QByteArray &json);
    static AppConfig fromJson(const QJsonObject &root);
};
