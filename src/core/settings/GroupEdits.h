#pragma once

#include "core/config/ContactGroup.h"

#include <QList>
#include <QString>

// The Groups tab's edits of a group: what "+" makes and what a member's box does.
class GroupEdits {
public:
    // "New group N" with the smallest N ≥ 1 that no group is named yet (letter case counts).
    static QString newGroupName(const QList<ContactGroup> &groups);
    // A new, empty group under a new name, sending to one group chat.
    static ContactGroup newGroup(const QList<ContactGroup> &groups);
    // Makes the address a member of the group, or not one: any spelling of it in another
    // letter case goes, and a member is stored as given (as the person has it). Answers
    // whether the members changed; an empty address changes nothing.
    static bool setMember(ContactGroup &group, const QString &email, bool member);
};
