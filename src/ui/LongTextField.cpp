/*
 * Shows a capped text while standing for the whole one. The field's own text is the edited start,
 * and m_whole from m_kept onwards is the unseen rest.
 */
#include "ui/LongTextField.h"

#include "core/config/TextCap.h"

namespace {
constexpr QChar kEllipsis(0x2026);
} // namespace

// Judged from the present text, so undoing the removal of the "…" brings the rest back.
bool LongTextField::keepsRest() const {
    return !m_whole.isEmpty() && text().endsWith(kEllipsis);
}

QString LongTextField::value() const {
    QString shown = text();
    if (!keepsRest())
        return shown;
    const QStringView rest = QStringView(m_whole).mid(m_kept);
    // With 100 of 250 characters kept and 3 typed in front, this gives 103 plus the remaining 150.
    shown.chop(1);
    shown.reserve(shown.size() + rest.size());
    shown.append(rest);
    return shown;
}

bool LongTextField::standsFor(const QString &whole) const {
    const QString current = text();
    if (!keepsRest())
        return current == whole;
    const QStringView shown = QStringView(current).chopped(1);
    const QStringView rest = QStringView(m_whole).mid(m_kept);
    // Without building the whole text again: its start as shown, then the rest as kept.
    return whole.size() == shown.size() + rest.size() && whole.startsWith(shown) &&
           QStringView(whole).mid(shown.size()) == rest;
}

void LongTextField::setValue(const QString &whole) {
    // setText would move the cursor and clear the undo history.
    if (standsFor(whole))
        return;
    if (whole.size() > TextCap::longest) {
        m_whole = whole; // shared, not copied
        m_kept = TextCap::keptLength(whole);
    } else {
        m_whole.clear();
        m_kept = 0;
    }
    setText(TextCap::capped(whole));
}
