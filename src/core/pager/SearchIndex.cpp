#include "core/pager/SearchIndex.h"

#include "core/config/AppConfig.h"
#include "core/notes/NotesStore.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Ends every text: 0xFF never occurs in UTF-8, so no folded query contains it.
constexpr char kSeparator = char(0xff);

// The first position at or after `from` where `needle` (not empty) starts, or -1.
qsizetype findFrom(const QByteArray &text, const QByteArray &needle, qsizetype from) {
    const char *p = text.constData();
    const qsizetype n = needle.size();
    const qsizetype lastStart = text.size() - n;
    const char *const want = needle.constData();
    qsizetype i = from;
#if defined(__SSE2__)
    // Sixteen positions at a time: only those whose first and last bytes both fit are compared
    // in full.
    const __m128i first = _mm_set1_epi8(want[0]);
    const __m128i last = _mm_set1_epi8(want[n - 1]);
    for (; i + 15 <= lastStart; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + n - 1));
        auto mask = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask != 0) {
            const qsizetype at = i + std::countr_zero(mask);
            if (std::memcmp(p + at, want, size_t(n)) == 0)
                return at;
            mask &= mask - 1;
        }
    }
#endif
    for (; i <= lastStart; ++i) {
        if (p[i] == want[0] && std::memcmp(p + i, want, size_t(n)) == 0)
            return i;
    }
    return -1;
}

// Details maps while folding: one person's, or shared but not folded yet.
constexpr qint32 kOneUse = -2;
constexpr qint32 kFirstUse = -1;

// Marks in `hits` every text (owned as `starts` tells) that contains `needle`.
void markHits(const QByteArray &text, const QList<qsizetype> &starts, const QByteArray &needle,
              std::vector<char> &hits) {
    // One scan over all texts; after a hit the rest of that text's owner is skipped.
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = findFrom(text, needle, from);
        if (at < 0)
            break;
        const auto next = std::upper_bound(starts.cbegin(), starts.cend(), at);
        hits[size_t(next - starts.cbegin() - 1)] = 1;
        from = *next;
    }
}

} // namespace

SearchIndex::SearchIndex(QLocale locale)
    : m_locale(std::move(locale))
    , m_turkic(m_locale.language() == QLocale::Turkish ||
               m_locale.language() == QLocale::Azerbaijani) {}

void SearchIndex::appendFolded(QByteArray &to, QStringView text) const {
    // Most texts are plain ASCII, where folding is lowering A–Z (except for the Turkish I), and
    // most others stay in the Latin letters, which fold one by one (ß aside) and are composed
    // already; the rest takes the locale's full case mapping.
    bool ascii = true;
    bool latin = !m_turkic;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            if (m_turkic && u == u'I')
                ascii = false;
            continue;
        }
        ascii = false;
        // Beyond the Latin letters, and the three of them whose folding is not one letter.
        if (u >= 0x250 || u == 0x130 || u == 0x149 || u == 0x1f0) {
            latin = false;
            break;
        }
    }
    if (ascii) {
        const qsizetype at = to.size();
        if (to.capacity() < at + text.size())
            to.reserve(std::max(2 * to.capacity(), at + text.size())); // grows geometrically
        to.resize(at + text.size());
        char *out = to.data() + at;
        for (const QChar c : text) {
            const auto u = char(c.unicode());
            *out++ = u >= 'A' && u <= 'Z' ? char(u + ('a' - 'A')) : u;
        }
        return;
    }
    if (latin) {
        for (const QChar c : text) {
            const char16_t u = c == QChar(0xdf) ? u's' : c.toCaseFolded().unicode();
            if (u < 0x80) {
                to += char(u);
                if (c == QChar(0xdf))
                    to += 's';
            } else if (u < 0x800) {
                to += char(0xc0 | (u >> 6));
                to += char(0x80 | (u & 0x3f));
            } else { // a few fold beyond the Latin blocks, e.g. U+023A to U+2C65
                to += char(0xe0 | (u >> 12));
                to += char(0x80 | ((u >> 6) & 0x3f));
                to += char(0x80 | (u & 0x3f));
            }
        }
        return;
    }
    // Full folding, as the locale writes letters, on composed text (a Turkish I with an accent
    // is one letter, not an I): upper case first maps "ß" to "SS" and the
    // ligatures to their letters, lower case then gives one form for both, the final sigma
    // (which lowering picks by position) is the plain one and a sharp s left is "ss"; composed
    // last, so that canonically equivalent texts fold alike.
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QString lower = m_locale.toLower(m_locale.toUpper(composed));
    lower.replace(QChar(0x03c2), QChar(0x03c3));
    lower.replace(QChar(0xdf), QLatin1StringView("ss")); // from the capital sharp s
    to += lower.normalized(QString::NormalizationForm_C).toUtf8();
}

