// One filter pass of the pager (a keystroke in its search field) over 10,000 people with titles,
// departments and private notes: prints the median time of a pass.
#include "core/config/ConfigCodec.h"
#include "core/config/ConfigStore.h"
#include "core/notes/NotesStore.h"
#include "core/pager/PagerModel.h"
#include "core/storage/PrivateFile.h"
#include "core/storage/UserDefaults.h"
#include "core/teams/Teams.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/ManualScheduler.h"
#include "platform/fake/RecordingDesktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Some names hold accented letters, so these tables are UTF-8 bytes and have to go through pick()
// to become text.
const char *const kFirst[] = {"Anna", "Ben",   "Chloé", "David", "Elif",  "Femi", "Grace", "Hugo",
                              "Ines", "Jonas", "Kaito", "Lena",  "Mateo", "Nora", "Omar",  "Priya"};
const char *const kLast[] = {"Andersen", "Brown",  "Castillo", "Dubois", "Eriksson", "Fischer",
                             "García",   "Haddad", "Ivanova",  "Jensen", "Kowalski", "Larsen"};
const char *const kTitles[] = {"Software Engineer", "Product Manager", "Designer",      "Nurse",
                               "Accountant",        "Sales Lead",      "Support Agent", "Director"};
const char *const kDepartments[] = {"Platform", "Finance",          "Marketing", "Ward 3",
                                    "Legal",    "Customer Success", "Research"};

// N is deduced from the array, so a list can grow without a change here, and an index past the end
// wraps: with 16 first names, 200 gives entry 8, "Ines".
template <std::size_t N> QString pick(const char *const (&list)[N], int i) {
    return QString::fromUtf8(list[i % N]);
}

AppConfig peopleConfig(int count) {
    AppConfig config;
    for (int i = 0; i < count; ++i) {
        const QString first = pick(kFirst, i);
        // The last name moves on once all 16 first names are used, so the divisor must match the
        // length of kFirst. Pairs repeat after 16 * 12 = 192 people; the number in the name and
        // address keeps each person distinct.
        const QString last = pick(kLast, i / 16);
        config.contacts.append(
            Contact(first + u' ' + last + u' ' + QString::number(i),
                    first.toLower() + u'.' + QString::number(i) + QStringLiteral("@example.org"),
                    pick(kTitles, i / 3), pick(kDepartments, i / 5)));
    }
    for (int g = 0; g < 50; ++g) {
        ContactGroup group;
        group.name = QStringLiteral("Team %1").arg(g);
        config.groups.append(group);
    }
    return config;
}

// Notes are keyed by "p:" and the lower-case address, and main() builds the same key to replace
// one. Person 200 gets desk 200, parking level 0 and week 44.
QByteArray notesFile(const AppConfig &config) {
    QJsonObject notes;
    int i = 0;
    for (const Contact &c : config.contacts) {
        notes.insert(QStringLiteral("p:") + c.email.toLower(),
                     QStringLiteral("Prefers chat over calls. Desk %1, parking level %2.\n"
                                    "Back-up for the on-call rota in week %3.")
                         .arg(i)
                         .arg(i % 4)
                         .arg(i % 52));
        ++i;
    }
    return ConfigCodec::serialize(notes);
}

// Takes a copy, so the caller's samples keep their order. It needs at least one value; for an even
// count it returns the upper of the two middle ones.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int people = argc > 1 ? std::atoi(argv[1]) : 10000;
    // An odd number, so the median of a query is one measured pass, the eleventh of 21 once
    // sorted.
    const int runs = 21;
    QTemporaryDir tmp;
    FixedClock clock;
    ManualScheduler scheduler(&clock);
    RecordingDesktop desktop(&clock);
    UserDefaults defaults(tmp.filePath(QStringLiteral("defaults.ini")));
    Teams teams(desktop, defaults, clock, scheduler, Teams::linuxAppIds());
    const ProgramFolder folder(tmp.filePath(QStringLiteral("Hailstand")));
    const ConfigStore store(folder, clock);
    NotesStore notes(folder, clock);
    const AppConfig config = peopleConfig(people);
    // The file has to be on disk before the first notes.get() below, which reads it.
    PrivateFile(notes.path()).write(notesFile(config));

    PagerModel model(config, store, notes, teams, clock, scheduler);
    QElapsedTimer t;
    t.start();
    // Timed apart, with the result dropped, so that reading the file does not count towards the
    // first pass.
    notes.get(QString()); // reads the notes file, once per run
    const double notesRead = t.nsecsElapsed() / 1e6;
    t.restart();
    model.setQuery(QStringLiteral("x"));
    qsizetype found = model.entries().size(); // the first pass folds every text once
    const double firstPass = t.nsecsElapsed() / 1e6;

    // What a user types, keystroke by keystroke, plus searches on the other texts.
    const QStringList queries{"a",        "an",       "ann",          "anna",    "anna a",
                              "  García", "ENGINEER", "ward 3",       "desk 42", "rota in week 7",
                              "@example", "zzz",      "chloé dubois", "team 4",  "9999"};
    std::vector<double> passes;
    std::vector<std::pair<double, QString>> perQuery;
    // The query is set before the timer restarts, so a sample holds the cost of entries() alone.
    for (const QString &q : queries) {
        model.setQuery(q);
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            t.restart();
            found += model.entries().size();
            times.push_back(t.nsecsElapsed() / 1e6);
        }
        // All 15 * 21 = 315 samples are pooled for the overall median, so it is not a median of
        // medians.
        passes.insert(passes.end(), times.begin(), times.end());
        perQuery.emplace_back(median(times), q);
    }
    // Pairs compare by time first, which puts the slowest query at the back, where the summary
    // takes it from.
    std::sort(perQuery.begin(), perQuery.end());
    if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
        for (const auto &[ms, q] : perQuery)
            std::printf("  %-16s %.3f ms\n", qPrintable(q), ms);

    std::printf("people: %d with notes, groups: %lld\n", people,
                static_cast<long long>(config.groups.size()));
    std::printf("reading the notes file: %.1f ms\n", notesRead);
    std::printf("first pass, folding every text: %.1f ms\n", firstPass);
    // The budget is only printed; going over it does not change the exit status.
    std::printf("filter pass (median of %zu passes, %lld queries): %.3f ms (budget 1.5 ms)\n",
                passes.size(), static_cast<long long>(queries.size()), median(passes));
    std::printf("slowest query \"%s\": %.3f ms\n", qPrintable(perQuery.back().second),
                perQuery.back().first);

    // One person with a note of a megabyte: what one long text adds to a change and a keystroke.
    QString longNote;
    // Whole sentences of 55 characters are added until the limit is reached: 19,066 of them,
    // 1,048,630 characters.
    while (longNote.size() < (1 << 20))
        longNote += QStringLiteral("Notes from the weekly one-to-one, kept for the review. ");
    notes.set(QStringLiteral("p:") + config.contacts[0].email.toLower(), longNote);
    // Unlike the first pass above, setQuery() is left out of this time.
    model.setQuery(QStringLiteral("x"));
    t.restart();
    found += model.entries().size();
    const double longFirst = t.nsecsElapsed() / 1e6;
    std::vector<double> longPasses;
    for (const QString &q : queries) {
        model.setQuery(q);
        for (int i = 0; i < runs; ++i) {
            t.restart();
            found += model.entries().size();
            longPasses.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    std::printf("with a 1 MB note: first pass %.1f ms, filter pass (median) %.3f ms\n", longFirst,
                median(longPasses));
    // The sum makes use of every pass's result, and a run that never found an entry ends with 1.
    return found > 0 ? 0 : 1;
}
