/*
 * Turns an action's stored type text into its enum value by searching a small table, and tells
 * which values are templates.
 */
#include "core/pager/ActionType.h"

ActionType actionType(const QString &type) {
    struct Known {
        QStringView text;
        ActionType type;
    };
    static constexpr Known known[] = {
        {u"call", ActionType::Call},       {u"video", ActionType::Video},
        {u"chat", ActionType::Chat},       {u"custom", ActionType::Custom},
        {u"meeting", ActionType::Meeting}, {u"task", ActionType::Task},
        {u"note", ActionType::Note},       {u"urgent", ActionType::Urgent},
        {u"high", ActionType::High},
    };
    for (const Known &k : known) {
        if (type == k.text)
            return k.type;
    }
    // An empty text or another letter case ends here too: "Urgent" matches no row, becomes Message
    // and gets no prefix.
    return ActionType::Message;
}

bool isTemplate(ActionType type) {
    return type == ActionType::Urgent || type == ActionType::High || type == ActionType::Message;
}
