// Importing an organisation's user list of 100,000 rows from CSV (an Entra export of about
// 18 MB, every row with names, title and department): the time from asking the sheet to load
// the file until it shows the sorted list, the processor time that took in all threads, and how
// much of it was the window's thread (the rest ran on a worker while the window stayed free).
// Median of five runs.
#include "core/config/Contact.h"
#include "core/contacts/ContactCandidates.h"
#include "core/contacts/ContactsPickerModel.h"
#include "core/contacts/CsvContactsFile.h"
#include "ui/settings/ContactsPicker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

const char *const kFirst[] = {"Anna", "Ben",   "Chloé", "David", "Elif",  "Femi", "Grace", "Hugo",
                              "Ines", "Jonas", "Kaito", "Lena",  "Mateo", "Nora", "Omar",  "Priya"};
const char *const kLast[] = {"Andersen", "Brown",  "Castillo", "Dubois", "Eriksson", "Fischer",
                             "García",   "Haddad", "Ivanova",  "Jensen", "Kowalski", "Larsen"};

// Processor time, of this thread or of the whole program: on a loaded machine the wall clock
// also counts the time other programs had the processor.
double cpuMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double threadMs() {
    return cpuMs(CLOCK_THREAD_CPUTIME_ID);
}

double processMs() {
    return cpuMs(CLOCK_PROCESS_CPUTIME_ID);
}

QByteArray userList(int rows) {
    QByteArray csv = "\xEF\xBB\xBFuserPrincipalName,displayName,surname,mail,givenName,id,"
                     "userType,jobTitle,department,accountEnabled,usageLocation,city\r\n";
    csv.reserve(qsizetype(rows) * 180);
    for (int i = 0; i < rows; ++i) {
        const QByteArray first = kFirst[i % std::size(kFirst)];
        const QByteArray last = kLast[(i / 16) % std::size(kLast)];
        const QByteArray n = QByteArray::number(i);
        csv += first.toLower() + '.' + n + "@contoso.example," + first + ' ' + last + ' ' + n +
               ',' + last + ' ' + n + ',' + first.toLower() + '.' + n + "@contoso.example," +
               first + ",8f1c2a4e-0000-4000-8000-" + n.rightJustified(12, '0') +
               ",Member,Senior Engineer,Platform " + QByteArray::number(i % 40) +
               ",True,GB,London\r\n";
    }
    return csv;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("users.csv"));
    {
        QFile file(path);
        const QByteArray bytes = userList(100000);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        std::printf("file: %.1f MB, 100,000 rows\n", double(bytes.size()) / 1e6);
    }

    std::vector<double> wall, busy, all, read, sort;
    for (int run = 0; run < 5; ++run) {
        const double readStart = threadMs();
        const CardFile alone = CsvContactsFile::readFile(path);
        read.push_back(threadMs() - readStart);
        if (alone.cards.size() != 100000)
            return 1;
        const double sortStart = threadMs();
        const QList<Contact> sorted = ContactCandidates::fromCards(alone.cards, {});
        sort.push_back(threadMs() - sortStart);

        const QList<Contact> configured{Contact("Anna", "anna.0@contoso.example")};
        QElapsedTimer timer;
        const double cpuStart = threadMs();
        const double allStart = processMs();
        timer.start();
        ContactsPicker picker(QStringLiteral("Add people from users.csv"), configured);
        QEventLoop waiting;
        QObject::connect(&picker.model(), &ContactsPickerModel::statusChanged, &waiting,
                         &QEventLoop::quit);
        picker.loadFile([path] { return CsvContactsFile::readFile(path); });
        picker.show();
        waiting.exec(); // asleep until the worker's answer arrives
        auto *list = picker.findChild<QListView *>(QStringLiteral("pickerList"));
        if (!list->isVisible())
            return 1;
        list->repaint(); // the first rows drawn
        wall.push_back(double(timer.nsecsElapsed()) / 1e6);
        busy.push_back(threadMs() - cpuStart);
        all.push_back(processMs() - allStart);
        if (picker.model().all().size() != 99999)
            return 1;
    }
    QThreadPool::globalInstance()->waitForDone();
    std::printf("processor time, reading the file into cards: %.0f ms\n", median(read));
    std::printf("processor time, candidates from the cards sorted by name: %.0f ms\n",
                median(sort));
    std::printf("load to sheet with list shown, wall clock: %.0f ms (budget 1000 ms)\n",
                median(wall));
    std::printf("  processor time of all threads: %.0f ms\n", median(all));
    std::printf("  of which the window's thread: %.0f ms\n", median(busy));
    return 0;
}
