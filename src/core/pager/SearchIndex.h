#pragma once

#include "pager/Target.h"

#include <QList>
#include <QString>

struct AppConfig;
class NotesStore;

// The searchable texts of every person and group, case-folded once so that a keystroke only
// scans: name, address, title, department and private note of a person; name and private note
// of a group.
class SearchIndex {
public:
    void rebuild(const AppConfig &cfg, NotesStore &notes);

    // Every target, people first, in settings order.
    const QList<Target> &all() const { return m_targets; }
    // The targets one of whose texts contains `query` ignoring letter case (diacritics count).
    // The query is taken as given; an empty one matches everything.
    QList<Target> filter(const QString &query) const;

private:
    QList<Target> m_targets;
    // Folded texts of all targets, each text followed by a separator; target i owns the
    // characters from m_starts[i] up to m_starts[i + 1].
    QString m_text;
    QList<qsizetype> m_starts;
};
