#pragma once

#include "core/pager/Target.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <unordered_map>

struct AppConfig;
struct Contact;
class NotesStore;

// The searchable texts of every person and group, folded once per change into one flat UTF-8
// buffer, so that a keystroke only scans bytes: name, address, title, department and private
// note of a person; name and private note of a group. The title and department of people who
// share one details map are folded once for all of them, in a buffer of their own.
//
// Texts compare as a reader of the locale would: letter case is folded fully ("STRASSE" finds
// "Straße"), in the locale's way (Turkish dotted and dotless i), and canonically equivalent
// spellings are equal (an accent typed precomposed finds it stored decomposed). Accents still
// count: "rene" does not find "René".
class SearchIndex {
public:
    explicit SearchIndex(QLocale locale = QLocale());

    // Takes new targets; their texts are folded on the first search, or by fold().
    void rebuild(const AppConfig &cfg, NotesStore &notes);
    // Folds the texts now, ahead of the first search: listing everybody needs no texts, so an
    // opening after a change shows the list first and folds once it is on screen.
    void fold() const;

    // Every target, people first, in settings order.
    const QList<Target> &all() const { return m_targets; }
    // The targets one of whose texts contains `query` by the rules above. The query is taken
    // as given; an empty one matches everything.
    QList<Target> filter(const QString &query) const;

    // A text in the form the index keeps and compares.
    QByteArray folded(QStringView text) const;

private:
    void appendFolded(QByteArray &to, QStringView text) const;
    // The folded text and the separator that ends it.
    void appendText(QByteArray &to, QStringView text) const;
    // Appends the title and department of `person`: to the details shared by everybody with
    // the same map when they come from it alone, to the person's texts otherwise; answers which
    // shared details, or -1 for none.
    qint32 appendDetails(const Contact &person,
                         std::unordered_map<const void *, qint32> &shared) const;

    QLocale m_locale;
    bool m_turkic = false; // dotted and dotless i are two letters
    QList<Target> m_targets;
    // The notes the texts include; null while nothing was built.
    NotesStore *m_notes = nullptr;
    mutable bool m_folded = true;
    // Folded texts of all targets, each followed by a byte that UTF-8 never uses, so that no
    // match can run from one text into the next; target i owns the bytes from m_starts[i] up to
    // m_starts[i + 1].
    mutable QByteArray m_text;
    mutable QList<qsizetype> m_starts;
    // Shared details in the same form, and for each target the details it shares (or -1).
    mutable QByteArray m_detailText;
    mutable QList<qsizetype> m_detailStarts;
    mutable QList<qint32> m_detailOf;
};
