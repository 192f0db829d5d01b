#include "core/config/PagerAction.h"

#include <QHashFunctions>

PagerAction PagerAction::make(const QString &label, const QString &type,
                              const std::optional<QString> &text,
                              const std::optional<bool> &enabled) {
    return PagerAction{QUuid::createUuid(), label, type, text, enabled};
}

size_t qHash(const PagerAction &action, size_t seed) {
    // Presence is hashed beside the value, so absent and empty text, which compare unequal, feed
    // different input.
    return qHashMulti(seed, action.id, action.label, action.type, action.text.value_or(QString()),
                      action.text.has_value(), action.enabled.value_or(true),
                      action.enabled.has_value());
}
