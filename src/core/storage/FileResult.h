#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Which version of a file is on disk: any write to it or replacement of it gives another stamp.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0; // also moves with a change of mode or owner

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// What reading a file gave: its bytes, the knowledge that it is not there, or the reason it
// could not be read. A file that cannot be read is never "absent".
struct ReadResult {
    enum class State { Read, Missing, Failed };

    State state = State::Missing;
    QByteArray bytes;
    QString reason;
    // The version read, taken before the bytes were: a write during the read gives the file
    // another stamp than this one.
    FileStamp stamp;

    static ReadResult read(QByteArray bytes, FileStamp stamp = {}) {
        return {State::Read, std::move(bytes), {}, stamp};
    }
    static ReadResult missing() { return {}; }
    static ReadResult failed(QString reason) { return {State::Failed, {}, std::move(reason), {}}; }

    bool isRead() const { return state == State::Read; }
    bool isMissing() const { return state == State::Missing; }
    bool isFailed() const { return state == State::Failed; }
};

// What writing a file gave: saved, or the reason it was not (the old file is then untouched).
struct SaveResult {
    QString reason; // empty when saved
    QString kept;   // the name of a copy of the earlier file kept beside it, if one was made
    bool changedMeanwhile = false; // not written: the file was no longer the version expected

    static SaveResult saved() { return {}; }
    static SaveResult failed(QString why) { return {std::move(why), {}, false}; }

    bool isSaved() const { return reason.isEmpty(); }
    explicit operator bool() const { return isSaved(); }
    friend bool operator==(const SaveResult &, const SaveResult &) = default;
};
