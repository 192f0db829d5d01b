#include "core/config/ConfigStore.h"

#include "core/config/ConfigCodec.h"
#include "core/config/ConfigEncoder.h"
#include "core/ports/Clock.h"
#include "core/storage/PrivateFile.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>

namespace {

// Records equal but for the ids of their actions, which every decode makes afresh.
bool sameActions(const QList<PagerAction> &a, const QList<PagerAction> &b) {
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const PagerAction &x, const PagerAction &y) {
                          return x.label == y.label && x.type == y.type && x.text == y.text &&
                                 x.enabled == y.enabled;
                      });
}

bool sameActions(const HeapOptional<QList<PagerAction>> &a,
                 const HeapOptional<QList<PagerAction>> &b) {
    return a.has_value() == b.has_value() && (!a || sameActions(*a, *b));
}

bool sameRecords(const AppConfig &a, const AppConfig &b) {
    const auto samePerson = [](const Contact &x, const Contact &y) {
        return x.name == y.name && x.email == y.email && x.note == y.note &&
               x.hideDefaults == y.hideDefaults && x.external == y.external && x.info == y.info &&
               sameActions(x.extraActions, y.extraActions);
    };
    const auto sameGroup = [](const ContactGroup &x, const ContactGroup &y) {
        return x.name == y.name && x.note == y.note && x.sendMode == y.sendMode &&
               x.members == y.members && x.hideDefaults == y.hideDefaults &&
               sameActions(x.extraActions, y.extraActions);
    };
    return a.hotkey == b.hotkey && a.myName == b.myName && a.linkScheme == b.linkScheme &&
           a.autoSend == b.autoSend && a.pasteDelayMs == b.pasteDelayMs &&
           a.meetingMinutes == b.meetingMinutes && a.setupComplete == b.setupComplete &&
           sameActions(a.defaultActions, b.defaultActions) &&
           std::equal(a.contacts.cbegin(), a.contacts.cend(), b.contacts.cbegin(),
                      b.contacts.cend(), samePerson) &&
           std::equal(a.groups.cbegin(), a.groups.cend(), b.groups.cbegin(), b.groups.cend(),
                      sameGroup);
}

} // namespace

ConfigStore::ConfigStore(ProgramFolder folder, const Clock &clock)
    : m_folder(std::move(folder))
    , m_clock(clock) {}

QString ConfigStore::settingsPath() const {
    return m_folder.file(QStringLiteral("settings.json"));
}

AppConfig ConfigStore::load() const {
    return loadIfDecodable().value_or(AppConfig());
}

std::optional<AppConfig> ConfigStore::loadIfDecodable() const {
    const PrivateFile file = m_folder.privateFile(QStringLiteral("settings.json"));
    if (m_last && m_last->stamp && file.stamp() == m_last->stamp) {
        m_readFailure.clear();
        return m_last->config; // the version decoded last: not even read
    }
    const ReadResult read = file.read();
    m_readFailure = read.reason;
    if (!read.isRead())
        return std::nullopt;
    // Whatever the edit, most people are as they were: their texts are shared with the records
    // held, not made again.
    std::optional<AppConfig> config =
        ConfigCodec::decode(read.bytes, m_last ? &m_last->config : nullptr);
    if (!config)
        return std::nullopt; // a file still being written, say: the records held stay in use
    if (m_last && sameRecords(m_last->config, *config)) {
        // Bytes changed, records did not: keep the copy everybody holds already (and its
        // actions' ids).
        m_last->stamp = read.stamp;
        return m_last->config;
    }
    m_last = Decoded{read.stamp, std::move(*config)};
    return m_last->config;
}

void ConfigStore::adopt(const AppConfig &config) const {
    m_last = Decoded{std::nullopt, config};
}

SaveResult ConfigStore::save(const AppConfig &config) const {
    const PrivateFile file = m_folder.privateFile(QStringLiteral("settings.json"));
    ReadResult current; // not read: nothing there to keep
    QJsonObject others; // the old file's top-level keys this program does not know
    bool usable = true;
    if (m_written && file.stamp() == m_written->stamp) {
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
        if (const std::optional<FileStamp> stamp = file.stamp())
            m_written = Written{*stamp, others};
    }
    return m_lastSave;
}
