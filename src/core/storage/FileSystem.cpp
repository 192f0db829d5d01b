/*
 * Reads, replaces and creates files through POSIX calls, and words their failures as sentences
 * that name the file. A replacement goes to a temporary file beside the target, is synced, and is
 * then renamed over it, so a failure on the way leaves the old content in place. The stamp that a
 * read returns can be handed to a later replacement, which then refuses if the file on disk has
 * another stamp. Calls share no state in the object; the stamp is what links them.
 */
#include "core/storage/FileSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Errors not listed here fall back on the system's own text, which comes in the locale's encoding.
QString describe(int error) {
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("FileSystem", "the disk is full");
    case EDQUOT:
        return QCoreApplication::translate("FileSystem", "the disk quota is used up");
    case EFBIG:
        return QCoreApplication::translate("FileSystem",
                                           "the file has grown beyond what the disk allows");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileSystem", "permission denied");
    case EROFS:
        return QCoreApplication::translate("FileSystem", "the disk is read-only");
    case EIO:
        return QCoreApplication::translate("FileSystem", "a disk error occurred");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString nameOf(const QString &path) {
    return QFileInfo(path).fileName();
}

// Name and reason go in with one arg() call, so a file name that itself contains "%2" is not
// filled in with the reason.
QString cannotRead(const QString &path, const QString &why) {
    return QCoreApplication::translate("FileSystem", "%1 cannot be read: %2",
                                       "%1 is a file name, %2 why")
        .arg(nameOf(path), why);
}

QString cannotWrite(const QString &path, const QString &why) {
    return QCoreApplication::translate("FileSystem", "%1 cannot be saved: %2",
                                       "%1 is a file name, %2 why")
        .arg(nameOf(path), why);
}

// Writes every byte or says why not; short writes are continued, interruptions retried.
int writeAll(int fd, const QByteArray &bytes) {
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // Taking nothing without an error would repeat this loop forever, so it is reported as an
        // I/O error.
        if (n == 0)
            return EIO;
        // After a short write the rest follows: if 60 of 100 bytes were taken, the next call
        // starts at byte 60 with 40 left.
        data += n;
        left -= n;
    }
    return 0;
}

// Writes, syncs and closes `fd`; any failure is the answer, and the descriptor is closed.
int finish(int fd, const QByteArray &bytes) {
    int error = writeAll(fd, bytes);
    // Synced while still open, so that replace() does not rename a file whose content has yet to
    // reach the disk.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    // The close happens after a failure as well. It can itself report a delayed write error, but
    // an earlier error is kept because it is nearer the cause.
    if (::close(fd) != 0 && !error)
        error = errno;
    return error;
}

// Times are folded into one count of nanoseconds: 1 s and 5 ns give 1,000,000,005. The change time
// is included because a program can set the modification time back after a write, while the change
// time still moves.
FileStamp stampOf(const struct stat &st) {
    return FileStamp{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                     qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                     qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
}

// Owns one descriptor and closes it on every way out of the scope. Copying is forbidden because
// two owners would close the same number twice; a negative value from a failed open is held but
// not closed.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

const LocalFileSystem &LocalFileSystem::shared() {
    static const LocalFileSystem files;
    return files;
}

ReadResult LocalFileSystem::read(const QString &path, qint64 ceiling) const {
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that a pipe with no writer is never waited on.
    const Descriptor fd(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        // Nothing but ENOENT counts as missing. A forbidden folder, for one, is a failure, so a
        // caller does not take the file for absent and put a new one in its place.
        if (errno == ENOENT)
            return ReadResult::missing();
        return ReadResult::failed(cannotRead(path, describe(errno)));
    }
    struct stat st {};
    // Asked of the open descriptor, not the path, so the type, size and stamp belong to the very
    // file being read even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &st) != 0)
        return ReadResult::failed(cannotRead(path, describe(errno)));
    if (!S_ISREG(st.st_mode))
        return ReadResult::failed(cannotRead(
            path, QCoreApplication::translate("FileSystem", "it is not a regular file")));
    // Refused before any memory is set aside for the content; a size equal to the ceiling still
    // passes.
    if (st.st_size > ceiling)
        return ReadResult::failed(
            cannotRead(path, QCoreApplication::translate("FileSystem", "it is larger than %1 MB")
                                 .arg(ceiling / (1024 * 1024))));

    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        // Once the size measured is read, the file may still have grown since: a small read
        // tells, so that a file read whole takes no more room than its size.
        char more[4096];
        const bool full = got == bytes.size();
        const ssize_t n = full ? ::read(fd.get(), more, sizeof more)
                               : ::read(fd.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return ReadResult::failed(cannotRead(path, describe(errno)));
        }
        if (n == 0)
            break;
        if (full) {
            if (bytes.size() + n > ceiling)
                return ReadResult::failed(cannotRead(
                    path, QCoreApplication::translate("FileSystem", "it is larger than %1 MB")
                              .arg(ceiling / (1024 * 1024))));
            bytes.resize(std::max<qsizetype>(bytes.size() * 2, 4096));
            std::memcpy(bytes.data() + got, more, size_t(n));
        }
        got += n;
    }
    // A file cut short during the read ends before its measured size: with 1000 bytes measured and
    // 600 read, the 400 uninitialized ones are removed here.
    bytes.truncate(got);
    return ReadResult::read(std::move(bytes), stampOf(st));
}

