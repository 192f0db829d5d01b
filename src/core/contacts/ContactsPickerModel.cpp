#include "core/contacts/ContactsPickerModel.h"

#include "core/contacts/ContactCandidates.h"

ContactsPickerModel::ContactsPickerModel(QSet<QString> existing, QLocale locale, QObject *parent)
    : QObject(parent)
    , m_existing(std::move(existing))
    , m_locale(std::move(locale)) {}

void ContactsPickerModel::load(AddressBook &book) {
    book.load(this, [this](const AddressBookResult &result) { finish(result); });
}

void ContactsPickerModel::loadCards(const QList<AddressCard> &cards) {
    finish(AddressBookResult{std::nullopt, cards});
}

void ContactsPickerModel::loadFile(CardFileLoader::Read read) {
    CardFileLoader::load(this, std::move(read), [this](const CardFile &file) { finishFile(file); });
}

void ContactsPickerModel::finishFile(const CardFile &file) {
    if (file.isRead()) {
        finish(AddressBookResult{std::nullopt, file.cards});
        return;
    }
    m_failure = file.failure;
    m_status = Status::Unreadable;
    Q_EMIT statusChanged();
}

void ContactsPickerModel::finish(const AddressBookResult &result) {
    m_refusal = result.refusal;
    m_all = result.refusal ? QList<Contact>()
                           : ContactCandidates::fromCards(result.cards, m_existing, m_locale);
    m_chosen.clear();
    if (m_refusal)
        m_status = Status::Refused;
    else
        m_status = m_all.isEmpty() ? Status::NoneNew : Status::Ready;
    Q_EMIT listChanged();
    Q_EMIT chosenChanged();
    Q_EMIT statusChanged();
}

QList<Contact> ContactsPickerModel::filtered() const {
    return ContactCandidates::filtered(m_all, m_search);
}

void ContactsPickerModel::setSearch(const QString &search) {
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT listChanged();
}

void ContactsPickerModel::setChosen(const Contact &candidate, bool chosen) {
    const QString id = candidate.id();
    if (chosen == m_chosen.contains(id))
        return;
    if (chosen)
        m_chosen.insert(id);
    else
        m_chosen.remove(id);
    Q_EMIT chosenChanged();
}

QList<Contact> ContactsPickerModel::chosenPeople() const {
    QList<Contact> people;
    for (const Contact &candidate : m_all) {
        if (m_chosen.contains(candidate.id()))
            people.append(candidate);
    }
    return people;
}
