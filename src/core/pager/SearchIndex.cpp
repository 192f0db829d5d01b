#include "pager/SearchIndex.h"

#include "config/AppConfig.h"
#include "notes/NotesStore.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Ends every text, so that no match can run from one text into the next.
constexpr QChar kSeparator = QChar(0);

// Case folding as QString::toCaseFolded, with a quick path for the plain ASCII most texts are.
void appendFolded(QString &to, const QString &text) {
    const bool ascii =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        to += text.toCaseFolded();
        return;
    }
    const qsizetype at = to.size();
    to.resize(at + text.size());
    char16_t *out = reinterpret_cast<char16_t *>(to.data()) + at;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        *out++ = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
    }
}

QString folded(const QString &text) {
    QString result;
    appendFolded(result, text);
    return result;
}

void appendText(QString &to, const QString &text) {
    appendFolded(to, text);
    to += kSeparator;
}

bool startsAt(const char16_t *at, QStringView needle) {
    return std::memcmp(at, needle.utf16(), size_t(needle.size()) * sizeof(char16_t)) == 0;
}

// The first position at or after `from` where `needle` (not empty) starts, or -1.
qsizetype findFrom(QStringView text, QStringView needle, qsizetype from) {
#if defined(__SSE2__)
    // Eight positions at a time: only those whose first and last characters both fit are
    // compared in full.
    const char16_t *p = text.utf16();
    const qsizetype n = needle.size();
    const qsizetype lastStart = text.size() - n;
    const __m128i first = _mm_set1_epi16(short(needle.front().unicode()));
    const __m128i last = _mm_set1_epi16(short(needle.back().unicode()));
    qsizetype i = from;
    for (; i + 7 <= lastStart; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + n - 1));
        auto mask = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, first), _mm_cmpeq_epi16(b, last))));
        while (mask != 0) {
            const qsizetype at = i + std::countr_zero(mask) / 2;
            if (startsAt(p + at, needle))
                return at;
            mask &= mask - 1; // each position owns two bits of the mask
            mask &= mask - 1;
        }
    }
    for (; i <= lastStart; ++i) {
        if (startsAt(p + i, needle))
            return i;
    }
    return -1;
#else
    return text.indexOf(needle, from);
#endif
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
    const QString needle = folded(query);
    QList<Target> result;

    if (needle.contains(kSeparator)) {
        // Such a query could span two texts of the flat index; compare text by text instead.
        for (qsizetype i = 0; i < m_targets.size(); ++i) {
            const QStringView own =
                QStringView(m_text).mid(m_starts[i], m_starts[i + 1] - m_starts[i]);
            for (QStringView text : own.split(kSeparator)) {
                if (text.contains(needle)) {
                    result.append(m_targets[i]);
                    break;
                }
            }
        }
        return result;
    }

    // One scan over all texts; after a hit the rest of that target is skipped.
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = findFrom(m_text, needle, from);
        if (at < 0)
            break;
        const auto next = std::upper_bound(m_starts.cbegin(), m_starts.cend(), at);
        result.append(m_targets[next - m_starts.cbegin() - 1]);
        from = *next;
    }
    return result;
}
