#include "core/config/TextCap.h"

namespace TextCap {

QString capped(const QString &text) {
    if (text.size() <= longest)
        return text;
    return text.left(keptLength(text)) + QChar(0x2026);
}

qsizetype keptLength(const QString &text) {
    if (text.size() <= longest)
        return text.size();
    return text.at(longest - 1).isHighSurrogate() ? longest - 1 : longest;
}

} // namespace TextCap
