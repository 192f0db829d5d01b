#pragma once

#include <QHash>
#include <QObject>

class NotesStore;
class NotesView;

// Opens the notes windows: at most one per notes key, each living until the user closes it.
class NotesWindowController : public QObject {
    Q_OBJECT
public:
    explicit NotesWindowController(NotesStore &store, QObject *parent = nullptr);
    ~NotesWindowController() override;

    // Opens the window for `key`, or brings the open one forward.
    void show(const QString &key, const QString &title, const QString &subtitle);

    NotesView *window(const QString &key) const;
    qsizetype openCount() const { return m_open.size(); }

private:
    NotesStore &m_store;
    // Kept as QObject: an entry is removed while its window is being destroyed, when it is no
    // longer a NotesView.
    QHash<QString, QObject *> m_open;
};
