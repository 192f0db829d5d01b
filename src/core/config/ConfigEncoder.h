#pragma once

#include "core/config/AppConfig.h"

#include <QByteArray>
#include <QJsonObject>

// Writes the settings file's text straight from the records: the same bytes as the JSON
// document of ConfigCodec::toJson written indented with sorted keys, without building the
// document first — a file of ten thousand people is written several times faster.
class ConfigEncoder {
public:
    // The configuration, with `others` (top-level keys this program does not know) merged in;
    // a key of the configuration wins over the same key in `others`.
    static QByteArray encode(const AppConfig &config, const QJsonObject &others = {});
};
