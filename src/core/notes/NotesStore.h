#pragma once

#include "storage/ProgramFolder.h"

#include <QDateTime>
#include <QLocale>
#include <QMap>
#include <QString>
#include <optional>

class Clock;

// The private notes per person and group, in "notes.json" in the program folder. The file is
// read once per run; lookups are answered from memory and every change rewrites the whole file.
class NotesStore {
public:
    NotesStore(ProgramFolder folder, const Clock &clock, QLocale locale = QLocale());

    QString get(const QString &key);
    // Stores `text` as typed, or removes the note when it has no visible content.
    void set(const QString &key, const QString &text);
    // The heading line of a new entry, e.g. "— Mon 3 Feb 2025, 2:05 PM —".
    QString stamp() const;

    // Grows with every change, so that readers can tell when their derived data is stale.
    quint64 revision() const { return m_revision; }

    QString path() const;

private:
    const QMap<QString, QString> &all();

    ProgramFolder m_folder;
    const Clock &m_clock;
    QLocale m_locale;
    // The file as this store last saw it readable (just read, or just written): while it is
    // still so, a write need not read and check it first. Every keystroke of a notes window
    // writes, and the file can hold thousands of notes.
    struct FileStamp {
        qint64 size = -1;
        QDateTime modified;
        friend bool operator==(const FileStamp &, const FileStamp &) = default;
    };
    std::optional<FileStamp> stampOfFile() const;

    std::optional<QMap<QString, QString>> m_cache;
    std::optional<FileStamp> m_trusted;
    quint64 m_revision = 0;
};
