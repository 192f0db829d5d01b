/*
 * Records what has to survive in a folder holding settings.json and notes.json, and compares the
 * disk with that record on demand. The registering calls note byte strings to find again, whole
 * contents, modes, link targets or file identities. problems() makes the comparison and also
 * updates the record: it takes in new backups and turns told needles into expected ones, so each
 * call affects later ones. Searches go through everything(), which joins a file, its backups and
 * its own targets. When a mode hides a file, contentOf() falls back on versions recorded through
 * seen().
 */
#include "FolderLedger.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

bool readable(const QString &path) {
    return ::access(QFile::encodeName(path).constData(), R_OK) == 0;
}

// A file's bytes, or nothing when it cannot be opened.
std::optional<QByteArray> readAll(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// symLinkTarget() gives an absolute path, so the target passed to userLink() must be absolute too,
// or the comparison in problems() would fail.
QString linkOf(const QString &path) {
    return QFileInfo(path).isSymLink() ? QFile::symLinkTarget(path) : QString();
}

} // namespace

QString FolderLedger::nameOf(File file) {
    return file == File::Settings ? QStringLiteral("settings.json") : QStringLiteral("notes.json");
}

namespace {
// A chmod or chgrp alters none of these four values, so a version stays recognisable after its
// mode hides it. Seconds and nanoseconds become one number: 2 s and 5 ns give 2'000'000'005.
FolderLedger::Identity identityOf(const struct stat &st) {
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}
} // namespace

std::optional<FolderLedger::Identity> FolderLedger::identity(const QString &path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return identityOf(st);
}

FolderLedger::FolderLedger(QString folder)
    : m_folder(std::move(folder)) {}

QString FolderLedger::path(File file) const {
    return m_folder + u'/' + nameOf(file);
}

// A needle is in one of the two maps at a time: expecting it ends its told state, and told()
// leaves an expected one alone.
void FolderLedger::expect(File file, const QByteArray &needle, const QString &what) {
    of(file).needles.insert(needle, what);
    of(file).told.remove(needle);
}

void FolderLedger::told(File file, const QByteArray &needle, const QString &what) {
    if (!of(file).needles.contains(needle))
        of(file).told.insert(needle, what);
}

// Only the needles go. Told texts, own targets and the link stay, so a told text found later still
// becomes required.
QMap<QByteArray, QString> FolderLedger::forget(File file) {
    return std::exchange(of(file).needles, {});
}

void FolderLedger::userFile(const QString &path, const QByteArray &bytes) {
    m_userFiles.insert(path, bytes);
    seen(path, bytes);
}

void FolderLedger::userLink(File file, const QString &target) {
    of(file).link = target;
}

void FolderLedger::placed(File file) {
    of(file).link.reset();
}

void FolderLedger::ownTarget(File file, const QString &path) {
    if (!of(file).ownTargets.contains(path))
        of(file).ownTargets << path;
}

// Content and mode are read here, so the file must already be in the state it is to keep.
void FolderLedger::foreignFile(const QString &path) {
    m_foreign.insert(path, {TestFiles::read(path), TestFiles::unixMode(path)});
}

// stat() needs no read permission on the file itself, which is why its identity can be held where
// its bytes cannot.
void FolderLedger::sealed(const QString &path) {
    if (const std::optional<Identity> now = identity(path))
        m_sealed.insert(path, *now);
}

// A rename within one file system keeps the identity, so it can move to the new path unchanged.
// Paths that were not sealed are ignored, and callers need not check first.
void FolderLedger::moved(const QString &from, const QString &to) {
    if (m_sealed.contains(from))
        m_sealed.insert(to, m_sealed.take(from));
}

void FolderLedger::seen(const QString &path, const QByteArray &bytes) {
    if (const std::optional<Identity> now = identity(path))
        m_versions.append({*now, bytes});
}

void FolderLedger::seen(int descriptor, const QByteArray &bytes) {
    struct stat st {};
    if (::fstat(descriptor, &st) == 0)
        m_versions.append({identityOf(st), bytes});
}

std::optional<QByteArray> FolderLedger::contentOf(const QString &path) const {
    // An empty result means known to hold nothing, also for a link to nowhere; nullopt means
    // unknown, which problems() reports.
    if (!QFileInfo::exists(path))
        return QByteArray(); // nothing there: holds nothing
    if (readable(path))
        return readAll(path);
    // Unreadable to the user, and so to the program: known when the test saw this version.
    const std::optional<Identity> now = identity(path);
    for (const auto &[version, bytes] : m_versions) {
        if (now == version)
            return bytes;
    }
    // Another user's, which the test never read: what it holds is not the user's data.
    for (const Identity &version : m_sealed) {
        if (now == version)
            return QByteArray();
    }
    return std::nullopt;
}

