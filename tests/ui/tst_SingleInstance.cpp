#include "platform/unix/SingleInstance.h"
#include "platform/unix/UnixLineServer.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using Request = SingleInstance::Request;
Q_DECLARE_METATYPE(SingleInstance::Request)

namespace {

// A client of the running program's socket, speaking plain system calls.
class Client {
public:
    explicit Client(const QString &path) {
        const QByteArray native = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~Client() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    bool connected() const { return m_fd >= 0; }
    bool send(const QByteArray &bytes) const {
        return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) ==
               ssize_t(bytes.size());
    }
    void endWriting() const { ::shutdown(m_fd, SHUT_WR); }
    // Whether the program has closed its end (nothing is ever written back).
    bool closedByPeer() const {
        pollfd watched{m_fd, POLLIN, 0};
        if (::poll(&watched, 1, 0) <= 0)
            return false;
        char byte;
        return ::recv(m_fd, &byte, 1, MSG_DONTWAIT) <= 0;
    }

private:
    int m_fd = -1;
};

int openDescriptors() {
    return int(QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size());
}

} // namespace

// The running program's ear for later starts: only the user reaches it, it understands the
// known requests alone, and no client can stall it or keep a descriptor for long.
class TestSingleInstance : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<QSignalSpy> m_requests;

    QString socketPath() const { return m_dir->filePath("hailstand.socket"); }

