/*
 * Changes the program's folder from outside as its user might: modes, groups, links, hand edits,
 * copies, and swaps with another user's files. A change first checks that it can be made and
 * returns false if not; otherwise it logs itself, acts on the disk and tells the ledger what must
 * now survive or may go. The ledger has to follow such moves, or its next check would report the
 * user's own act as a loss. moveAside() and putBackWhatWasMovedAside() share m_aside, which keeps
 * a file's path and needles while its content is away.
 */
#include "OutsideChanges.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path) {
    return QFile::encodeName(path);
}

bool accessible(const QString &path, int how) {
    return ::access(native(path).constData(), how) == 0;
}

bool renamed(const QString &from, const QString &to) {
    return ::rename(native(from).constData(), native(to).constData()) == 0;
}

// lstat() looks at the link itself, so a link to nowhere exists here, unlike with
// QFileInfo::exists().
bool exists(const QString &path) {
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0;
}

bool ours(const QString &path) {
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0 && st.st_uid == ::geteuid();
}

QByteArray quoted(const QString &text) {
    return '"' + text.toUtf8() + '"';
}

// Inserts `entry` as the first member of the JSON object (or array) opening at `at`.
void insertFirst(QByteArray &bytes, qsizetype at, const QByteArray &entry) {
    // The text is edited, not parsed, so the rest of the file and any repeated keys stay as they
    // are. The entry "a": 1 turns {} into {"a": 1} and {"b": 2} into {"a": 1, "b": 2}. `at` must
    // be the index of the opening bracket.
    const bool empty = bytes.mid(at + 1).trimmed().startsWith(bytes.at(at) == '{' ? '}' : ']');
    bytes.insert(at + 1, entry + (empty ? "" : ", "));
}

} // namespace

OutsideChanges::OutsideChanges(FolderLedger &ledger, QRandomGenerator &random, QString outside,
                               QString otherUsersFiles, int otherGroup,
                               std::function<void(const QString &)> log)
    : m_ledger(ledger)
    , m_random(random)
    , m_outside(std::move(outside))
    , m_otherUsersFiles(std::move(otherUsersFiles))
    , m_otherGroup(otherGroup)
    , m_log(std::move(log)) {
    // This folder has to be on the same file system as the ledger's, because files are moved
    // between them with rename(), which fails across file systems.
    QDir().mkpath(m_outside);
}

// Writes n in base 26 with three letters: 28 gives 'c', then 'b', then 'a', so "abc". The fixed
// length keeps one address from being found inside another; from 17576 on they repeat.
QString OutsideChanges::address(int n) {
    QString letters;
    for (int i = 0; i < 3; ++i, n /= 26)
        letters.prepend(QChar(u'a' + n % 26));
    return letters + QStringLiteral(".someone@example.org");
}

