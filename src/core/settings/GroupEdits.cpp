/*
 * Picks names for new groups and edits a group's members, working on a copy of the member list
 * that replaces the old one only when it differs.
 */
#include "core/settings/GroupEdits.h"

#include <QCoreApplication>
#include <algorithm>

QString GroupEdits::newGroupName(const QList<ContactGroup> &groups) {
    for (qint64 n = 1;; ++n) {
        const QString name = QCoreApplication::translate("GroupEdits", "New group %1").arg(n);
        const bool taken = std::any_of(groups.cbegin(), groups.cend(),
                                       [&](const ContactGroup &g) { return g.name == name; });
        if (!taken)
            return name;
    }
}

ContactGroup GroupEdits::newGroup(const QList<ContactGroup> &groups) {
    ContactGroup group;
    group.name = newGroupName(groups);
    group.sendMode = QStringLiteral("group");
    return group;
}

bool GroupEdits::setMember(ContactGroup &group, const QString &email, bool member) {
    if (email.isEmpty() || (member && group.members.contains(email)))
        return false;
    QStringList members = group.members;
    // Dropping every spelling before appending leaves one entry, now last: adding "ann@x" to
    // "Ann@x", "bob@x" gives "bob@x", "ann@x".
    members.removeIf([&](const QString &m) { return m.compare(email, Qt::CaseInsensitive) == 0; });
    if (member)
        members.append(email);
    // Equal only when a removal matched no member.
    if (members == group.members)
        return false;
    group.members = std::move(members);
    return true;
}
