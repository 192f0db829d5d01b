#include "core/pager/Target.h"

#include "core/config/TextTrim.h"

#include <QHashFunctions>

Target::Target()
    : Target(
          [] {
              // Every stage without a target holds one; they can share it.
              static const QExplicitlySharedDataPointer<const Records> empty(
                  new Records{{}, {Contact()}, {}});
              // The static is created on first use and then shared, so default targets allocate
              // nothing more.
              return empty;
          }(),
          0, false) {}

Target Target::person(Contact contact) {
    return Target(
        QExplicitlySharedDataPointer<const Records>(new Records{{}, {std::move(contact)}, {}}), 0,
        false);
}

Target Target::group(ContactGroup group) {
    return Target(
        QExplicitlySharedDataPointer<const Records>(new Records{{}, {}, {std::move(group)}}), 0,
        true);
}

QList<Target> Target::all(const QList<Contact> &people, const QList<ContactGroup> &groups) {
    const QExplicitlySharedDataPointer<const Records> records(new Records{{}, people, groups});
    QList<Target> targets;
    targets.reserve(people.size() + groups.size());
    for (qsizetype i = 0; i < people.size(); ++i)
        targets.append(Target(records, qint32(i), false));
    // Indexes start again at 0 because groups have their own list: two people and one group give
    // 0, 1 and 0, told apart by the flag.
    for (qsizetype i = 0; i < groups.size(); ++i)
        targets.append(Target(records, qint32(i), true));
    return targets;
}

QString Target::name() const {
    return isPerson() ? contact().name : group().name;
}

QString Target::notesKey() const {
    // The prefix keeps a person and a group with the same text apart.
    if (isPerson())
        return QStringLiteral("p:") + trimHorizontal(contact().email).toLower();
    return QStringLiteral("g:") + trimHorizontal(group().name).toLower();
}

size_t qHash(const Target &target, size_t seed) {
    // The kind first, then what identifies the record; equal targets hash alike.
    if (target.isPerson()) {
        const Contact &c = target.contact();
        // A missing note hashes like an empty one, which at worst costs a collision; equality
        // still decides.
        return qHashMulti(seed, 0, c.name, c.email, c.note.value_or(QString()));
    }
    const ContactGroup &g = target.group();
    return qHashMulti(seed, 1, g.name, g.members, g.sendMode.value_or(QString()));
}