// False for a link, whatever it points at, since lstat() does not follow it.
bool OutsideChanges::isRegular(const QString &path) const {
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool OutsideChanges::canEdit(const QString &path) const {
    return accessible(path, R_OK | W_OK);
}

bool OutsideChanges::folderWritable() const {
    return accessible(m_ledger.folder(), R_OK | W_OK | X_OK);
}

// Clears the file's place for something else. An absent file is a success too, but leaves nothing
// to put back. A link is moved as a link, not its target.
bool OutsideChanges::moveAside(File file) {
    QString aside;
    if (exists(path(file))) {
        aside =
            m_outside + QStringLiteral("/moved-away-%1-").arg(next()) + FolderLedger::nameOf(file);
        if (!renamed(path(file), aside))
            return false;
        m_ledger.moved(path(file), aside);
    }
    // Forgotten only after the rename has worked: had it failed, the content would still be in
    // place and still be required.
    const QMap<QByteArray, QString> held = m_ledger.forget(file);
    if (!aside.isEmpty())
        m_aside.insert(file, {aside, held});
    m_ledger.placed(file);
    return true;
}

void OutsideChanges::putBackWhatWasMovedAside(File file) {
    // take() removes the entry, so one content is put back at most once; with nothing set aside
    // the path is empty.
    const Aside aside = m_aside.take(file);
    if (aside.path.isEmpty() || exists(path(file)) || !renamed(aside.path, path(file)))
        return;
    m_log(QStringLiteral("  and put the %1 moved away back").arg(FolderLedger::nameOf(file)));
    m_ledger.moved(aside.path, path(file));
    // The content is back in the program's folder, so what moveAside() had the ledger forget is
    // required again.
    for (auto it = aside.held.cbegin(); it != aside.held.cend(); ++it)
        m_ledger.expect(file, it.key(), it.value());
}

void OutsideChanges::link(File file, const QString &target) {
    // Put in place at once, as `ln -sf` does: the program may be writing meanwhile.
    const QString temporary = path(file) + QStringLiteral(".new-link");
    // QFile::link() fails when the name is taken, so a leftover has to go first.
    QFile::remove(temporary);
    if (QFile::link(target, temporary) && renamed(temporary, path(file)))
        m_ledger.userLink(file, target);
}

// In place, the inode stays and a reader may meet a half-written file; otherwise a complete new
// file takes the name. The rename would also replace a link by a plain file, which is why
// editByHand() writes linked files in place.
void OutsideChanges::writeAsEditorsDo(const QString &path, const QByteArray &bytes, bool inPlace) {
    if (inPlace) {
        // As `cat >`, or an editor that keeps the file's inode.
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(bytes);
        return;
    }
    const QString temporary = path + QStringLiteral(".swp-save");
    TestFiles::write(temporary, bytes);
    renamed(temporary, path);
}

bool OutsideChanges::changeModes(File file) {
    const bool folder = pick(4) == 0;
    const QString target = folder ? m_ledger.folder() : path(file);
    // A mode set on a link is set on what it names, and another user's file is not ours.
    if (!folder && (!isRegular(target) || !ours(target)))
        return false;
    // For the folder, 0100 allows entering but not listing, 0300 adds writing, and 0500 lists and
    // enters without writing. For a file, 0200 can be written but not read. The indexes rely on
    // pick(6) staying below 6.
    static const mode_t folderModes[] = {0000, 0100, 0300, 0500, 0700, 0700};
    static const mode_t fileModes[] = {0000, 0200, 0400, 0600, 0644, 0600};
    const mode_t mode = folder ? folderModes[pick(6)] : fileModes[pick(6)];
    m_log(QStringLiteral("chmod %1 %2")
              .arg(mode, 3, 8, QLatin1Char('0'))
              .arg(QFileInfo(target).fileName()));
    // The version read is the version whose mode changes, though the program may replace the
    // file meanwhile: its content is known once the mode makes it unreadable.
    QFile opened(target);
    // A file that cannot be opened is changed by name and nothing is recorded; its content is then
    // known only from an earlier seen().
    if (folder || !opened.open(QIODevice::ReadOnly))
        return ::chmod(native(target).constData(), mode) == 0;
    m_ledger.seen(opened.handle(), opened.readAll());
    return ::fchmod(opened.handle(), mode) == 0;
}

bool OutsideChanges::changeGroup(File file) {
    const bool folder = pick(3) == 0;
    const QString target = folder ? m_ledger.folder() : path(file);
    struct stat st {};
    // A negative m_otherGroup means there is no group to switch to. Links are left out, since
    // chown() below would follow them, and only an owner may change the group.
    if (m_otherGroup < 0 || ::lstat(native(target).constData(), &st) != 0 ||
        !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) || st.st_uid != ::geteuid())
        return false;
    // Switches back and forth: a target already in the other group returns to the user's own, and
    // one in a different group goes to the other. uid_t(-1) below leaves the owner as it is.
    const gid_t group = st.st_gid == gid_t(m_otherGroup) ? ::getegid() : gid_t(m_otherGroup);
    m_log(QStringLiteral("chgrp %1 %2").arg(group).arg(QFileInfo(target).fileName()));
    return ::chown(native(target).constData(), uid_t(-1), group) == 0;
}

