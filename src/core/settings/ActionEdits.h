#pragma once

#include "core/config/PagerAction.h"

#include <QList>
#include <QString>
#include <QUuid>

// The Messages tab's edits of the list of actions offered after a pick: what "Add message",
// a drag, Alt+Up/Down and "Delete" do to it. Each works on a copy the caller then stores.
class ActionEdits {
public:
    // A new message, switched on, starting with a greeting for the person picked.
    static PagerAction newMessage();
    // A new urgent message, switched on.
    static PagerAction newUrgentMessage();

    // Whether the text of an action of this type is edited by the user: it is sent as a
    // template (unknown types are sent as messages, and so have a text too).
    static bool hasMessageText(const QString &type);

    // Moves the actions [first, first + count) before the one at `to`, counted before the
    // move. False, and nothing moved, when the range or the place is not in the list or the
    // order would not change.
    static bool move(QList<PagerAction> &actions, qint64 first, qint64 count, qint64 to);
    // Puts the actions in the order of these ids. False, and nothing changed, unless the ids
    // name every action once and the order changes.
    static bool order(QList<PagerAction> &actions, const QList<QUuid> &ids);
    // Removes the actions at these indexes (repeated or out-of-range ones are ignored);
    // answers the ones removed, in list order.
    static QList<PagerAction> remove(QList<PagerAction> &actions, QList<qint64> indexes);
};
