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

void SearchIndex::fold() const {
    if (m_folded)
        return;
    m_folded = true;
    NotesStore &notes = *m_notes;
    m_starts.clear();
    m_starts.reserve(m_targets.capacity() + 1);
    // Room for about as much as last time, so the buffer is rarely moved while it grows.
    const qsizetype expected = m_text.size();
    m_text = QByteArray();
    m_text.reserve(std::max<qsizetype>(expected + expected / 8, 4096));

    const auto append = [this](const QString &text) {
        appendFolded(m_text, text);
        m_text += kSeparator;
    };
    for (const Target &t : std::as_const(m_targets)) {
        m_starts.append(m_text.size());
        if (t.isPerson()) {
            const Contact &c = t.contact();
            append(c.name);
            append(c.email);
            append(c.field(QStringLiteral("title")));
            append(c.field(QStringLiteral("department")));
        } else {
            append(t.group().name);
        }
        append(notes.get(t.notesKey()));
    }
    m_starts.append(m_text.size());
    m_text.squeeze();
}

QList<Target> SearchIndex::filter(const QString &query) const {
    if (query.isEmpty())
        return m_targets;
    fold();
    const QByteArray needle = folded(query);
    QList<Target> result;
    if (needle.isEmpty())
        return result;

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