private Q_SLOTS:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_instance = std::make_unique<SingleInstance>(m_dir->path());
        QCOMPARE(m_instance->claim(Request::OpenPager), SingleInstance::Claim::Claimed);
        QVERIFY2(m_instance->listen(), qPrintable(m_instance->errorString()));
        m_requests = std::make_unique<QSignalSpy>(m_instance.get(), &SingleInstance::requested);
    }
    void cleanup() {
        m_requests.reset();
        m_instance.reset();
        m_dir.reset();
    }

    // A later start hands its request over; the socket file is the user's alone and goes
    // with the program.
    void laterStartIsForwarded() {
        struct stat file {};
        QCOMPARE(::stat(QFile::encodeName(socketPath()).constData(), &file), 0);
        QVERIFY(S_ISSOCK(file.st_mode));
        QCOMPARE(file.st_mode & 0777, mode_t(0600));

        SingleInstance later(m_dir->path());
        QCOMPARE(later.claim(Request::OpenSettings), SingleInstance::Claim::Forwarded);
        QTRY_COMPARE(m_requests->size(), 1);
        QCOMPARE(m_requests->first().first().value<Request>(), Request::OpenSettings);

        m_instance.reset();
        QVERIFY(!QFile::exists(socketPath()));
    }

    // What a client sends, in parts; the program closes its end once it has heard enough.
    void clientIsHeardOnceThenClosed_data() {
        QTest::addColumn<QByteArrayList>("parts");
        QTest::addColumn<bool>("endWriting");
        QTest::addColumn<int>("request"); // -1: none
        QTest::newRow("known line")
            << QByteArrayList{"toggle-pager\n"} << false << int(Request::TogglePager);
        QTest::newRow("sent slowly")
            << QByteArrayList{"open-", "sett", "ings\n"} << false << int(Request::OpenSettings);
        QTest::newRow("more after the line")
            << QByteArrayList{"open-pager\ntoggle-pager\n"} << false << int(Request::OpenPager);
        QTest::newRow("unknown line") << QByteArrayList{"rm -rf ~\n"} << false << -1;
        QTest::newRow("known line with more on it")
            << QByteArrayList{"open-pager please\n"} << false << -1;
        QTest::newRow("overlong line, no newline")
            << QByteArrayList{QByteArray(UnixLineServer::maxLineBytes, 'o')} << false << -1;
        QTest::newRow("newline just past the limit")
            << QByteArrayList{QByteArray(UnixLineServer::maxLineBytes, 'o') + '\n'} << false << -1;
        QTest::newRow("binary") << QByteArrayList{QByteArray("\0\xff\x01open-pager\n", 14)} << false
                                << -1;
        QTest::newRow("ended without a newline") << QByteArrayList{"open-pager"} << true << -1;
        QTest::newRow("ended without a word") << QByteArrayList{} << true << -1;
    }
    void clientIsHeardOnceThenClosed() {
        QFETCH(QByteArrayList, parts);
        QFETCH(bool, endWriting);
        QFETCH(int, request);
        Client client(socketPath());
        QVERIFY(client.connected());
        for (const QByteArray &part : parts) {
            QVERIFY(client.send(part));
            QTest::qWait(20); // each part arrives on its own
        }
        if (endWriting)
            client.endWriting();
        QTRY_VERIFY(client.closedByPeer());
        if (request < 0) {
            QCOMPARE(m_requests->size(), 0);
        } else {
            QCOMPARE(m_requests->size(), 1);
            QCOMPARE(int(m_requests->first().first().value<Request>()), request);
        }
    }

    // Clients that connect and say nothing neither stall later starts nor pile up: past the
    // limit the one waiting longest goes, and each goes after the time-out.
    void silentClientsAreDropped() {
        const int before = openDescriptors();
        std::vector<std::unique_ptr<Client>> silent;
        for (int i = 0; i < 4 * UnixLineServer::maxClients; ++i) {
            silent.push_back(std::make_unique<Client>(socketPath()));
            QVERIFY(silent.back()->connected());
        }
        QTRY_VERIFY(silent.front()->closedByPeer()); // pushed out by the later ones

        SingleInstance later(m_dir->path());
        QCOMPARE(later.claim(Request::TogglePager), SingleInstance::Claim::Forwarded);
        QTRY_COMPARE(m_requests->size(), 1);
        QCOMPARE(m_requests->first().first().value<Request>(), Request::TogglePager);

        // The program holds no more than its limit of them (the test's own ends aside).
        QVERIFY(openDescriptors() - int(silent.size()) <= before + UnixLineServer::maxClients);
        const int timeoutMs = int(UnixLineServer::clientTimeout.count());
        QTRY_VERIFY_WITH_TIMEOUT(silent.back()->closedByPeer(), 5 * timeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(openDescriptors() - int(silent.size()), before, timeoutMs);
    }

    // A flood of connections that say nothing (another process of the user's) does not keep a
    // later start out: the clients waiting are heard in turn, however fast new ones come.
    void aFloodOfConnectionsLetsARealRequestThrough() {
        const QByteArray native = QFile::encodeName(socketPath());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        std::atomic<bool> stop = false;
        std::thread flood([&] {
            std::deque<int> open;
            while (!stop) {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                if (fd < 0)
                    continue;
                ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
                open.push_back(fd);
                if (open.size() > 256) {
                    ::close(open.front());
                    open.pop_front();
                }
            }
            for (const int fd : open)
                ::close(fd);
        });
        std::atomic<int> claimed = -1;
        std::thread later([&] {
            SingleInstance instance(m_dir->path());
            claimed = int(instance.claim(Request::TogglePager));
        });
        const bool heard = QTest::qWaitFor([&] { return !m_requests->isEmpty(); }, 20000);
        stop = true;
        later.join();
        flood.join();
        QVERIFY2(heard, "the request never got through");
        QCOMPARE(claimed.load(), int(SingleInstance::Claim::Forwarded));
        QCOMPARE(m_requests->first().first().value<Request>(), Request::TogglePager);
    }

    // A socket file left by a program that did not stop cleanly is replaced; something else in
    // its place is left alone, and the failure says why.
    void leftoverInPlaceOfTheSocket() {
        m_instance.reset();
        const QByteArray native = QFile::encodeName(socketPath());
        const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        QCOMPARE(::bind(stale, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ::close(stale); // the file stays, and no one listens
        {
            SingleInstance restarted(m_dir->path());
            QVERIFY2(restarted.listen(), qPrintable(restarted.errorString()));
            QSignalSpy requests(&restarted, &SingleInstance::requested);
            QVERIFY(Client(socketPath()).send("open-pager\n"));
            QTRY_COMPARE(requests.size(), 1);
        }
        QVERIFY(!QFile::exists(socketPath()));

        QFile other(socketPath());
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("not ours");
        other.close();
        SingleInstance blocked(m_dir->path());
        QVERIFY(!blocked.listen());
        QVERIFY2(blocked.errorString().contains("in use"), qPrintable(blocked.errorString()));
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), QByteArray("not ours"));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
