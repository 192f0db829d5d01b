#include "PseudoTranslator.h"

QString PseudoTranslator::translate(const char *, const char *sourceText, const char *, int) const {
    if (!sourceText || !*sourceText)
        return {};
    return QChar(open) + QString::fromUtf8(sourceText) + QChar(close);
}

QString PseudoTranslator::withoutWrapped(const QString &text) {
    QString rest;
    int depth = 0;
    for (const QChar c : text) {
        if (c == QChar(open))
            ++depth;
        else if (c == QChar(close) && depth > 0)
            --depth;
        else if (depth == 0)
            rest += c;
    }
    return rest;
}
