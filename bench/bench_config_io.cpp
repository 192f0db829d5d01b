// Saving and loading a settings file of 10,000 people, and loading it again after another
// holder renamed one person (the people held are then shared, not read anew): prints the
// median of several runs.
#include "BenchPeople.h"
#include "core/config/ConfigStore.h"
#include "platform/fake/FixedClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

static double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int people = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = 11;
    QTemporaryDir tmp;
    FixedClock clock;
    const ConfigStore store(ProgramFolder(tmp.path() + QStringLiteral("/Hailstand")), clock);
    const AppConfig config = benchPeople(people);

    std::vector<double> saves, loads;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        store.save(config);
        saves.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        const AppConfig back = store.load();
        loads.push_back(t.nsecsElapsed() / 1e6);
        if (back.contacts.size() != config.contacts.size()) {
            std::fprintf(stderr, "round trip lost people\n");
            return 1;
        }
    }
    // The settings window's writer is a store of its own: this one still holds what it read.
    const ConfigStore editor(ProgramFolder(tmp.path() + QStringLiteral("/Hailstand")), clock);
    AppConfig edited = config;
    std::vector<double> edits;
    for (int i = 0; i < runs; ++i) {
        edited.contacts[i % edited.contacts.size()].name += QLatin1Char('x');
        editor.save(edited);
        QElapsedTimer t;
        t.start();
        const AppConfig back = store.load();
        edits.push_back(t.nsecsElapsed() / 1e6);
        if (back.contacts != edited.contacts) {
            std::fprintf(stderr, "the edit was not read\n");
            return 1;
        }
    }
    std::printf("people: %d, file: %.2f MB\n", people,
                QFileInfo(store.settingsPath()).size() / 1048576.0);
    std::printf("save (median of %d): %.1f ms\n", runs, median(saves));
    std::printf("load (median of %d): %.1f ms\n", runs, median(loads));
    std::printf("load after one rename (median of %d): %.1f ms\n", runs, median(edits));
    return 0;
}
