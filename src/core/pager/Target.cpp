#include "pager/Target.h"

#include "config/TextTrim.h"

#include <QHashFunctions>

Target::Target()
    : m_value([] {
        // Every stage without a target holds one; they can share it.
        static const std::shared_ptr<const Record> empty =
            std::make_shared<const Record>(Contact());
        return empty;
    }()) {}

Target Target::person(Contact contact) {
    return Target(Record(std::move(contact)));
}

Target Target::group(ContactGroup group) {
    return Target(Record(std::move(group)));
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
