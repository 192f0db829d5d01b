#include "notes/NotesStore.h"

#include "config/ConfigCodec.h"
#include "platform/Clock.h"
#include "storage/PrivateFile.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {
bool isJsonObject(const QByteArray &bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError && document.isObject();
}
} // namespace

NotesStore::NotesStore(ProgramFolder folder, const Clock &clock, QLocale locale)
    : m_folder(std::move(folder))
    , m_clock(clock)
    , m_locale(std::move(locale)) {}

QString NotesStore::path() const {
    return m_folder.file(QStringLiteral("notes.json"));
}

const QMap<QString, QString> &NotesStore::all() {
    if (m_cache)
        return *m_cache;
    QMap<QString, QString> notes;
    if (const std::optional<QByteArray> bytes = PrivateFile(path()).read()) {
        const QJsonDocument document = QJsonDocument::fromJson(*bytes);
        if (document.isObject()) {
            m_trusted = stampOfFile();
            const QJsonObject object = document.object();
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (it.value().isString())
                    notes.insert(it.key(), it.value().toString());
            }
        }
    }
    m_cache = std::move(notes);
    return *m_cache;
}

QString NotesStore::get(const QString &key) {
    return all().value(key);
}

void NotesStore::set(const QString &key, const QString &text) {
    QMap<QString, QString> notes = all();
    if (text.trimmed().isEmpty())
        notes.remove(key);
    else
        notes.insert(key, text);
    m_cache = notes;
    ++m_revision;

    QJsonObject object;
    for (auto it = notes.cbegin(); it != notes.cend(); ++it)
        object.insert(it.key(), it.value());
    const PrivateFile file(path());
    const QByteArray bytes = ConfigCodec::serialize(object);
    const std::optional<FileStamp> now = stampOfFile();
    bool written = false;
    if (!now || (m_trusted && *now == *m_trusted)) {
        written = file.write(bytes);
    } else {
        // Changed by someone else, or never readable: what is there may need keeping.
        const std::optional<QByteArray> current = file.read();
        const bool readable = !current || isJsonObject(*current);
        written = file.replace(current, readable, bytes, m_clock.now());
    }
    if (written)
        m_trusted = stampOfFile();
}

std::optional<NotesStore::FileStamp> NotesStore::stampOfFile() const {
    const QFileInfo info(path());
    if (!info.exists())
        return std::nullopt;
    return FileStamp{info.size(), info.lastModified()};
}

QString NotesStore::stamp() const {
    return QStringLiteral("\u2014 ") +
           m_locale.toString(m_clock.now(), QStringLiteral("ddd d MMM yyyy, h:mm AP")) +
           QStringLiteral(" \u2014");
}
