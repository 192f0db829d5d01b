#pragma once

#include <QByteArray>
#include <QString>

// What reading a file gave: its bytes, the knowledge that it is not there, or the reason it
// could not be read. A file that cannot be read is never "absent".
struct ReadResult {
    enum class State { Read, Missing, Failed };

    State state = State::Missing;
    QByteArray bytes;
    QString reason;

    static ReadResult read(QByteArray bytes) { return {State::Read, std::move(bytes), {}}; }
    static ReadResult missing() { return {}; }
    static ReadResult failed(QString reason) { return {State::Failed, {}, std::move(reason)}; }

    bool isRead() const { return state == State::Read; }
    bool isMissing() const { return state == State::Missing; }
    bool isFailed() const { return state == State::Failed; }
};

// What writing a file gave: saved, or the reason it was not (the old file is then untouched).
struct SaveResult {
    QString reason; // empty when saved

    static SaveResult saved() { return {}; }
    static SaveResult failed(QString why) { return {std::move(why)}; }

    bool isSaved() const { return reason.isEmpty(); }
    explicit operator bool() const { return isSaved(); }
    friend bool operator==(const SaveResult &, const SaveResult &) = default;
};
