#pragma once

#include <QTranslator>

// A translation into no language: every text that goes through Qt's translation comes back
// between ⟦ and ⟧, so a text shown without them was never marked for translation. Placeholders
// stay outside: "Not saved: %1" comes back as "⟦Not saved: ⟧%1", so that a reason put in its
// place has to be translated itself.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

    static constexpr char16_t open = u'\u27E6';
    static constexpr char16_t close = u'\u27E7';
    // The text with every wrapped part taken out.
    static QString withoutWrapped(const QString &text);
};
