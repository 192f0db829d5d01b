// Typing into a note with 1,000 and 10,000 notes in the file: the main thread's cost of one
// keystroke when every keystroke writes the file, and when the file is written once the typing
// pauses (the program's way), with the cost of that one write.
#include "core/config/ConfigCodec.h"
#include "core/notes/NotesStore.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/ManualScheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Takes the list by value, so sorting leaves the caller's order alone. The list must not be empty.
// The index is size times p, rounded down and held to the last element: 200 values give index 100
// for 0.5 and 198 for 0.99.
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * p))];
}

// Writes the notes file directly, without a NotesStore, and stops the program if that fails, so no
// figures come from a missing file. Keys have the form run() looks up, whose person 7 exists only
// when count is above 7.
void fill(const ProgramFolder &folder, int count) {
    QJsonObject notes;
    for (int i = 0; i < count; ++i)
        notes.insert(QStringLiteral("p:person.number%1@example.org").arg(i),
                     QStringLiteral("Met at the offsite; prefers mornings. Follow up on item %1.\n")
                         .arg(i)
                         .repeated(3));
    if (!folder.privateFile(QStringLiteral("notes.json")).write(ConfigCodec::serialize(notes)))
        std::abort();
}

void run(int count) {
    QTemporaryDir tmp;
    FixedClock clock;
    ManualScheduler scheduler(&clock);
    const ProgramFolder folder(tmp.path() + QStringLiteral("/Hailstand"));
    const int keys = 200;
    const QString key = QStringLiteral("p:person.number7@example.org");

    std::vector<double> everyKey;
    {
        fill(folder, count);
        NotesStore notes(folder, clock);
        QString text = notes.get(key);
        for (int i = 0; i < keys; ++i) {
            text += QChar(u'a' + i % 26);
            QElapsedTimer t;
            t.start();
            notes.set(key, text);
            everyKey.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }

    std::vector<double> paused, writes;
    {
        // The folder is not filled again: this store opens the file as the first pass left it,
        // after that pass's store is gone.
        NotesStore notes(folder, clock);
        // Must come before the typing, or set() would write on every key as in the first pass.
        notes.saveWhenTypingPauses(scheduler);
        QString text = notes.get(key);
        for (int i = 0; i < keys; ++i) {
            text += QChar(u'a' + i % 26);
            QElapsedTimer t;
            t.start();
            notes.set(key, text);
            paused.push_back(double(t.nsecsElapsed()) / 1e6);
            // A typist's pace: 8 keys a second, a pause after every word of 6.
            scheduler.advance(i % 6 == 5 ? NotesStore::pauseMs + 50 : 125);
            if (i % 6 == 5) {
                // The space gives saveNow() a fresh change to write after the pause above. This
                // set() is in neither list, since the timer restarts after it.
                text += u' ';
                notes.set(key, text);
                t.restart();
                notes.saveNow();
                writes.push_back(double(t.nsecsElapsed()) / 1e6);
            }
        }
    }

    std::printf("notes: %d, file: %.2f MB\n", count,
                QFileInfo(folder.file(QStringLiteral("notes.json"))).size() / 1048576.0);
    std::printf("  keystroke, writing every key:     p50 %.2f ms, p99 %.2f ms\n",
                percentile(everyKey, 0.5), percentile(everyKey, 0.99));
    std::printf("  keystroke, writing on a pause:    p50 %.3f ms, p99 %.3f ms\n",
                percentile(paused, 0.5), percentile(paused, 0.99));
    // With 200 keys, i is 5, 11, up to 197 at a pause, so there are 33 writes and p99 is the
    // slowest of them.
    std::printf("  the write at a pause (%zu writes): p50 %.2f ms, p99 %.2f ms\n", writes.size(),
                percentile(writes, 0.5), percentile(writes, 0.99));
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    run(1000);
    run(10000);
    return 0;
}
