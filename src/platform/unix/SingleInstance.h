#pragma once

#include <QLockFile>
#include <QObject>
#include <memory>

class UnixLineServer;

// Keeps one running program per user. The first start holds a lock in the user's runtime folder
// and listens on a socket there, readable by the user alone; a later start finds the lock, hands
// its request to the running program, and steps aside.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // What a later start asks of the running program.
    enum class Request { OpenPager, TogglePager, OpenSettings, Quit };

    enum class Claim {
        Claimed,   // this process is the one instance now
        Forwarded, // another one runs and has been handed the request
        Failed,    // neither: errorString() says why
    };

    // `folder` defaults to the user's runtime folder.
    explicit SingleInstance(const QString &folder = QString(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or hands `request` to the program holding it. Needs no event loop and no
    // application object, so a second start answers without opening a display.
    Claim claim(Request request);
    // Starts taking requests from later starts; call once the application object exists.
    bool listen();
    QString errorString() const { return m_error; }

Q_SIGNALS:
    // Another start of the program asked this one for something.
    void requested(SingleInstance::Request request);

private:
    QString socketPath() const;

    QString m_folder;
    QString m_error;
    std::unique_ptr<QLockFile> m_lock;
    UnixLineServer *m_server = nullptr;
};
