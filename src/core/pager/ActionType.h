#pragma once

#include <QString>

// What picking an action does, read from the action's stored type text. The text is compared
// exactly; every value the pager does not know is a message template.
enum class ActionType {
    Call,    // "call"
    Video,   // "video"
    Chat,    // "chat"
    Custom,  // "custom": a one-off message typed in the pager
    Meeting, // "meeting"
    Task,    // "task"
    Note,    // "note": the private notes window
    Urgent,  // "urgent": a template sent with the urgent prefix
    High,    // "high": a template sent with the important prefix
    Message, // any other text: a plain message template
};

ActionType actionType(const QString &type);

// Whether picking the action sends its text (filled in) as a chat message.
bool isTemplate(ActionType type);
