// Typing 50 characters into a person's name in the settings, with 1,000 and 10,000 people in
// the file. Every keystroke saves the whole file. Prints the main thread's time per keystroke
// and how long after a keystroke the file on disk holds it; and, for comparison, what one
// synchronous save costs when the file is re-read first and when it is not.
#include "BenchPeople.h"
#include "core/config/ConfigStore.h"
#include "core/settings/SettingsModel.h"
#include "core/settings/SettingsWriter.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/RecordingDesktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

// The main thread's own processor time: on a loaded machine the wall clock also counts the
// time other programs had the processor.
static double threadMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

static AppConfig peopleConfig(int count) {
    AppConfig config = benchPeople(count);
    config.setupComplete = true;
    for (int g = 0; g < 20; ++g) {
        ContactGroup group{QStringLiteral("Group %1").arg(g), {}, {}, {}, {}, {}};
        for (int m = 0; m < 10; ++m)
            group.members.append(config.contacts[(g * 37 + m) % count].email);
        config.groups.append(group);
    }
    return config;
}

static double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

static void run(int people) {
    QTemporaryDir tmp;
    FixedClock clock;
    RecordingDesktop desktop;
    const ProgramFolder folder(tmp.path() + QStringLiteral("/Hailstand"));
    const ConfigStore store(folder, clock);
    store.save(peopleConfig(people));
    SettingsWriter writer(store);
    SettingsModel model(store, writer, desktop);
    model.reload(); // as the window does when it is shown
    model.flush();

    const qint64 who = people / 2;
    const QString typed = QStringLiteral("Abcdefghij Klmnopqrst Uvwxyz abcdefghij klmnopqrst");
    std::vector<double> burstMain, burstCpu, pacedMain, pacedCpu, pacedDisk;
    // As fast as keys can come: only the newest state is written.
    QElapsedTimer total;
    total.start();
    for (const QChar c : typed) {
        QElapsedTimer t;
        t.start();
        const double cpu = threadMs();
        Contact person = model.contact(who);
        person.name += c;
        model.setContact(who, person);
        burstMain.push_back(double(t.nsecsElapsed()) / 1e6);
        burstCpu.push_back(threadMs() - cpu);
    }
    QElapsedTimer settle;
    settle.start();
    model.flush();
    const double burstDisk = double(settle.nsecsElapsed()) / 1e6;
    if (store.load().contacts[who].name != model.cfg().contacts[who].name)
        std::fprintf(stderr, "the file does not hold the last keystroke\n");

    // At a fast typist's pace, one key every 80 ms: every state is written.
    for (const QChar c : typed) {
        QElapsedTimer t;
        t.start();
        const double cpu = threadMs();
        Contact person = model.contact(who);
        person.name += c;
        model.setContact(who, person);
        pacedMain.push_back(double(t.nsecsElapsed()) / 1e6);
        pacedCpu.push_back(threadMs() - cpu);
        model.flush();
        const double disk = double(t.nsecsElapsed()) / 1e6;
        pacedDisk.push_back(disk);
        if (disk < 80)
            QThread::usleep((unsigned long)((80 - disk) * 1000));
    }

    // One synchronous save, for comparison.
    std::vector<double> reread, trusted;
    AppConfig cfg = model.cfg();
    for (int i = 0; i < 7; ++i) {
        cfg.myName = QString::number(i);
        const ConfigStore fresh(folder, clock); // knows nothing of the file: reads it first
        QElapsedTimer t;
        t.start();
        fresh.save(cfg);
        reread.push_back(double(t.nsecsElapsed()) / 1e6);
        cfg.myName += u'x';
        t.restart();
        fresh.save(cfg); // the file is as it left it
        trusted.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    std::printf("people: %d, file: %.2f MB\n", people,
                double(QFileInfo(store.settingsPath()).size()) / 1048576.0);
    std::printf("  burst of 50 keys: main thread per key p50 %.2f ms, p99 %.2f ms (its own "
                "processor time p99 %.2f ms); on disk %.0f ms after the last key\n",
                percentile(burstMain, 0.5), percentile(burstMain, 0.99), percentile(burstCpu, 0.99),
                burstDisk);
    std::printf("  a key every 80 ms: main thread per key p50 %.2f ms, p99 %.2f ms (its own "
                "processor time p99 %.2f ms); on disk after a key p50 %.0f ms, max %.0f ms\n",
                percentile(pacedMain, 0.5), percentile(pacedMain, 0.99), percentile(pacedCpu, 0.99),
                percentile(pacedDisk, 0.5), percentile(pacedDisk, 1.0));
    std::printf("  one synchronous save (median of 7): %.1f ms re-reading the file, %.1f ms "
                "trusting it\n",
                percentile(reread, 0.5), percentile(trusted, 0.5));
}

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1) {
        run(std::atoi(argv[1]));
        return 0;
    }
    run(1000);
    run(10000);
    return 0;
}
