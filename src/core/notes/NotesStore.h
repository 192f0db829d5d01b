#pragma once

#include "core/storage/FileResult.h"
#include "core/storage/ProgramFolder.h"

#include <QDateTime>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <optional>

class Clock;
class Scheduler;

// The private notes per person and group, in "notes.json" in the program folder: the one guardian
// of that file in the running program. The file is read once, and again when a window asks
// (refresh); lookups are answered from memory and every change rewrites the whole file — at
// once, or, while someone types, as soon as the typing pauses. Nothing the user could lose is
// written over: a file that cannot be read takes no change; notes changed in the file since it
// was read are merged with the program's (and the file kept beside it first where both changed
// one note); a link is written through only to a notes file (texts under keys of people and
// groups, nothing else).
class NotesStore : public QObject {
    Q_OBJECT
public:
    // A change is written when no other follows within this time…
    static constexpr qint64 pauseMs = 250;
    // …and at the latest this long after the first change not yet written.
    static constexpr qint64 longestWaitMs = 1000;

    NotesStore(ProgramFolder folder, const Clock &clock, QLocale locale = QLocale(),
               QObject *parent = nullptr);
    ~NotesStore() override;

    QString get(const QString &key);
    // Stores `text` as typed, or removes the note when it has no visible content. Lookups see
    // the change at once; the file is written at once unless saveWhenTypingPauses() was asked.
    // While the file cannot be read nothing is stored, and lastSave() says why.
    void set(const QString &key, const QString &text);
    // Reads the file again when it changed since it was read and nothing typed is waiting, or
    // when it could not be read: before a note is shown.
    void refresh();
    // Why the file could not be read, while it cannot; empty otherwise.
    const QString &readProblem() const { return m_readFailure; }

    // The heading line of a new entry, e.g. "— Mon 3 Feb 2025, 2:05 PM —".
    QString stamp() const;

    // From now on, changes are written when they pause (see pauseMs and longestWaitMs).
    void saveWhenTypingPauses(Scheduler &scheduler);
    // Writes what is not written yet (a window closes, the program ends). A failed write is
    // tried again by the next change or the next call.
    SaveResult saveNow();
    bool hasUnsavedChanges() const { return m_unsaved; }
    const SaveResult &lastSave() const { return m_lastSave; }

    // Grows with every change, so that readers can tell when their derived data is stale.
    quint64 revision() const { return m_revision; }

    QString path() const;

Q_SIGNALS:
    // After every write that was tried: saved, or why not.
    void saveFinished(const SaveResult &result);

private:
    QMap<QString, QString> &all();
    void readFile();
    SaveResult write();
    SaveResult writeOnce();

    ProgramFolder m_folder;
    const Clock &m_clock;
    QLocale m_locale;
    Scheduler *m_scheduler = nullptr;
    // The notes as the program holds them; as they were in the file when it was last read or
    // written, and that version's stamp: while the file is still so, a write need not read and
    // check it first (every pause in typing writes, and the file can hold thousands of notes).
    std::optional<QMap<QString, QString>> m_cache;
    QMap<QString, QString> m_onDisk;
    std::optional<FileStamp> m_trusted;
    // The notes changed here since then.
    QSet<QString> m_changed;
    // Why the file could not be read, while it cannot: nothing is written over it then.
    QString m_readFailure;
    bool m_unsaved = false;
    QDateTime m_unsavedSince;
    quint64 m_pendingTicket = 0;
    SaveResult m_lastSave;
    quint64 m_revision = 0;
};