SaveResult LocalFileSystem::replace(const QString &path, const QByteArray &bytes,
                                    const FileStamp *over) const {
    QByteArray target = QFile::encodeName(path);
    struct stat st {};
    // lstat looks at the name itself, so a link is seen as a link and not as the file it leads to.
    if (::lstat(target.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            char *resolved = ::realpath(target.constData(), nullptr);
            if (!resolved)
                return SaveResult::failed(cannotWrite(
                    path,
                    QCoreApplication::translate("FileSystem", "it is a link to a missing file")));
            // From here on the work is done on the file at the end of the links. Renaming over the
            // link's own name would replace the link and leave its target with the old content.
            target = resolved;
            std::free(resolved);
            if (::stat(target.constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
                st.st_uid != ::geteuid())
                return SaveResult::failed(
                    cannotWrite(path, QCoreApplication::translate(
                                          "FileSystem",
                                          "it is a link to something that is not your own file")));
        } else if (!S_ISREG(st.st_mode)) {
            return SaveResult::failed(cannotWrite(
                path, QCoreApplication::translate("FileSystem", "it is not a regular file")));
        }
    } else if (errno != ENOENT) {
        // A missing file is no error, since the rename below will create it; any other failure
        // leaves unknown what is there, so nothing is written.
        return SaveResult::failed(cannotWrite(path, describe(errno)));
    }

    // The temporary file lies in the target's own folder because rename works only within one file
    // system. mkostemp fills in the six X's in this buffer, which then holds the real name.
    QByteArray temporary = target + temporaryMarker + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return SaveResult::failed(cannotWrite(path, describe(errno)));
    // Set explicitly because the umask may have taken bits from the mode at creation. If this
    // fails, finish() is not reached, so the descriptor is closed here.
    int error = ::fchmod(fd, S_IRUSR | S_IWUSR) != 0 ? errno : 0;
    if (error)
        ::close(fd);
    else
        error = finish(fd, bytes);
    // Compared after the slow write and sync, so a change made during them is noticed too. A
    // default stamp has size -1, which no existing file has: it matches only when stat reports
    // ENOENT.
    if (!error && over) {
        // Someone else's write since the caller read the file is not replaced unseen.
        const bool same = ::stat(target.constData(), &st) == 0 ? stampOf(st) == *over
                                                               : errno == ENOENT && over->size < 0;
        if (!same) {
            ::unlink(temporary.constData());
            SaveResult changed = SaveResult::failed(
                cannotWrite(path, QCoreApplication::translate(
                                      "FileSystem", "it was changed by someone else meanwhile")));
            // Lets the caller tell a conflict with another writer from a disk error.
            changed.changedMeanwhile = true;
            return changed;
        }
    }
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return SaveResult::failed(cannotWrite(path, describe(error)));
    }
    return SaveResult::saved();
}

SaveResult LocalFileSystem::create(const QString &path, const QByteArray &bytes) const {
    const QByteArray native = QFile::encodeName(path);
    // O_EXCL makes the check for the name and the creation one step, and refuses even a link to a
    // missing file. Past this point the file is this call's own, so it may be removed when writing
    // fails.
    const int fd =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return SaveResult::failed(cannotWrite(path, describe(errno)));
    if (const int error = finish(fd, bytes)) {
        ::unlink(native.constData());
        return SaveResult::failed(cannotWrite(path, describe(error)));
    }
    return SaveResult::saved();
}

bool LocalFileSystem::isLink(const QString &path) const {
    struct stat st {};
    // A link to a missing file still counts as a link; a path that cannot be looked at does not.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::optional<FileStamp> LocalFileSystem::stamp(const QString &path) const {
    struct stat st {};
    // Links are followed, as in read(), so stamps from both describe the same file and can be
    // compared.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return stampOf(st);
}
