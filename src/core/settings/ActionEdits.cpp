#include "core/settings/ActionEdits.h"

#include "core/pager/ActionType.h"

#include <QCoreApplication>
#include <algorithm>

PagerAction ActionEdits::newMessage() {
    return PagerAction::make(QCoreApplication::translate("ActionEdits", "New message"),
                             QStringLiteral("message"),
                             QCoreApplication::translate("ActionEdits", "Hi {firstName}, "), true);
}

PagerAction ActionEdits::newUrgentMessage() {
    return PagerAction::make(QCoreApplication::translate("ActionEdits", "Urgent"),
                             QStringLiteral("urgent"),
                             QCoreApplication::translate("ActionEdits", "{firstName}, "), true);
}

bool ActionEdits::hasMessageText(const QString &type) {
    return isTemplate(actionType(type));
}

bool ActionEdits::move(QList<PagerAction> &actions, qint64 first, qint64 count, qint64 to) {
    if (first < 0 || count <= 0 || first + count > actions.size() || to < 0 ||
        to > actions.size() || (to >= first && to <= first + count))
        return false;
    const QList<PagerAction> moved = actions.mid(first, count);
    actions.remove(first, count);
    const qint64 at = to > first ? to - count : to;
    for (qint64 i = 0; i < count; ++i)
        actions.insert(at + i, moved[i]);
    return true;
}

bool ActionEdits::order(QList<PagerAction> &actions, const QList<QUuid> &ids) {
    if (ids.size() != actions.size())
        return false;
    QList<PagerAction> ordered;
    ordered.reserve(actions.size());
    for (const QUuid &id : ids) {
        const auto found = std::find_if(actions.cbegin(), actions.cend(),
                                        [&](const PagerAction &a) { return a.id == id; });
        if (found == actions.cend() ||
            std::any_of(ordered.cbegin(), ordered.cend(),
                        [&](const PagerAction &a) { return a.id == id; }))
            return false;
        ordered.append(*found);
    }
    if (ordered == actions)
        return false;
    actions = std::move(ordered);
    return true;
}

QList<PagerAction> ActionEdits::remove(QList<PagerAction> &actions, QList<qint64> indexes) {
    std::sort(indexes.begin(), indexes.end(), std::greater<qint64>());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    QList<PagerAction> removed;
    for (qint64 i : indexes) {
        if (i >= 0 && i < actions.size())
            removed.prepend(actions.takeAt(i));
    }
    return removed;
}
