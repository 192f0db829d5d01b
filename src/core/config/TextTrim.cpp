#include "core/config/TextTrim.h"

namespace {
bool isHorizontalSpace(QChar c) {
    return c == u' ' || c == u'\t';
}
} // namespace

QString trimHorizontal(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isHorizontalSpace(text.at(begin)))
        ++begin;
    // Stopping at begin makes a text of only blanks end up empty.
    while (end > begin && isHorizontalSpace(text.at(end - 1)))
        --end;
    if (begin == 0 && end == text.size())
        return text;
    return text.mid(begin, end - begin);
}

bool isUsableEmail(const QString &email) {
    const QString trimmed = trimHorizontal(email);
    return trimmed.contains(u'@') && !trimmed.startsWith(u'@') && !trimmed.endsWith(u'@') &&
           !trimmed.contains(u' ');
}