bool OutsideChanges::linkToOwnFile(File file) {
    if (!folderWritable() || !isRegular(path(file)) || !ours(path(file)))
        return false;
    // The user moves the file into a folder of their own (a synchronised one, say) and links
    // to it: its content is where the link points.
    const QString target =
        m_outside + QStringLiteral("/own-%1-").arg(next()) + FolderLedger::nameOf(file);
    m_log(QStringLiteral("move %1 to a file of the user's own and link to it")
              .arg(FolderLedger::nameOf(file)));
    if (!renamed(path(file), target))
        return false;
    // Nothing is forgotten here, unlike in moveAside(): the content is still the user's. Once
    // registered, the target is searched by everything() even after the link is gone.
    m_ledger.ownTarget(file, target);
    link(file, target);
    return true;
}

bool OutsideChanges::linkToAnotherProgramsFile(File file) {
    const QString target = m_outside + (pick(2) == 0 ? QStringLiteral("/project/package.json")
                                                     : QStringLiteral("/editor/settings.json"));
    if (!folderWritable())
        return false;
    m_log(QStringLiteral("link %1 to %2").arg(FolderLedger::nameOf(file), target));
    // The old content does not lie where the new link points, so it is set aside with its needles
    // before linking.
    if (moveAside(file))
        link(file, target);
    return true;
}

bool OutsideChanges::linkToNothing(File file) {
    if (!folderWritable())
        return false;
    m_log(QStringLiteral("link %1 to nothing").arg(FolderLedger::nameOf(file)));
    // Nothing here creates the "unmounted" folder. While the target is absent the ledger reads the
    // file as empty, and its needles have been forgotten by moveAside().
    if (moveAside(file))
        link(file, m_outside + QStringLiteral("/unmounted/") + FolderLedger::nameOf(file));
    return true;
}

bool OutsideChanges::putTheFileBack(File file) {
    if (!folderWritable() || !QFileInfo(path(file)).isSymLink())
        return false;
    // Read before the link is removed, as it cannot be found out afterwards. QFile::remove() takes
    // away the link, not its target.
    const QString target = QFile::symLinkTarget(path(file));
    m_log(QStringLiteral("put %1 back in place of its link").arg(FolderLedger::nameOf(file)));
    QFile::remove(path(file));
    m_ledger.placed(file);
    // linkToOwnFile() names its targets like "own-7-settings.json", and the prefix tells them from
    // the others, here and in editByHand(). Such a file moves back itself with its needles still
    // expected; for other links the content comes from m_aside.
    if (QFileInfo(target).fileName().startsWith(u"own-"))
        renamed(target, path(file));
    else
        putBackWhatWasMovedAside(file);
    return true;
}

