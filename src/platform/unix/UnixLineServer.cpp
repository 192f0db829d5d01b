#include "platform/unix/UnixLineServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// One connected client: its descriptor, the part of its line read so far, and its deadline.
// Closing it stops its notifier first, so the descriptor's number is never watched once reused.
struct UnixLineServer::Client : QObject {
    int fd;
    QByteArray received;
    QSocketNotifier notifier;
    QTimer deadline;

    explicit Client(int descriptor)
        : fd(descriptor)
        , notifier(descriptor, QSocketNotifier::Read) {
        deadline.setSingleShot(true);
    }
    ~Client() override { close(); }

    void close() {
        if (fd < 0)
            return;
        notifier.setEnabled(false);
        deadline.stop();
        ::close(fd);
        fd = -1;
    }
};

namespace {

// `reason` with the system's word for the last error (errno) in place of its %1.
QString systemError(const char *reason) {
    const int error = errno;
    return QCoreApplication::translate("UnixLineServer", reason)
        .arg(QString::fromLocal8Bit(strerror(error)));
}

} // namespace

UnixLineServer::UnixLineServer(QObject *parent)
    : QObject(parent) {}

UnixLineServer::~UnixLineServer() {
    close();
}

UnixLineServer::Listening UnixLineServer::listen(const QString &path) {
    close();
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    if (native.isEmpty() || native.size() >= qsizetype(sizeof(address.sun_path)))
        return {false,
                QCoreApplication::translate("UnixLineServer", "the socket path is too long")};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {false,
                systemError(QT_TRANSLATE_NOOP("UnixLineServer", "no socket could be made: %1"))};
    // The socket file takes its mode from the socket: private from the start, so there is no
    // moment in which someone else could connect.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        const Listening failed{
            false, systemError(QT_TRANSLATE_NOOP("UnixLineServer",
                                                 "the socket could not be made private: %1"))};
        ::close(fd);
        return failed;
    }
    struct stat existing {};
    if (::lstat(native.constData(), &existing) == 0 && S_ISSOCK(existing.st_mode))
        ::unlink(native.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(fd, SOMAXCONN) != 0) {
        const Listening failed{
            false, systemError(QT_TRANSLATE_NOOP("UnixLineServer",
                                                 "the socket file could not be made: %1"))};
        ::close(fd);
        return failed;
    }
    struct stat made {};
    if (::stat(native.constData(), &made) != 0 || (made.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        const Listening failed{
            false, QCoreApplication::translate("UnixLineServer", "the socket file is not private")};
        ::close(fd);
        ::unlink(native.constData());
        return failed;
    }
    m_fd = fd;
    m_path = path;
    m_device = made.st_dev;
    m_inode = made.st_ino;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixLineServer::acceptClients);
    return {true, {}};
}

void UnixLineServer::close() {
    for (Client *client : m_clients)
        delete client;
    m_clients.clear();
    if (m_fd < 0)
        return;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_fd);
    m_fd = -1;
    // Removed only while it is still the file this server made.
    const QByteArray native = QFile::encodeName(m_path);
    struct stat now {};
    if (::lstat(native.constData(), &now) == 0 && now.st_dev == m_device && now.st_ino == m_inode)
        ::unlink(native.constData());
}

void UnixLineServer::acceptClients() {
    for (int accepted = 0; accepted < acceptsPerTurn; ++accepted) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors, say: the pending connection would wake the loop at once
                // again, so stop looking for a moment.
                m_notifier->setEnabled(false);
                QTimer::singleShot(1000, m_notifier,
                                   [notifier = m_notifier] { notifier->setEnabled(true); });
            }
            return;
        }
        if (int(m_clients.size()) >= maxClients)
            drop(m_clients.front());
        auto *client = new Client(fd);
        m_clients.push_back(client);
        connect(&client->notifier, &QSocketNotifier::activated, this,
                [this, client] { readFrom(client); });
        connect(&client->deadline, &QTimer::timeout, this, [this, client] { drop(client); });
        client->deadline.start(clientTimeout);
        // A later start writes its line as it connects: heard now, it cannot be pushed out by
        // the connections that come after it.
        readFrom(client);
    }
}

void UnixLineServer::readFrom(Client *client) {
    char buffer[maxLineBytes];
    for (;;) {
        const ssize_t n =
            ::recv(client->fd, buffer, size_t(maxLineBytes - client->received.size()), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest comes later
        if (n <= 0) {
            drop(client); // gone before its line ended, or failed
            return;
        }
        client->received.append(buffer, n);
        if (const qsizetype end = client->received.indexOf('\n'); end >= 0) {
            const QByteArray line = client->received.left(end);
            drop(client);
            Q_EMIT lineReceived(line);
            return;
        }
        if (client->received.size() >= maxLineBytes) {
            drop(client);
            return;
        }
    }
}

// Called from the client's own notifier or timer: the object goes once they have returned.
void UnixLineServer::drop(Client *client) {
    client->close();
    m_clients.remove(client);
    client->deleteLater();
}
