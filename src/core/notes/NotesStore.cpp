#include "core/notes/NotesStore.h"

#include "core/config/ConfigCodec.h"
#include "core/ports/Clock.h"
#include "core/ports/Scheduler.h"
#include "core/storage/PrivateFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {
const QString kFileName = QStringLiteral("notes.json");

// The notes of a file's content, or nothing when it is not a JSON object.
std::optional<QMap<QString, QString>> notesOf(const QByteArray &bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    QMap<QString, QString> notes;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString())
            notes.insert(it.key(), it.value().toString());
    }
    return notes;
}
} // namespace

NotesStore::NotesStore(ProgramFolder folder, const Clock &clock, QLocale locale, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_clock(clock)
    , m_locale(std::move(locale)) {}

NotesStore::~NotesStore() = default;

QString NotesStore::path() const {
    return m_folder.file(kFileName);
}

QMap<QString, QString> &NotesStore::all() {
    if (m_cache)
        return *m_cache;
    m_cache.emplace();
    const ReadResult read = m_folder.privateFile(kFileName).read();
    if (read.isFailed()) {
        m_readFailure = read.reason;
        // Said at once where notes are edited: nothing typed now can be saved yet.
        m_lastSave = SaveResult::failed(m_readFailure + QStringLiteral("; it was left as it is"));
    } else if (read.isRead()) {
        if (std::optional<QMap<QString, QString>> notes = notesOf(read.bytes)) {
            m_trusted = read.stamp;
            m_cache = std::move(*notes);
        }
    }
    return *m_cache;
}

QString NotesStore::get(const QString &key) {
    return all().value(key);
}

void NotesStore::set(const QString &key, const QString &text) {
    QMap<QString, QString> &notes = all();
    if (text.trimmed().isEmpty())
        notes.remove(key);
    else
        notes.insert(key, text);
    if (!m_readFailure.isEmpty())
        m_changedWhileUnread.insert(key);
    ++m_revision;

    if (!m_unsaved) {
        m_unsaved = true;
        m_unsavedSince = m_clock.now();
    }
    if (!m_scheduler || m_unsavedSince.msecsTo(m_clock.now()) >= longestWaitMs) {
        saveNow();
        return;
    }
    const quint64 ticket = ++m_pendingTicket;
    m_scheduler->after(pauseMs, this, [this, ticket] {
        if (ticket == m_pendingTicket)
            saveNow();
    });
}

void NotesStore::saveWhenTypingPauses(Scheduler &scheduler) {
    m_scheduler = &scheduler;
}

SaveResult NotesStore::saveNow() {
    if (!m_unsaved)
        return m_lastSave;
    ++m_pendingTicket; // a write that was waiting for a pause is this one
    m_lastSave = write();
    if (m_lastSave)
        m_unsaved = false;
    else
        m_unsavedSince = m_clock.now(); // tried again by the next change, not at each keystroke
    Q_EMIT saveFinished(m_lastSave);
    return m_lastSave;
}

bool NotesStore::loadAgainAfterAFailedRead() {
    const ReadResult read = m_folder.privateFile(kFileName).read();
    if (read.isFailed()) {
        m_readFailure = read.reason;
        return false;
    }
    QMap<QString, QString> merged;
    if (read.isRead()) {
        std::optional<QMap<QString, QString>> notes = notesOf(read.bytes);
        if (notes) {
            merged = std::move(*notes);
            m_trusted = read.stamp;
        }
    }
    for (const QString &key : std::as_const(m_changedWhileUnread)) {
        if (m_cache->contains(key))
            merged.insert(key, m_cache->value(key));
        else
            merged.remove(key);
    }
    m_cache = std::move(merged);
    m_readFailure.clear();
    m_changedWhileUnread.clear();
    ++m_revision;
    return true;
}

SaveResult NotesStore::write() {
    all();
    if (!m_readFailure.isEmpty() && !loadAgainAfterAFailedRead())
        return SaveResult::failed(m_readFailure + QStringLiteral("; it was left as it is"));

    QJsonObject object;
    for (auto it = m_cache->cbegin(); it != m_cache->cend(); ++it)
        object.insert(it.key(), it.value());
    const QByteArray bytes = ConfigCodec::serialize(object);
    const PrivateFile file = m_folder.privateFile(kFileName);
    SaveResult result;
    if (m_trusted && file.stamp() == m_trusted) {
        result = file.write(bytes);
    } else {
        // Changed by someone else, never readable, or not there: what is there may need
        // keeping.
        const ReadResult current = file.read();
        const bool usable = !current.isRead() || notesOf(current.bytes).has_value();
        result = file.replace(current, usable, bytes, m_clock.now());
    }
    if (result)
        m_trusted = file.stamp();
    return result;
}

QString NotesStore::stamp() const {
    return QStringLiteral("\u2014 ") +
           m_locale.toString(m_clock.now(), QStringLiteral("ddd d MMM yyyy, h:mm AP")) +
           QStringLiteral(" \u2014");
}
