// The intents on the lists of people, groups and messages, and the imports of people: members
// of SettingsModel, apart from its history, saving and options.
#include "core/settings/SettingsModel.h"

#include "core/settings/ActionEdits.h"
#include "core/settings/GroupEdits.h"
#include "core/settings/PeopleEdits.h"

namespace {

// Moves the entry at `i` of one of the configuration's lists by `by` places; the place it went
// to, or nothing when `i` or that place is not in the list.
template <typename T>
std::optional<qint64> moveWithin(AppConfig &cfg, QList<T> AppConfig::*member, qint64 i, qint64 by) {
    QList<T> &list = cfg.*member;
    const qint64 to = i + by;
    if (i < 0 || i >= list.size() || to < 0 || to >= list.size() || by == 0)
        return std::nullopt;
    list.move(i, to);
    return to;
}

// What an edit of a person typed into, as the key that joins the keys typed on into one step;
// empty when it changed more than text.
QString typedFields(qint64 i, const Contact &before, const Contact &after) {
    if (before.hideDefaults != after.hideDefaults || before.external != after.external ||
        before.extraActions != after.extraActions)
        return QString();
    QString key = QStringLiteral("person/") + QString::number(i) + u'/';
    if (before.name != after.name)
        key += QStringLiteral("name,");
    if (before.email != after.email)
        key += QStringLiteral("email,");
    if (before.note != after.note || before.info != after.info)
        key += QStringLiteral("about,");
    return key;
}

} // namespace

Contact SettingsModel::contact(qint64 i) const {
    if (i < 0 || i >= m_cfg.contacts.size())
        return Contact();
    return m_cfg.contacts.at(i);
}

void SettingsModel::setContact(qint64 i, const Contact &person) {
    if (i < 0 || i >= m_cfg.contacts.size())
        return;
    AppConfig next = m_cfg;
    QString oldEmail = next.contacts.at(i).email;
    next.contacts[i] = person;
    // An address emptied on the way to a new one (select all, then type) must not strand the
    // groups on an empty member: they keep the last address until the person has a new one.
    if (oldEmail.isEmpty() && m_clearedAddress && m_clearedAddress->first == i)
        oldEmail = m_clearedAddress->second;
    m_clearedAddress.reset();
    const QString key = typedFields(i, m_cfg.contacts.at(i), person);
    if (person.email.isEmpty() && !oldEmail.isEmpty()) {
        m_clearedAddress = std::make_pair(i, oldEmail);
    } else if (!oldEmail.isEmpty() && oldEmail.compare(person.email, Qt::CaseInsensitive) != 0) {
        // Groups name people by address: when the address really changes, they follow it. A
        // change of letter case only names the same person, and an empty address named nobody.
        for (ContactGroup &group : next.groups) {
            for (QString &member : group.members) {
                if (member.compare(oldEmail, Qt::CaseInsensitive) == 0)
                    member = person.email;
            }
        }
    }
    commit(std::move(next), key, Step::New, i);
}

qint64 SettingsModel::addPerson() {
    // A blank person is waiting already: they are taken instead of making another.
    if (const auto blank = PeopleEdits::firstWithoutAddress(m_cfg))
        return *blank;
    AppConfig next = m_cfg;
    const qint64 added = PeopleEdits::addPerson(next);
    commit(std::move(next));
    return added;
}

bool SettingsModel::removePerson(qint64 i) {
    AppConfig next = m_cfg;
    if (!PeopleEdits::removePerson(next, i))
        return false;
    const QString name = m_cfg.contacts.at(i).name;
    m_clearedAddress.reset();
    if (!commit(std::move(next)))
        return false;
    Q_EMIT removed(Removal::Person, name, 1);
    return true;
}

std::optional<qint64> SettingsModel::movePerson(qint64 i, qint64 by) {
    AppConfig next = m_cfg;
    const std::optional<qint64> to = moveWithin(next, &AppConfig::contacts, i, by);
    if (to) {
        m_clearedAddress.reset();
        commit(std::move(next));
    }
    return to;
}

bool SettingsModel::movePeople(const QList<qint64> &rows, qint64 destination) {
    AppConfig next = m_cfg;
    if (!PeopleEdits::movePeople(next, rows, destination))
        return false;
    m_clearedAddress.reset();
    return commit(std::move(next));
}

ContactGroup SettingsModel::group(qint64 i) const {
    if (i < 0 || i >= m_cfg.groups.size())
        return ContactGroup{QString(), std::nullopt, QStringLiteral("group"),
                            {},        std::nullopt, std::nullopt};
    return m_cfg.groups.at(i);
}

