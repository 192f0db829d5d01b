#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

// An HTTPS server on 127.0.0.1 for one test, with a certificate made by openssl when it starts.
// Nothing trusts that certificate unless the test says so (caFile()). It answers each path from
// a table, one request per connection, and notes every request.
class LocalHttpsServer : public QTcpServer {
    Q_OBJECT
public:
    struct Answer {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        qint64 fillerBytes = 0; // this many spaces follow the body, sent as the client reads
        bool silent = false;    // take the request and never answer
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    explicit LocalHttpsServer(QObject *parent = nullptr);

    // Makes the certificate and listens; false with the reason in errorString() when it cannot.
    bool start();
    QString errorString() const { return m_error; }
    // "127.0.0.1:port"
    QString host() const;
    QUrl url(const QString &path) const;
    // The certificate to trust (it is its own authority), as a PEM file.
    QString caFile() const { return m_dir.filePath(QStringLiteral("cert.pem")); }

    void answer(const QByteArray &path, const Answer &answer) { m_answers.insert(path, answer); }
    QList<Request> requests;
    // Forgets the requests and connections seen so far.
    void clear() {
        requests.clear();
        m_connections = 0;
    }
    // Connections that never got as far as a request (a failed handshake, say).
    int unfinishedConnections() const;

protected:
    void incomingConnection(qintptr handle) override;

private:
    void serve(class QSslSocket *socket);

    QTemporaryDir m_dir;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QString m_error;
    QHash<QByteArray, Answer> m_answers;
    int m_connections = 0;
};
