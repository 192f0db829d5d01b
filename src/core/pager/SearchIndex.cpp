#include "pager/SearchIndex.h"

#include "config/AppConfig.h"
#include "notes/NotesStore.h"

#include <QStringMatcher>
#include <algorithm>

namespace {

// Ends every text, so that no match can run from one text into the next.
constexpr QChar kSeparator = QChar(0);

void appendText(QString &to, const QString &text) {
    to += text.toCaseFolded();
    to += kSeparator;
}

} // namespace

void SearchIndex::rebuild(const AppConfig &cfg, NotesStore &notes) {
    m_targets.clear();
    m_targets.reserve(cfg.contacts.size() + cfg.groups.size());
    m_starts.clear();
    m_starts.reserve(m_targets.capacity() + 1);
    m_text.clear();

    for (const Contact &c : cfg.contacts)
        m_targets.append(Target::person(c));
    for (const ContactGroup &g : cfg.groups)
        m_targets.append(Target::group(g));

    for (const Target &t : std::as_const(m_targets)) {
        m_starts.append(m_text.size());
        if (t.isPerson()) {
            const Contact &c = t.contact();
            appendText(m_text, c.name);
            appendText(m_text, c.email);
            appendText(m_text, c.field(QStringLiteral("title")));
            appendText(m_text, c.field(QStringLiteral("department")));
        } else {
            appendText(m_text, t.group().name);
        }
        appendText(m_text, notes.get(t.notesKey()));
    }
    m_starts.append(m_text.size());
    m_text.squeeze();
}

QList<Target> SearchIndex::filter(const QString &query) const {
    if (query.isEmpty())
        return m_targets;
    const QString folded = query.toCaseFolded();
    QList<Target> result;

    if (folded.contains(kSeparator)) {
        // Such a query could span two texts of the flat index; compare text by text instead.
        for (qsizetype i = 0; i < m_targets.size(); ++i) {
            const QStringView own =
                QStringView(m_text).mid(m_starts[i], m_starts[i + 1] - m_starts[i]);
            for (QStringView text : own.split(kSeparator)) {
                if (text.contains(folded)) {
                    result.append(m_targets[i]);
                    break;
                }
            }
        }
        return result;
    }

    // One scan over all texts; after a hit the rest of that target is skipped.
    const QStringMatcher matcher(folded);
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = matcher.indexIn(m_text, from);
        if (at < 0)
            break;
        const auto next = std::upper_bound(m_starts.cbegin(), m_starts.cend(), at);
        result.append(m_targets[next - m_starts.cbegin() - 1]);
        from = *next;
    }
    return result;
}
