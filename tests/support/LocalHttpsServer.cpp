/*
 * Serves prepared answers over TLS on a free local port, using a key and a self-signed certificate
 * that openssl writes into a temporary folder. start() has to succeed first, because each
 * connection is set up with the certificate and key it loaded. A connection is counted when its
 * socket is taken over, and its request is noted once the header is complete. The answer is then
 * looked up by path and written at the pace at which the client reads.
 */
#include "LocalHttpsServer.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <memory>

LocalHttpsServer::LocalHttpsServer(QObject *parent)
    : QTcpServer(parent) {}

bool LocalHttpsServer::start() {
    if (!QSslSocket::supportsSsl()) {
        m_error = QStringLiteral("no TLS backend");
        return false;
    }
    QProcess openssl;
    // Puts openssl's error output into the same stream that m_error is filled from.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    // The address is given as a subjectAltName because clients check an IP address against that
    // entry. "-nodes" leaves the key without a passphrase, so it can be loaded below without one.
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                   m_dir.filePath("key.pem"), "-out", caFile()});
    // The wait also fails when openssl cannot be started at all or takes longer than a minute.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAll());
        return false;
    }
    QFile cert(caFile());
    QFile key(m_dir.filePath("key.pem"));
    if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("no certificate files");
        return false;
    }
    m_certificate = QSslCertificate(&cert, QSsl::Pem);
    m_key = QSslKey(&key, QSsl::Rsa, QSsl::Pem);
    if (m_certificate.isNull() || m_key.isNull()) {
        m_error = QStringLiteral("unreadable certificate");
        return false;
    }
    // Port 0 lets the system pick a free port, so host() and url() are of use only after this.
    if (!listen(QHostAddress::LocalHost, 0)) {
        // Named with its class because this class has its own errorString(), which returns
        // m_error.
        m_error = QTcpServer::errorString();
        return false;
    }
    return true;
}

QString LocalHttpsServer::host() const {
    return QStringLiteral("127.0.0.1:") + QString::number(serverPort());
}

QUrl LocalHttpsServer::url(const QString &path) const {
    return QUrl(QStringLiteral("https://") + host() + path);
}

// With three connections and two requests this gives 1. A request with a silent answer counts as
// finished, since it was noted.
int LocalHttpsServer::unfinishedConnections() const {
    return m_connections - int(requests.size());
}

void LocalHttpsServer::incomingConnection(qintptr handle) {
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    ++m_connections;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(m_certificate);
    config.setPrivateKey(m_key);
    // The client is not asked for a certificate of its own.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(config);
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // The reader is connected before the handshake starts, so it is in place when the first
    // decrypted bytes arrive.
    serve(socket);
    socket->startServerEncryption();
}

void LocalHttpsServer::serve(QSslSocket *socket) {
    // Shared with the lambda, so what has been read so far survives from one readyRead to the
    // next.
    auto head = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, socket, [this, socket, head] {
        // The buffer is cut right after the blank line once the header is complete, so this ending
        // also marks a request that has been handled.
        if (head->endsWith("\r\n\r\n"))
            return; // one request per connection; a body, if any, is ignored
        *head += socket->readAll();
        const qsizetype end = head->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Drops body bytes that came in the same read; with them at the end, the test above would
        // not recognise the request as handled.
        head->truncate(end + 4);
        const QList<QByteArray> lines = head->left(end).split('\n');
        // "GET /a?x=1 HTTP/1.1" gives the method "GET" and the path "/a?x=1". The query is part of
        // the path, so an answer has to be entered under the full text.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        Request request{first.value(0), first.value(1), {}};
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                       lines.at(i).mid(colon + 1).trimmed());
        }
        requests.append(request);
        const Answer answer = m_answers.value(
            request.path, Answer{404, "text/html", "<h1>Not found</h1>", {}, 0, false});
        // The request has been noted by now, and the connection stays open, so the client can run
        // into its own timeout.
        if (answer.silent)
            return;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n";
        reply += "Content-Type: " + answer.contentType + "\r\n";
        // The filler is counted as well: a body of 10 bytes with 1000 of filler is announced as
        // 1010.
        reply += "Content-Length: " + QByteArray::number(answer.body.size() + answer.fillerBytes) +
                 "\r\nConnection: close\r\n";
        for (const auto &[name, value] : answer.headers)
            reply += name + ": " + value + "\r\n";
        reply += "\r\n" + answer.body;
        socket->write(reply);
        // Filler goes out in portions as the client takes them, so a huge body costs no memory.
        auto left = std::make_shared<qint64>(answer.fillerBytes);
        const auto more = [socket, left] {
            // Adds no more filler while 256 KiB or more are waiting. Filler of 100 KiB goes out as
            // pieces of 64 and 36.
            while (*left > 0 && socket->bytesToWrite() < 256 * 1024) {
                const qint64 n = std::min<qint64>(*left, 64 * 1024);
                socket->write(QByteArray(n, ' '));
                *left -= n;
            }
            // Closes only when the filler is used up and nothing waits to be written.
            if (*left == 0 && socket->bytesToWrite() == 0)
                socket->disconnectFromHost();
        };
        connect(socket, &QSslSocket::encryptedBytesWritten, socket, more);
        // The first portion is started by hand; later ones follow as encrypted bytes leave the
        // socket.
        more();
    });
}
