#include "ui/TextElision.h"

namespace TextElision {

QString elideRight(const QFontMetrics &metrics, const QString &text, int width) {
    // No visible character is narrower than a pixel, and few are narrower than a quarter of the
    // average: what lies beyond this many characters can never show. Zero-width marks beyond it
    // are lost from view, which is what eliding means anyway.
    const qsizetype visible =
        qMax<qsizetype>(64, 4 * qMax(0, width) / qMax(1, metrics.averageCharWidth()) + 16);
    if (text.size() <= visible)
        return metrics.elidedText(text, Qt::ElideRight, width);
    qsizetype cut = visible;
    if (text.at(cut - 1).isHighSurrogate())
        --cut; // never half a character
    return metrics.elidedText(text.left(cut) + QChar(0x2026), Qt::ElideRight, width);
}

} // namespace TextElision
