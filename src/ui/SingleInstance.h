#pragma once

#include <QLockFile>
#include <QObject>
#include <memory>

class QLocalServer;

// Keeps one running program per user. The first start holds a lock in the user's runtime folder
// and listens on a socket there, readable by the user alone; a later start finds the lock, asks
// the running program to open its pager, and steps aside.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `folder` defaults to the user's runtime folder.
    explicit SingleInstance(const QString &folder = QString(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the one instance; false when another one runs (it has been
    // told to open the pager).
    bool claim();

Q_SIGNALS:
    // Another start of the program asked this one to open the pager.
    void activationRequested();

private:
    void acceptConnections();

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
