// Feeds arbitrary bytes to the readers of the two private files, as a settings file and as a
// notes file, to the contacts file readers (CSV and vCard) and to the import of the Windows
// edition's settings file, through the same public calls the program uses. Whatever the bytes,
// reading must end in a configuration (or the defaults) or in cards or a reason, without a
// crash, a hang or undefined behaviour; what was decoded must survive being written by the
// program's own writer and read back unchanged, and that writer must give the same bytes as
// the reference one.
#include "core/config/ConfigCodec.h"
#include "core/config/ConfigEncoder.h"
#include "core/config/ConfigStore.h"
#include "core/config/WindowsImport.h"
#include "core/contacts/CsvContactsFile.h"
#include "core/contacts/CsvReader.h"
#include "core/contacts/VCardReader.h"
#include "core/notes/NotesStore.h"
#include "core/ports/Clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

class EpochClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::fromSecsSinceEpoch(0, Qt::UTC); }
};

struct Setup {
    QTemporaryDir dir;
    EpochClock clock;
    ProgramFolder folder{dir.path() + QStringLiteral("/Hailstand")};
    ConfigStore settings{folder, clock};
};

Setup &setup() {
    static Setup *s = [] {
        static int argc = 1;
        static char name[] = "fuzz_readers";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        return new Setup;
    }();
    return *s;
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

void check(bool ok, const char *what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_readers: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Setup &s = setup();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // The settings reader, directly and as the store reads the file.
    const std::optional<AppConfig> decoded = ConfigCodec::decode(bytes);
    if (decoded) {
        const QByteArray written = ConfigEncoder::encode(*decoded);
        check(written == ConfigCodec::serialize(ConfigCodec::toJson(*decoded)),
              "the writer's bytes differ from the reference document's");
        const std::optional<AppConfig> again = ConfigCodec::decode(written);
        check(again.has_value(), "a decoded configuration did not decode again once written");
        // Action ids live for one run and are not stored, so the records are compared as
        // written.
        check(ConfigEncoder::encode(*again) == written,
              "writing and reading a configuration changed it");
    }

    // The Windows edition's file, brought into what was read, or into the defaults where the
    // bytes are not a settings file as this program reads one (a file Windows wrote in UTF-16
    // is not): either nothing changes, or only people and groups are added, each counted.
    const AppConfig base = decoded.value_or(AppConfig());
    AppConfig merged = base;
    if (const auto counts = WindowsImport::importWindowsBytes(bytes, merged)) {
        check(merged.contacts.size() == base.contacts.size() + counts->people &&
                  merged.groups.size() == base.groups.size() + counts->groups,
              "an import added other than it counted");
        check(merged.defaultActions == base.defaultActions && merged.hotkey == base.hotkey &&
                  merged.myName == base.myName,
              "an import changed more than people and groups");
    } else {
        check(merged == base, "an import that failed changed the configuration");
    }
    writeFile(s.settings.settingsPath(), bytes);
    const AppConfig loaded = s.settings.load();
    check(!loaded.defaultActions.isEmpty(), "a configuration without actions");

    // The notes reader: a fresh store reads the file once.
    writeFile(s.folder.file(QStringLiteral("notes.json")), bytes);
    NotesStore notes(s.folder, s.clock);
    (void)notes.get(QStringLiteral("p:someone@example.org"));

    // The contacts files: a CSV reading fails with a reason or gives cards, never both, and a
    // table is never wider than its header.
    const CsvResult csv = CsvReader::read(bytes);
    check(csv.table.has_value() == csv.failure.isEmpty(), "a CSV result both read and failed");
    if (csv.table) {
        check(csv.table->header.size() <= CsvReader::columnCeiling, "a header past the ceiling");
        for (const QStringList &row : csv.table->rows)
            check(row.size() <= csv.table->header.size(), "a row wider than the header");
    }
    const CardFile cards = CsvContactsFile::read(bytes);
    check(cards.isRead() || cards.cards.isEmpty(), "cards with a failure");
    for (const AddressCard &card : cards.cards)
        (void)card.toContact();
    for (const AddressCard &card : VCardReader::read(bytes))
        (void)card.toContact();
    return 0;
}
