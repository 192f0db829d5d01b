#include "pager/Target.h"

#include "config/TextTrim.h"

#include <QHashFunctions>

Target::Target()
    : Target(
          [] {
              // Every stage without a target holds one; they can share it.
              static const QList<Contact> empty{Contact()};
              return empty;
          }(),
          0) {}

Target Target::person(Contact contact) {
    return Target(QList<Contact>{std::move(contact)}, 0);
}

Target Target::group(ContactGroup group) {
    return Target(QList<ContactGroup>{std::move(group)}, 0);
}

Target Target::person(const QList<Contact> &people, qsizetype i) {
    Q_ASSERT(i >= 0 && i < people.size());
    return Target(people, i);
}

Target Target::group(const QList<ContactGroup> &groups, qsizetype i) {
    Q_ASSERT(i >= 0 && i < groups.size());
    return Target(groups, i);
}

QString Target::name() const {
    return isPerson() ? contact().name : group().name;
}

QString Target::notesKey() const {
    if (isPerson())
        return QStringLiteral("p:") + trimHorizontal(contact().email).toLower();
    return QStringLiteral("g:") + trimHorizontal(group().name).toLower();
}

size_t qHash(const Target &target, size_t seed) {
    // The kind first, then what identifies the record; equal targets hash alike.
    if (target.isPerson()) {
        const Contact &c = target.contact();
        return qHashMulti(seed, 0, c.name, c.email, c.note.value_or(QString()));
    }
    const ContactGroup &g = target.group();
    return qHashMulti(seed, 1, g.name, g.members, g.sendMode.value_or(QString()));
}
