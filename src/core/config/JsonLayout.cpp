#include "core/config/JsonLayout.h"

#include <cstring>

namespace {

bool isLayout(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// A 64-bit hash of a stream of bytes fed in pieces: the same for the same bytes however they
// are cut, eight bytes mixed at a time.
class StreamHash {
public:
    void add(const char *p, const char *end) {
        m_bytes += end - p;
        while (m_filled != 0 && p != end)
            byte(uchar(*p++));
        for (; end - p >= 8; p += 8) {
            quint64 word;
            std::memcpy(&word, p, sizeof word);
            mix(word);
        }
        while (p != end)
            byte(uchar(*p++));
    }

    JsonLayout::Fingerprint result() const {
        quint64 h = m_hash;
        if (m_filled != 0)
            h = (h ^ (m_word | (quint64(m_filled) << 56))) * kMultiplier;
        h ^= h >> 31;
        return {h, m_bytes};
    }

private:
    static constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15ull;

    void byte(uchar c) {
        m_word |= quint64(c) << (8 * m_filled);
        if (++m_filled == 8) {
            mix(m_word);
            m_word = 0;
            m_filled = 0;
        }
    }
    void mix(quint64 word) {
        m_hash = (m_hash ^ word) * kMultiplier;
        m_hash ^= m_hash >> 29;
    }

    quint64 m_hash = 0xcbf29ce484222325ull;
    quint64 m_word = 0;
    int m_filled = 0;
    qsizetype m_bytes = 0;
};

} // namespace

JsonLayout::Fingerprint JsonLayout::fingerprint(QByteArrayView json) {
    StreamHash hash;
    const char *p = json.data();
    const char *const end = p + json.size();
    constexpr quint64 eightSpaces = 0x2020202020202020ull;
    while (p != end) {
        if (isLayout(*p)) {
            // Indentation comes in long runs of spaces: eight at a time.
            for (++p; end - p >= 8; p += 8) {
                quint64 word;
                std::memcpy(&word, p, sizeof word);
                if (word != eightSpaces)
                    break;
            }
            continue;
        }
        const char *token = p;
        if (*p == '"') {
            // To the closing quote: one that is not escaped, after an even run of backslashes.
            for (++p;;) {
                const auto *quote = static_cast<const char *>(std::memchr(p, '"', size_t(end - p)));
                if (!quote) {
                    p = end;
                    break;
                }
                const char *escapes = quote;
                while (escapes != token + 1 && escapes[-1] == '\\')
                    --escapes;
                p = quote + 1;
                if ((quote - escapes) % 2 == 0)
                    break;
            }
        } else {
            while (p != end && !isLayout(*p) && *p != '"')
                ++p;
        }
        hash.add(token, p);
    }
    return hash.result();
}