QByteArray SearchIndex::folded(QStringView text) const {
    QByteArray result;
    appendFolded(result, text);
    return result;
}

void SearchIndex::rebuild(const AppConfig &cfg, NotesStore &notes) {
    m_targets = Target::all(cfg.contacts, cfg.groups);
    m_notes = &notes;
    m_folded = false;
}

void SearchIndex::appendText(QByteArray &to, QStringView text) const {
    appendFolded(to, text);
    to += kSeparator;
}

qint32 SearchIndex::appendDetails(const Contact &person,
                                  std::unordered_map<const void *, qint32> &shared) const {
    const QString title = person.field(QStringLiteral("title"));
    // A title taken from the note is the person's own; otherwise both texts follow from the
    // map alone. A map of one person stays with the person's texts, where a search that found
    // the name already skips it.
    qint32 *const known = person.info ? &shared.at(person.info->identity()) : nullptr;
    if (!known || *known == kOneUse || (person.note && title == *person.note)) {
        appendText(m_text, title);
        appendText(m_text, person.field(QStringLiteral("department")));
        return -1;
    }
    qint32 &details = *known;
    if (details == kFirstUse) {
        details = qint32(m_detailStarts.size());
        m_detailStarts.append(m_detailText.size());
        appendText(m_detailText, title);
        appendText(m_detailText, person.field(QStringLiteral("department")));
    }
    return details;
}

void SearchIndex::fold() const {
    if (m_folded)
        return;
    m_folded = true;
    NotesStore &notes = *m_notes;
    m_starts.clear();
    m_starts.reserve(m_targets.capacity() + 1);
    m_detailOf.clear();
    m_detailOf.reserve(m_targets.capacity());
    m_detailStarts.clear();
    // Room for about as much as last time, so the buffers are rarely moved while they grow.
    const auto renew = [](QByteArray &buffer) {
        const qsizetype expected = buffer.size();
        buffer = QByteArray();
        buffer.reserve(std::max<qsizetype>(expected + expected / 8, 4096));
    };
    renew(m_text);
    renew(m_detailText);

    // Which maps more than one person has: kOneUse, then kFirstUse, then their details' index.
    std::unordered_map<const void *, qint32> shared;
    for (const Target &t : std::as_const(m_targets)) {
        if (t.isPerson() && t.contact().info) {
            const auto [known, added] = shared.try_emplace(t.contact().info->identity(), kOneUse);
            if (!added)
                known->second = kFirstUse;
        }
    }
    for (const Target &t : std::as_const(m_targets)) {
        m_starts.append(m_text.size());
        qint32 details = -1;
        if (t.isPerson()) {
            const Contact &c = t.contact();
            appendText(m_text, c.name);
            appendText(m_text, c.email);
            details = appendDetails(c, shared);
        } else {
            appendText(m_text, t.group().name);
        }
        appendText(m_text, notes.get(t.notesKey()));
        m_detailOf.append(details);
    }
    m_starts.append(m_text.size());
    m_detailStarts.append(m_detailText.size());
    m_text.squeeze();
    m_detailText.squeeze();
    m_detailStarts.squeeze();
}

QList<Target> SearchIndex::filter(const QString &query) const {
    if (query.isEmpty())
        return m_targets;
    fold();
    const QByteArray needle = folded(query);
    QList<Target> result;
    if (needle.isEmpty() || m_targets.isEmpty())
        return result;

    std::vector<char> hits(size_t(m_targets.size()));
    markHits(m_text, m_starts, needle, hits);
    std::vector<char> detailHits(size_t(m_detailStarts.size() - 1));
    markHits(m_detailText, m_detailStarts, needle, detailHits);
    for (qsizetype i = 0; i < m_targets.size(); ++i) {
        const qint32 details = m_detailOf.at(i);
        if (hits[size_t(i)] || (details >= 0 && detailHits[size_t(details)]))
            result.append(m_targets.at(i));
    }
    return result;
}
