#include "platform/unix/SingleInstance.h"

#include "platform/unix/UnixLineServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray line(SingleInstance::Request request) {
    switch (request) {
    case SingleInstance::Request::OpenPager:
        return "open-pager\n";
    case SingleInstance::Request::TogglePager:
        return "toggle-pager\n";
    case SingleInstance::Request::OpenSettings:
        return "open-settings\n";
    case SingleInstance::Request::Quit:
        return "quit\n";
    }
    return {};
}

// `text` is a line without its newline.
std::optional<SingleInstance::Request> requestOf(const QByteArray &text) {
    for (const auto request :
         {SingleInstance::Request::OpenPager, SingleInstance::Request::TogglePager,
          SingleInstance::Request::OpenSettings, SingleInstance::Request::Quit}) {
        if (text + '\n' == line(request))
            return request;
    }
    return std::nullopt;
}

// Writes one line to the running program's socket with plain system calls: no event loop, no
// application object. False when nobody listens there (yet).
bool sendLine(const QString &path, const QByteArray &text) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    if (native.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    for (qsizetype done = 0; sent && done < text.size();) {
        const ssize_t n =
            ::send(fd, text.constData() + done, size_t(text.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        sent = n > 0;
        done += n > 0 ? n : 0;
    }
    ::close(fd);
    return sent;
}

} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder) {
    if (!m_folder.isEmpty())
        return;
    m_folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Where the session names a runtime folder that cannot be used, Qt falls back to one of its
    // own; a program started there would not see the one started from the session. Refuse.
    const QString named = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!named.isEmpty() &&
        QFileInfo(named).canonicalFilePath() != QFileInfo(m_folder).canonicalFilePath())
        m_folder.clear();
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath() const {
    return m_folder + QStringLiteral("/hailstand.socket");
}

SingleInstance::Claim SingleInstance::claim(Request request) {
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder) || !QFileInfo(m_folder).isWritable()) {
        const QString folder =
            m_folder.isEmpty() ? qEnvironmentVariable("XDG_RUNTIME_DIR") : m_folder;
        m_error =
            QCoreApplication::translate(
                "SingleInstance", "Hailstand cannot use the runtime folder \u201C%1\u201D (from "
                                  "XDG_RUNTIME_DIR): it is missing, not a folder, not private to "
                                  "this user or not writable. Log in again, or point "
                                  "XDG_RUNTIME_DIR at a private folder.")
                .arg(folder);
        return Claim::Failed;
    }
    m_lock = std::make_unique<QLockFile>(m_folder + QStringLiteral("/hailstand.lock"));
    m_lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    if (m_lock->tryLock(0))      // one try: a toggle bound to a key must answer at once
        return Claim::Claimed;
    if (m_lock->error() != QLockFile::LockFailedError) {
        m_error = QCoreApplication::translate(
                      "SingleInstance", "Hailstand cannot create its lock file in \u201C%1\u201D.")
                      .arg(m_folder);
        return Claim::Failed;
    }
    // The running program may still be starting: give it a few seconds to listen.
    const QDeadlineTimer deadline(5000);
    do {
        if (sendLine(socketPath(), line(request)))
            return Claim::Forwarded;
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    qint64 pid = 0;
    QString host, application;
    m_lock->getLockInfo(&pid, &host, &application);
    m_error =
        QCoreApplication::translate(
            "SingleInstance", "Hailstand is already running (process %1) but does not answer. "
                              "End that process, then start Hailstand again.")
            .arg(pid);
    return Claim::Failed;
}

bool SingleInstance::listen() {
    delete m_server;
    m_server = new UnixLineServer(this);
    // Only the known requests are understood; anything else is ignored.
    connect(m_server, &UnixLineServer::lineReceived, this, [this](const QByteArray &text) {
        if (const std::optional<Request> request = requestOf(text))
            Q_EMIT requested(*request);
    });
    // Without it later starts cannot reach this one; they say so on their terminal.
    const UnixLineServer::Listening listening = m_server->listen(socketPath());
    if (!listening.ok)
        m_error = listening.failure;
    return listening.ok;
}
