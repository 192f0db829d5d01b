#include "core/config/JsonLayout.h"

JsonLayout::Fingerprint JsonLayout::fingerprint(QByteArrayView json) {
    // FNV-1a over every byte that is not whitespace between tokens.
    quint64 hash = 14695981039346656037ull;
    qsizetype counted = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : json) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        } else if (c == '"') {
            inString = true;
        }
        hash = (hash ^ quint64(uchar(c))) * 1099511628211ull;
        ++counted;
    }
    return {hash, counted};
}