bool OutsideChanges::editByHand(File file) {
    // Through a link only to a file of the user's own, which an editor writes in place.
    QString edited = path(file);
    const bool linked = QFileInfo(edited).isSymLink();
    if (linked) {
        edited = QFile::symLinkTarget(edited);
        if (!QFileInfo(edited).fileName().startsWith(u"own-"))
            return false;
    }
    // The folder must be writable as well, because saving as a new file creates a temporary one
    // and renames it.
    if (!isRegular(edited) || !canEdit(edited) || !folderWritable())
        return false;
    QByteArray bytes = TestFiles::read(edited);
    const int n = next();
    const QString who = address(n);
    // The brackets keep marks apart when searched: "u1" is part of "u12", but "[u1]" is not part
    // of "[u12]".
    const QByteArray mark = QStringLiteral("[u%1]").arg(n).toUtf8();
    // What is no object (an emptied file, say) the user writes afresh.
    if (!bytes.trimmed().startsWith('{') || !bytes.trimmed().endsWith('}'))
        bytes = file == File::Settings ? "{\"SetupComplete\": true}\n" : "{}\n";
    QString what;
    if (file == File::Settings) {
        // Kind 0 adds a plain person, 1 a person with a marked extra value, 2 a key of the user's
        // own, and 3 a person preceded by null. Without a "Contacts" list, kinds 0, 1 and 3 create
        // one, and 3 leaves out the null.
        const int kind = pick(4);
        const QByteArray person = kind == 1
                                      ? R"({"Name": "By hand", "Email": )" + quoted(who) +
                                            R"(, "Pronouns": ")" + mark + R"("})"
                                      : R"({"Name": "By hand", "Email": )" + quoted(who) + '}';
        const qsizetype key = bytes.indexOf("\"Contacts\"");
        const qsizetype list = key < 0 ? -1 : bytes.indexOf('[', key);
        if (kind == 2) {
            // Written again, the key is there twice: as when a block is pasted in.
            what = bytes.contains("\"HandWritten\"")
                       ? QStringLiteral("a key of the user's own, a second time")
                       : QStringLiteral("a key of the user's own");
            insertFirst(bytes, bytes.indexOf('{'), R"("HandWritten": ")" + mark + '"');
        } else if (list < 0) {
            insertFirst(bytes, bytes.indexOf('{'), R"("Contacts": [)" + person + ']');
        } else {
            insertFirst(bytes, list, kind == 3 ? QByteArray("null, ") + person : person);
        }
        // Still empty means a person was added, so the address is required. Kind 1 requires its
        // mark besides, and kind 2 the mark alone.
        if (what.isEmpty()) {
            m_ledger.expect(file, who.toUtf8(), QStringLiteral("a person added by hand"));
            what = QStringLiteral("a person");
        }
        if (kind == 1 || kind == 2)
            m_ledger.expect(file, mark, QStringLiteral("a value written by hand"));
    } else {
        // A note, a value of the user's own that is no note, or a second note under a key
        // the file has already.
        const int kind = pick(4);
        const qsizetype start = bytes.indexOf("\"p:");
        // Cuts the first note key out with its quotes: in {"p:ab": "x"} it starts at 1 and closes
        // at 6, so six characters, "p:ab" quoted, are taken. Without such a key, kind 1 writes an
        // ordinary note.
        const QByteArray key = kind == 1 && start >= 0
                                   ? bytes.mid(start, bytes.indexOf('"', start + 1) - start + 1)
                                   : quoted(QStringLiteral("p:") + who);
        const QByteArray value = kind == 0 ? R"({"kept": ")" + mark + R"("})" : '"' + mark + '"';
        insertFirst(bytes, bytes.indexOf('{'), key + ": " + value);
        // Required even when the key is now there twice. The ledger hears of it before the write
        // below, so problems() must not run between the two.
        m_ledger.expect(file, mark, QStringLiteral("a note written by hand"));
        what = kind == 0                 ? QStringLiteral("a value that is no note")
               : kind == 1 && start >= 0 ? QStringLiteral("a second note under a key there")
                                         : QStringLiteral("a note");
    }
    const bool inPlace = linked || pick(2) == 0;
    m_log(QStringLiteral("edit %1 by hand (%2, %3)")
              .arg(FolderLedger::nameOf(file), what,
                   inPlace ? QStringLiteral("in place") : QStringLiteral("a new file")));
    writeAsEditorsDo(edited, bytes, inPlace);
    return true;
}

