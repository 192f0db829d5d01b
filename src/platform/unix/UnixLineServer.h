#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <list>
#include <sys/types.h>

class QSocketNotifier;

// A Unix-domain socket that only the user can reach, on which each client says one short line.
// It never blocks the event loop: a client that says nothing, says it slowly, says too much or
// says it many times over is dropped, and none keeps a descriptor for long.
class UnixLineServer : public QObject {
    Q_OBJECT
public:
    // A line is this long at most, its newline included; a longer one is dropped unread.
    static constexpr qsizetype maxLineBytes = 64;
    // A client that has not sent its line in this time is dropped.
    static constexpr std::chrono::milliseconds clientTimeout{3000};
    // Clients waiting at once; a new one beyond that drops the one that has waited longest.
    static constexpr int maxClients = 16;
    // Connections taken at a time before the event loop has its turn: a flood of them cannot
    // keep the loop, or the clients already waiting, from being served.
    static constexpr int acceptsPerTurn = 8;

    struct Listening {
        bool ok = false;
        QString failure; // why not, when not
    };

    explicit UnixLineServer(QObject *parent = nullptr);
    // Stops listening, dropping waiting clients, and removes the socket file.
    ~UnixLineServer() override;

    // Listens at `path`. A socket file already there is taken for one left behind by a program
    // that did not stop cleanly, and replaced; anything else there is left alone.
    Listening listen(const QString &path);
    void close();

Q_SIGNALS:
    // A client's first line, without its newline. The client is gone by then.
    void lineReceived(const QByteArray &line);

private:
    struct Client;

    void acceptClients();
    void readFrom(Client *client);
    void drop(Client *client);

    int m_fd = -1;
    QString m_path;
    dev_t m_device = 0; // the socket file this server made, so that only it is removed
    ino_t m_inode = 0;
    QSocketNotifier *m_notifier = nullptr;
    std::list<Client *> m_clients; // oldest first
};
