#pragma once

#include "pager/Target.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

struct AppConfig;
class NotesStore;

// The searchable texts of every person and group, folded once per change into one flat UTF-8
// buffer, so that a keystroke only scans bytes: name, address, title, department and private
// note of a person; name and private note of a group.
//
// Texts compare as a reader of the locale would: letter case is folded fully ("STRASSE" finds
// "Straße"), in the locale's way (Turkish dotted and dotless i), and canonically equivalent
// spellings are equal (an accent typed precomposed finds it stored decomposed). Accents still
// count: "rene" does not find "René".
class SearchIndex {
public:
    explicit SearchIndex(QLocale locale = QLocale());

    void rebuild(const AppConfig &cfg, NotesStore &notes);

    // Every target, people first, in settings order.
    const QList<Target> &all() const { return m_targets; }
    // The targets one of whose texts contains `query` by the rules above. The query is taken
    // as given; an empty one matches everything.
    QList<Target> filter(const QString &query) const;

    // A text in the form the index keeps and compares.
    QByteArray folded(QStringView text) const;

private:
    void appendFolded(QByteArray &to, QStringView text) const;

    QLocale m_locale;
    bool m_turkic = false; // dotted and dotless i are two letters
    QList<Target> m_targets;
    // Folded texts of all targets, each followed by a byte that UTF-8 never uses, so that no
    // match can run from one text into the next; target i owns the bytes from m_starts[i] up to
    // m_starts[i + 1].
    QByteArray m_text;
    QList<qsizetype> m_starts;
};
