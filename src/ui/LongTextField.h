#pragma once

#include <QLineEdit>

// A one-line field for a text of any length. A text longer than TextCap::longest shows its
// start and "…" for the rest, at the cost of a short one; an edit keeps the rest while the "…"
// stays at the field's end, and takes it away with the "…". So nothing is written shortened
// unless the user shortens it.
class LongTextField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // Shows `text`, unless the field stands for it already (as typed, say); not an edit.
    void setValue(const QString &text);
    // The whole text the field stands for: what it shows, with the rest where it is kept.
    QString value() const;

private:
    bool standsFor(const QString &text) const;
    bool keepsRest() const;

    QString m_whole; // the text last shown, when it was shown cut
    qsizetype m_kept = 0;
};