QStringList FolderLedger::backupsOf(File file) const {
    // Those seen before, and while the folder can be listed, those made since.
    const QString name = nameOf(file);
    QStringList found;
    // These are listed even if they are gone from the disk or the folder cannot be listed.
    for (auto it = m_backups.cbegin(); it != m_backups.cend(); ++it) {
        if (QFileInfo(it.key()).fileName().startsWith(name + u'.'))
            found << it.key();
    }
    for (const QString &entry : QDir(m_folder).entryList(QDir::Files | QDir::System)) {
        const QString backup = m_folder + u'/' + entry;
        if ((entry.startsWith(name + QStringLiteral(".unreadable-")) ||
             entry.startsWith(name + QStringLiteral(".changed-"))) &&
            !found.contains(backup))
            found << backup;
    }
    return found;
}

bool FolderLedger::folderOpen() const {
    return ::access(QFile::encodeName(m_folder).constData(), R_OK | X_OK) == 0;
}

QByteArray FolderLedger::everything(File file) {
    // The newline between parts stops a needle matching across a border: "[u1" at one end and "2]"
    // at the next start would otherwise read "[u12]". Unknown content counts as empty here.
    QByteArray all = contentOf(path(file)).value_or(QByteArray());
    for (const QString &backup : backupsOf(file))
        all += '\n' + TestFiles::read(backup);
    for (const QString &target : std::as_const(of(file).ownTargets))
        all += '\n' + contentOf(target).value_or(QByteArray());
    return all;
}

bool FolderLedger::holds(File file, const QByteArray &needle) {
    // A folder that cannot be listed can still be entered: the file is read by its name.
    return ::access(QFile::encodeName(m_folder).constData(), X_OK) == 0 &&
           everything(file).contains(needle);
}

QStringList FolderLedger::problems() {
    QStringList found;
    for (auto it = m_foreign.cbegin(); it != m_foreign.cend(); ++it) {
        if (TestFiles::read(it.key()) != it.value().first ||
            TestFiles::unixMode(it.key()) != it.value().second)
            found << it.key() + QStringLiteral(", another program's file, was changed");
    }
    for (auto it = m_sealed.cbegin(); it != m_sealed.cend(); ++it) {
        // In a shut folder identity() finds nothing, which would look like a replaced file; hence
        // the second condition.
        if (identity(it.key()) != it.value() && folderOpen())
            found << it.key() + QStringLiteral(", another user's file, was replaced or changed");
    }
    if (!folderOpen())
        return found;
    for (auto it = m_userFiles.cbegin(); it != m_userFiles.cend(); ++it) {
        // readAll() gives nullopt for a missing file, which differs even from empty bytes, so the
        // loss of an empty file is reported as well.
        if (readAll(it.key()) != it.value())
            found << it.key() + QStringLiteral(", the user's own file, was changed or removed");
    }
    for (const QString &backup : backupsOf(File::Settings) + backupsOf(File::Notes)) {
        // A copy seen while the program still writes it grows to its end, then stays.
        const std::optional<QByteArray> bytes = readAll(backup);
        // With "ab" recorded, "abc" is taken as the new content, while "a" or "xbc" leaves the
        // record alone and is reported by the loop below. That loop must therefore come second.
        if (bytes &&
            (!m_backups.contains(backup) || (bytes->startsWith(m_backups.value(backup)) &&
                                             bytes->size() > m_backups.value(backup).size())))
            m_backups.insert(backup, *bytes);
    }
    for (auto it = m_backups.cbegin(); it != m_backups.cend(); ++it) {
        if (readAll(it.key()) != it.value())
            found << it.key() + QStringLiteral(", a copy the program kept, was changed or removed");
    }
    for (const File file : {File::Settings, File::Notes}) {
        Expected &expected = of(file);
        if (expected.link && linkOf(path(file)) != *expected.link)
            found << nameOf(file) + QStringLiteral(", a link to ") + *expected.link +
                         QStringLiteral(", was replaced");
        // Without known content every needle would be reported as lost, so one message replaces
        // them and the file is skipped.
        if (!contentOf(path(file))) {
            found << nameOf(file) + QStringLiteral(" is a version the user never saw, and "
                                                   "cannot be read");
            continue;
        }
        const QByteArray all = everything(file);
        // Runs before the needles are checked, on the same bytes, so a text promoted here is not
        // reported missing in this pass. erase() returns the next position, hence the increment
        // only in the other branch.
        for (auto it = expected.told.begin(); it != expected.told.end();) {
            if (all.contains(it.key())) {
                expected.needles.insert(it.key(), it.value());
                it = expected.told.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = expected.needles.cbegin(); it != expected.needles.cend(); ++it) {
            if (!all.contains(it.key()))
                found << it.value() + QStringLiteral(" (") + QString::fromUtf8(it.key()) +
                             QStringLiteral(") is no longer in ") + nameOf(file) +
                             QStringLiteral(" or a copy the program kept");
        }
    }
    return found;
}
