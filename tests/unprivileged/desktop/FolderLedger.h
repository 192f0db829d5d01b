#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// What the user has in the program's folder and must not lose, and the check of it from
// outside, as the same user. For each of the program's two files: the user's data in it (an
// address, a text typed or written by hand), which must stay findable in the places the user
// can get it back from — the file itself (through a link the user put in its place), the
// program's own copies kept beside it ("<name>.unreadable-…", "<name>.changed-…"), or a file of
// the user's a link pointed it at. Copies the user made themselves are not such places: they
// must only survive, byte for byte. So must other programs' files the user linked to, and the
// files of another user put in the folder; the program's own copies, once made, stay as made.
class FolderLedger {
public:
    enum class File { Settings, Notes };
    static QString nameOf(File file);

    // Which version of a file is on disk, as far as a change of it is concerned.
    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        friend bool operator==(const Identity &, const Identity &) = default;
    };
    // The version at the path, links followed; nothing when there is none to look at.
    static std::optional<Identity> identity(const QString &path);

    explicit FolderLedger(QString folder);

    QString folder() const { return m_folder; }
    QString path(File file) const;

    // The user's data in the file now (`needle` as it is written there), which must stay.
    void expect(File file, const QByteArray &needle, const QString &what);
    // Typed, and shown as not saved: not required, but once it reaches the file it is the
    // user's like the rest.
    void told(File file, const QByteArray &needle, const QString &what);
    // The user took the file's content away themselves (emptied it, moved it out of the
    // folder): what only it held is no longer the program's to keep. What was expected, for
    // when the user puts the content back.
    QMap<QByteArray, QString> forget(File file);
    // Where the user's data of the file can be found now.
    bool holds(File file, const QByteArray &needle);

    // A file of the user's in the folder, which must stay as it is.
    void userFile(const QString &path, const QByteArray &bytes);
    // A link the user put in the file's place, which must stay that link; forgotten by
    // placed() when the user replaces it.
    void userLink(File file, const QString &target);
    void placed(File file);
    // A file of the user's that a link put in the file's place: the program may write there.
    void ownTarget(File file, const QString &path);
    // Another program's file the user linked to: never to change, mode and all.
    void foreignFile(const QString &path);
    // A file the test cannot read (another user's, mode 0600): it must stay that version, at
    // `path` until moved(), when the test moves it.
    void sealed(const QString &path);
    void moved(const QString &from, const QString &to);
    // Remembers the version of a file the test read or wrote (by its path, or an open
    // descriptor of it), so that its content is known once a mode makes it unreadable.
    void seen(const QString &path, const QByteArray &bytes);
    void seen(int descriptor, const QByteArray &bytes);

    // What was lost or changed, as said to a reader; empty when nothing. While the folder cannot
    // be looked into, nothing is looked at (the next look catches what happened meanwhile).
    QStringList problems();
    // What the file or its places hold, as the check reads them (for a failure's message).
    QByteArray everything(File file);

private:
    struct Expected {
        QMap<QByteArray, QString> needles;
        QMap<QByteArray, QString> told;
        QStringList ownTargets;
        std::optional<QString> link;
    };
    // The content of a version at `path`, read, or known from an earlier reading of it.
    std::optional<QByteArray> contentOf(const QString &path) const;
    QStringList backupsOf(File file) const;
    bool folderOpen() const;
    Expected &of(File file) { return file == File::Settings ? m_settings : m_notes; }

    QString m_folder;
    Expected m_settings;
    Expected m_notes;
    QMap<QString, QByteArray> m_userFiles;
    QMap<QString, QPair<QByteArray, int>> m_foreign; // content and mode
    QMap<QString, Identity> m_sealed;
    QMap<QString, QByteArray> m_backups;
    QList<QPair<Identity, QByteArray>> m_versions;
};
