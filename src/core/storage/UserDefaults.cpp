/*
 * Keeps small preferences in one QSettings object, bound by the constructor either to the standard
 * per-user location or to a given INI file. Every setter writes and then syncs, so the value goes
 * to the file at once instead of waiting for the event loop.
 */
#include "core/storage/UserDefaults.h"

UserDefaults::UserDefaults()
    : m_settings(
          std::make_unique<QSettings>(QStringLiteral("Hailstand"), QStringLiteral("Hailstand"))) {}

UserDefaults::UserDefaults(const QString &iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

bool UserDefaults::boolValue(const QString &key, bool fallback) const {
    return m_settings->value(key, fallback).toBool();
}

void UserDefaults::setBool(const QString &key, bool value) {
    m_settings->setValue(key, value);
    m_settings->sync();
}

QString UserDefaults::stringValue(const QString &key, const QString &fallback) const {
    return m_settings->value(key, fallback).toString();
}

void UserDefaults::setString(const QString &key, const QString &value) {
    m_settings->setValue(key, value);
    m_settings->sync();
}

QStringList UserDefaults::stringList(const QString &key) const {
    // A missing key yields an invalid QVariant, which converts to an empty list.
    return m_settings->value(key).toStringList();
}

void UserDefaults::setStringList(const QString &key, const QStringList &value) {
    m_settings->setValue(key, value);
    m_settings->sync();
}
