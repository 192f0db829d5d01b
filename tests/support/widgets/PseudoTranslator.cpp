#include "PseudoTranslator.h"

#include <QRegularExpression>

namespace {

QString wrapped(QStringView text) {
    if (text.isEmpty())
        return {};
    return QChar(PseudoTranslator::open) + text.toString() + QChar(PseudoTranslator::close);
}

} // namespace

QString PseudoTranslator::translate(const char *, const char *sourceText, const char *, int) const {
    if (!sourceText || !*sourceText)
        return {};
    // Each stretch between placeholders is wrapped on its own: what fills a placeholder later
    // (a reason, a count, a name) stands outside the wraps and is looked at by itself.
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:\\d+|n)"));
    const QString source = QString::fromUtf8(sourceText);
    QString result;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += wrapped(QStringView(source).sliced(from, match.capturedStart() - from)) +
                  match.captured();
        from = match.capturedEnd();
    }
    return result + wrapped(QStringView(source).sliced(from));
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
