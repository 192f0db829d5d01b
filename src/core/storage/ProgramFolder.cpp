#include "core/storage/ProgramFolder.h"

#include "core/storage/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr mode_t kFolderMode = S_IRWXU;
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;

// The program's own files, and the backups it keeps of them.
const QRegularExpression kOwnFile(QStringLiteral(
    R"(^(settings|notes)\.json(\.(unreadable|changed)-[0-9]{8}-[0-9]{6}(-[0-9]+)?)?$)"));
// Temporary files of an interrupted save, by the writer's own marker and random part. Nothing
// else is taken for one: a user's own copies ("settings.json.backup") are theirs.
const QRegularExpression
    kTemporary(QStringLiteral(R"(^(settings|notes)\.json\.hailstand-saving-[A-Za-z0-9]{6}$)"));

// Reads errno, so it must be called straight after the call that failed.
QString reasonOf(const QString &name, const char *what) {
    return name + QStringLiteral(": ") + QString::fromLatin1(what) + QStringLiteral(": ") +
           QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

ProgramFolder::ProgramFolder(QString path)
    : ProgramFolder(std::move(path), LocalFileSystem::shared()) {}

// The file system is kept by pointer and must outlive this folder and the PrivateFile objects it
// hands out.
ProgramFolder::ProgramFolder(QString path, const FileSystem &files)
    : m_path(std::move(path))
    , m_files(&files) {}

ProgramFolder ProgramFolder::standard() {
    return ProgramFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/Hailstand"));
}

QString ProgramFolder::path() const {
    QDir dir(m_path);
    // Only a folder made here gets its mode here; an existing one waits for tidy.
    if (!dir.exists() && QDir().mkpath(m_path))
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return m_path;
}

QString ProgramFolder::file(const QString &name) const {
    return path() + u'/' + name;
}

PrivateFile ProgramFolder::privateFile(const QString &name) const {
    return PrivateFile(file(name), *m_files);
}

ProgramFolder::Tidying ProgramFolder::tidy() const {
    Tidying done;
    const QString folder = path();
    struct stat st {};
    const QByteArray nativeFolder = QFile::encodeName(folder);
    if (::lstat(nativeFolder.constData(), &st) != 0) {
        done.problems << reasonOf(folder, "cannot be opened");
        return done;
    }
    // A folder that is a link, or another user's, is not the program's to change. Modes are only
    // ever narrowed: a right the user took away (a folder or file made unreadable) stays away,
    // so that nothing the program could not read before becomes writable behind their back.
    if (S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777 & ~kFolderMode)) {
        if (::chmod(nativeFolder.constData(), st.st_mode & kFolderMode) == 0)
            done.tightened << QStringLiteral(".");
        else
            done.problems << reasonOf(folder, "mode cannot be changed");
    }

    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const bool own = kOwnFile.match(name).hasMatch();
        const bool temporary = kTemporary.match(name).hasMatch();
        if (!own && !temporary)
            continue;
        const QByteArray native = QFile::encodeName(folder + u'/' + name);
        if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        if (temporary) {
            if (::unlink(native.constData()) == 0)
                done.removed << name;
            else
                done.problems << reasonOf(name, "cannot be removed");
        } else if (st.st_mode & 07777 & ~kFileMode) {
            if (::chmod(native.constData(), st.st_mode & kFileMode) == 0)
                done.tightened << name;
            else
                done.problems << reasonOf(name, "mode cannot be changed");
        }
    }
    return done;
}