bool OutsideChanges::empty(File file) {
    // Truncating needs write permission on the file and only passage through the folder, so this
    // also works on a file the user cannot read or in a folder they cannot write.
    if (!isRegular(path(file)) || !ours(path(file)) || !accessible(path(file), W_OK) ||
        !accessible(m_ledger.folder(), X_OK))
        return false;
    m_log(QStringLiteral("empty %1").arg(FolderLedger::nameOf(file)));
    QFile emptied(path(file));
    if (!emptied.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Opening has already truncated the file, so its needles are gone from it. The version
    // recorded next is the emptied one, with its new size and time.
    m_ledger.forget(file);
    m_ledger.seen(emptied.handle(), {}); // it may be a file the user cannot read
    return true;
}

bool OutsideChanges::copyBeside(File file) {
    if (!accessible(path(file), R_OK) || !folderWritable())
        return false;
    // No suffix starts with ".unreadable-" or ".changed-", so the ledger does not take these for
    // copies the program made.
    static const char *const suffixes[] = {".backup", ".before", ".2024v1", ".mine", " (copy)"};
    const QString copy = path(file) + QString::fromLatin1(suffixes[pick(5)]);
    // An existing copy may already be registered with the ledger, and overwriting it would be
    // reported as a change.
    if (exists(copy))
        return false;
    m_log(QStringLiteral("copy %1 to %2")
              .arg(FolderLedger::nameOf(file), QFileInfo(copy).fileName()));
    const QByteArray bytes = TestFiles::read(path(file));
    TestFiles::write(copy, bytes);
    m_ledger.userFile(copy, bytes);
    return true;
}

QString OutsideChanges::otherUsersFile(File file, bool readable) const {
    return m_otherUsersFiles + u'/' +
           (file == File::Settings ? QStringLiteral("settings") : QStringLiteral("notes")) +
           (readable ? QString() : QStringLiteral("-private")) + QStringLiteral(".json");
}

// rename() asks for write permission on the folders, not on the file, so a file of another user
// can be moved without being readable.
bool OutsideChanges::moveInAnotherUsersFile(File file) {
    const bool readable = pick(2) == 0;
    const QString theirs = otherUsersFile(file, readable);
    if (m_otherUsersFiles.isEmpty() || !exists(theirs) || !folderWritable())
        return false;
    m_log(QStringLiteral("put another user's %1 (%2) in place of %3")
              .arg(QFileInfo(theirs).fileName(),
                   readable ? QStringLiteral("readable") : QStringLiteral("mode 0600"),
                   FolderLedger::nameOf(file)));
    if (!moveAside(file) || !renamed(theirs, path(file)))
        return false;
    m_ledger.moved(theirs, path(file));
    // Only what can be read can be searched for, so the private file gets no needle. The text
    // named here has to be in the prepared file.
    if (readable)
        m_ledger.expect(file,
                        file == File::Settings ? QByteArray("rootcopy.someone@example.org")
                                               : QByteArray("written by root"),
                        QStringLiteral("what another user's file held"));
    return true;
}

bool OutsideChanges::moveOutAnotherUsersFile(File file) {
    struct stat st {};
    if (::lstat(native(path(file)).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid == ::geteuid() || !folderWritable())
        return false;
    // The mode tells which file it is: with 0644 the read bit for others is set and it returns to
    // "settings.json", with 0600 to "settings-private.json". changeModes() leaves files of other
    // users alone, so the bit still holds.
    const QString back = otherUsersFile(file, (st.st_mode & S_IROTH) != 0);
    m_log(
        QStringLiteral("move another user's %1 out of the folder").arg(FolderLedger::nameOf(file)));
    if (exists(back) || !renamed(path(file), back))
        return false;
    m_ledger.moved(path(file), back);
    // The other user's needles must be forgotten before the old content comes back, because that
    // call expects its own again and a later forget() would wipe them.
    m_ledger.forget(file);
    m_ledger.placed(file);
    putBackWhatWasMovedAside(file);
    return true;
}

// The folder comes first, since without passage through it the files cannot be looked at or
// changed. Links are skipped because chmod() would change the file they name, whose mode the
// ledger may be guarding.
void OutsideChanges::putModesRight() {
    m_log(QStringLiteral("put the modes right"));
    ::chmod(native(m_ledger.folder()).constData(), 0700);
    for (const File file : {File::Settings, File::Notes}) {
        if (isRegular(path(file)) && ours(path(file)))
            ::chmod(native(path(file)).constData(), 0600);
    }
}