qint64 SettingsModel::addGroup() {
    AppConfig next = m_cfg;
    next.groups.append(GroupEdits::newGroup(next.groups));
    commit(std::move(next));
    return m_cfg.groups.size() - 1;
}

void SettingsModel::renameGroup(qint64 i, const QString &name) {
    if (i < 0 || i >= m_cfg.groups.size() || m_cfg.groups.at(i).name == name)
        return;
    AppConfig next = m_cfg;
    next.groups[i].name = name;
    commit(std::move(next),
           QStringLiteral("group/") + QString::number(i) + QStringLiteral("/name"));
}

void SettingsModel::setGroupSendMode(qint64 i, const QString &mode) {
    if (i < 0 || i >= m_cfg.groups.size() || m_cfg.groups.at(i).sendMode == mode)
        return;
    AppConfig next = m_cfg;
    next.groups[i].sendMode = mode;
    commit(std::move(next));
}

void SettingsModel::setMember(qint64 i, const QString &email, bool member) {
    if (i < 0 || i >= m_cfg.groups.size())
        return;
    AppConfig next = m_cfg;
    if (GroupEdits::setMember(next.groups[i], email, member))
        commit(std::move(next));
}

bool SettingsModel::removeGroup(qint64 i) {
    if (i < 0 || i >= m_cfg.groups.size())
        return false;
    AppConfig next = m_cfg;
    const QString name = next.groups.takeAt(i).name;
    if (!commit(std::move(next)))
        return false;
    Q_EMIT removed(Removal::Group, name, 1);
    return true;
}

qint64 SettingsModel::addMessage() {
    AppConfig next = m_cfg;
    next.defaultActions.append(ActionEdits::newMessage());
    commit(std::move(next));
    return m_cfg.defaultActions.size() - 1;
}

qint64 SettingsModel::addUrgentMessage() {
    AppConfig next = m_cfg;
    next.defaultActions.append(ActionEdits::newUrgentMessage());
    commit(std::move(next));
    return m_cfg.defaultActions.size() - 1;
}

template <typename Change>
void SettingsModel::editAction(const QUuid &id, const QString &field, Change change) {
    AppConfig next = m_cfg;
    for (PagerAction &action : next.defaultActions) {
        if (action.id != id)
            continue;
        const PagerAction before = action;
        change(action);
        if (action == before)
            return;
        commit(std::move(next), field.isEmpty()
                                    ? QString()
                                    : QStringLiteral("action/") + id.toString() + u'/' + field);
        return;
    }
}

void SettingsModel::setActionEnabled(const QUuid &id, bool enabled) {
    editAction(id, QString(), [enabled](PagerAction &a) { a.enabled = enabled; });
}

void SettingsModel::setActionLabel(const QUuid &id, const QString &label) {
    editAction(id, QStringLiteral("label"), [&label](PagerAction &a) { a.label = label; });
}

void SettingsModel::setActionText(const QUuid &id, const QString &text) {
    editAction(id, QStringLiteral("text"), [&text](PagerAction &a) { a.text = text; });
}

std::optional<qint64> SettingsModel::moveAction(qint64 i, qint64 by) {
    AppConfig next = m_cfg;
    const std::optional<qint64> to = moveWithin(next, &AppConfig::defaultActions, i, by);
    if (to)
        commit(std::move(next));
    return to;
}

bool SettingsModel::moveActions(qint64 first, qint64 count, qint64 to) {
    AppConfig next = m_cfg;
    return ActionEdits::move(next.defaultActions, first, count, to) && commit(std::move(next));
}

bool SettingsModel::orderActions(const QList<QUuid> &ids) {
    AppConfig next = m_cfg;
    return ActionEdits::order(next.defaultActions, ids) && commit(std::move(next));
}

bool SettingsModel::removeActions(const QList<qint64> &indexes) {
    AppConfig next = m_cfg;
    const QList<PagerAction> gone = ActionEdits::remove(next.defaultActions, indexes);
    if (gone.isEmpty() || !commit(std::move(next)))
        return false;
    Q_EMIT removed(Removal::Messages, gone.size() == 1 ? gone.first().label : QString(),
                   gone.size());
    return true;
}

void SettingsModel::restoreDefaultActions() {
    if (m_cfg.defaultActions == AppConfig::builtInActions())
        return;
    AppConfig next = m_cfg;
    next.defaultActions = AppConfig::builtInActions();
    if (commit(std::move(next)))
        Q_EMIT removed(Removal::DefaultsRestored, QString(), 0);
}
