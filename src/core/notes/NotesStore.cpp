#include "core/notes/NotesStore.h"

#include "core/config/ConfigCodec.h"
#include "core/config/JsonKeys.h"
#include "core/ports/Clock.h"
#include "core/ports/Scheduler.h"
#include "core/storage/PrivateFile.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {
const QString kFileName = QStringLiteral("notes.json");

// Whether `key` has the shape of the keys this program writes: a person's address or a group's
// name after "p:" or "g:".
bool isNotesKey(const QString &key) {
    return key.startsWith(u"p:") || key.startsWith(u"g:");
}

// The notes of a file's content, or nothing when it is not a JSON object, and what that content
// is. A value that is not a text is not a note, and the other value of a key written twice is
// read as none: each would be lost by writing the notes back. An object of texts loses nothing,
// but is this program's own only where every key is one it writes (another program's file of
// texts is not, nor is an empty object, which any may hold).
struct FileNotes {
    QMap<QString, QString> notes;
    PrivateFile::Content content = PrivateFile::Content::Unusable;
};
std::optional<FileNotes> notesOf(const QByteArray &bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    FileNotes read;
    bool texts = true;
    bool keys = true;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        keys = keys && isNotesKey(it.key());
        if (it.value().isString())
            read.notes.insert(it.key(), it.value().toString());
        else
            texts = false;
    }
    if (JsonKeys::repeatsAKey(bytes))
        texts = false;
    read.content = !texts                      ? PrivateFile::Content::Unusable
                   : keys && !object.isEmpty() ? PrivateFile::Content::Own
                                               : PrivateFile::Content::Usable;
    return read;
}

QByteArray bytesOf(const QMap<QString, QString> &notes) {
    QJsonObject object;
    for (auto it = notes.cbegin(); it != notes.cend(); ++it)
        object.insert(it.key(), it.value());
    return ConfigCodec::serialize(object);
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

void NotesStore::readFile() {
    m_cache.emplace();
    m_onDisk.clear();
    m_trusted.reset();
    // While the file could not be read nothing was taken, so nothing waits to be saved: once it
    // reads again, the failure's "not saved" is over.
    if (!m_readFailure.isEmpty())
        m_lastSave = SaveResult::saved();
    m_readFailure.clear();
    const ReadResult read = m_folder.privateFile(kFileName).read();
    if (read.isFailed()) {
        m_readFailure = read.reason;
        // Said at once where notes are edited: nothing typed now can be saved yet.
        m_lastSave =
            SaveResult::failed(QCoreApplication::translate("FileSystem", "%1; it was left as it is",
                                                           "%1 is why a file could not be saved")
                                   .arg(m_readFailure));
    } else if (read.isRead()) {
        if (std::optional<FileNotes> notes = notesOf(read.bytes)) {
            // Only a file of this program's own is written without a look first: what holds
            // more than notes is kept first, and what may be another's is not written through
            // a link.
            if (notes->content == PrivateFile::Content::Own)
                m_trusted = read.stamp;
            m_onDisk = notes->notes;
            m_cache = std::move(notes->notes);
        }
    }
    ++m_revision;
}

QMap<QString, QString> &NotesStore::all() {
    if (!m_cache)
        readFile();
    return *m_cache;
}

void NotesStore::refresh() {
    if (!m_cache || !m_readFailure.isEmpty()) {
        readFile();
        return;
    }
    if (m_changed.isEmpty() && m_trusted != m_folder.privateFile(kFileName).stamp())
        readFile();
}

QString NotesStore::get(const QString &key) {
    return all().value(key);
}

void NotesStore::set(const QString &key, const QString &text) {
    all();
    if (!m_readFailure.isEmpty()) {
        refresh(); // it may have been put right since
        if (!m_readFailure.isEmpty()) {
            // Nothing shown was read from the file, so nothing typed may replace what it holds.
            Q_EMIT saveFinished(m_lastSave);
            return;
        }
    }
    QMap<QString, QString> &notes = *m_cache;
    if (text.trimmed().isEmpty())
        notes.remove(key);
    else
        notes.insert(key, text);
    m_changed.insert(key);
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

SaveResult NotesStore::write() {
    all();
    if (!m_readFailure.isEmpty())
        return SaveResult::failed(QCoreApplication::translate("FileSystem",
                                                              "%1; it was left as it is",
                                                              "%1 is why a file could not be saved")
                                      .arg(m_readFailure));
    // A file changed by someone else between its reading and the write is read again and
    // merged like any other change.
    SaveResult result;
    for (int attempt = 0; attempt < 5; ++attempt) {
        result = writeOnce();
        if (!result.changedMeanwhile)
            break;
    }
    return result;
}

SaveResult NotesStore::writeOnce() {
    const PrivateFile file = m_folder.privateFile(kFileName);
    SaveResult result;
    if (m_trusted && file.stamp() == m_trusted) {
        result = file.write(bytesOf(*m_cache), &*m_trusted);
    } else {
        // Changed by someone else, never readable, or not there: what is there may need
        // merging or keeping.
        const ReadResult current = file.read();
        std::optional<FileNotes> theirs = current.isRead() ? notesOf(current.bytes) : std::nullopt;
        if (theirs && theirs->content != PrivateFile::Content::Unusable) {
            // Their notes, with the ones changed here laid over them. Where both changed the
            // same note, the file as it was is kept beside it first.
            // Another program's file behind a link takes nothing, not even a kept copy.
            result = file.refusal(current, theirs->content);
            if (!result)
                return result;
            QMap<QString, QString> &merged = theirs->notes;
            bool bothChanged = false;
            for (const QString &key : std::as_const(m_changed)) {
                bothChanged |= merged.value(key) != m_onDisk.value(key) ||
                               merged.contains(key) != m_onDisk.contains(key);
                if (m_cache->contains(key))
                    merged.insert(key, m_cache->value(key));
                else
                    merged.remove(key);
            }
            if (bothChanged) {
                result = file.keepChanged(current.bytes, m_clock.now());
                if (!result)
                    return result;
            }
            const QString kept = result.kept;
            result = file.replace(current, theirs->content, bytesOf(merged), m_clock.now());
            result.kept = kept;
            if (result && merged != *m_cache) {
                m_cache = std::move(merged);
                ++m_revision;
            }
        } else {
            // Not there, or not only notes: what cannot be merged is kept beside the file (or,
            // behind a link, left alone).
            result = file.replace(current,
                                  current.isRead() ? PrivateFile::Content::Unusable
                                                   : PrivateFile::Content::Own,
                                  bytesOf(*m_cache), m_clock.now());
        }
    }
    if (result) {
        m_trusted = file.stamp();
        m_onDisk = *m_cache;
        m_changed.clear();
    }
    return result;
}

QString NotesStore::stamp() const {
    return QStringLiteral("\u2014 ") +
           m_locale.toString(m_clock.now(),
                             QCoreApplication::translate("NotesStore", "ddd d MMM yyyy, h:mm AP",
                                                         "heading of a new notes entry: format of "
                                                         "QLocale::toString")) +
           QStringLiteral(" \u2014");
}
