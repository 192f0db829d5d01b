#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

// Small per-user preferences kept outside the settings file ("askedKeyboard", …), in
// $XDG_CONFIG_HOME/Hailstand/Hailstand.conf on Linux.
class UserDefaults {
public:
    // The user's standard preferences.
    UserDefaults();
    // Preferences kept in a file of the caller's choosing (tests).
    explicit UserDefaults(const QString &iniPath);

    bool boolValue(const QString &key, bool fallback = false) const;
    void setBool(const QString &key, bool value);
    QString stringValue(const QString &key, const QString &fallback = QString()) const;
    void setString(const QString &key, const QString &value);
    QStringList stringList(const QString &key) const;
    void setStringList(const QString &key, const QStringList &value);
    // The file they are kept in.
    QString fileName() const { return m_settings->fileName(); }

private:
    std::unique_ptr<QSettings> m_settings;
};
