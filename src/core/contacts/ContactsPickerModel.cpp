/*
 * Holds the candidates, the search text and the ticks behind a contacts picker, and signals when
 * they change. Address book results and cards go through `finish`, which makes the candidates on
 * the calling thread; a file's candidates are made in a background task and handed to
 * `finishFile`. Either way the old list and ticks are replaced, while the search text stays. Ticks
 * are stored as ids, and several methods rely on these being a subset of the candidates' ids.
 */
#include "core/contacts/ContactsPickerModel.h"

#include "core/contacts/BackgroundTask.h"
#include "core/contacts/ContactCandidates.h"

#include <memory>

ContactsPickerModel::ContactsPickerModel(QList<Contact> configured, QLocale locale, QObject *parent)
    : QObject(parent)
    , m_configured(std::move(configured))
    , m_locale(std::move(locale)) {}

void ContactsPickerModel::load(AddressBook &book) {
    book.load(this, [this](const AddressBookResult &result) { finish(result); });
}

void ContactsPickerModel::loadCards(const QList<AddressCard> &cards) {
    finish(AddressBookResult{std::nullopt, cards});
}

void ContactsPickerModel::loadFile(FileRead read) {
    struct Outcome {
        QString failure;
        QList<Contact> candidates;
        QSet<QString> ids;
    };
    // Both steps share this object: the first fills it, the second empties it into the model, so
    // the first must have ended before the second starts. The worker gets copies of the configured
    // people and the locale and so touches no member of the model.
    auto outcome = std::make_shared<Outcome>();
    // Sorting an organisation's list by name costs as much as reading it: both stay off this
    // thread.
    BackgroundTask::run(
        this,
        [outcome, read = std::move(read), configured = m_configured, locale = m_locale] {
            const CardFile file = read();
            outcome->failure = file.failure;
            if (file.isRead()) {
                outcome->candidates = ContactCandidates::fromCards(
                    file.cards, ContactCandidates::addressesOf(configured), locale);
                outcome->ids = idsOf(outcome->candidates);
            }
        },
        [this, outcome] {
            finishFile(outcome->failure, std::move(outcome->candidates), std::move(outcome->ids));
        });
}

// Static, so that the worker can call it without reaching the model's state.
QSet<QString> ContactsPickerModel::idsOf(const QList<Contact> &candidates) {
    QSet<QString> ids;
    ids.reserve(candidates.size());
    for (const Contact &candidate : candidates)
        ids.insert(candidate.id());
    return ids;
}

void ContactsPickerModel::finishFile(const QString &failure, QList<Contact> candidates,
                                     QSet<QString> ids) {
    // A refusal left from an earlier address book load would otherwise still be reported beside
    // the file's outcome.
    m_refusal.reset();
    m_failure = failure;
    m_all = std::move(candidates);
    m_allIds = std::move(ids);
    m_chosen.clear();
    if (!failure.isEmpty())
        m_status = Status::Unreadable;
    else
        m_status = m_all.isEmpty() ? Status::NoneNew : Status::Ready;
    // Signals go out only after every member is set, so a slot that reads the model sees the new
    // list, ticks and status together.
    Q_EMIT listChanged();
    Q_EMIT chosenChanged();
    Q_EMIT statusChanged();
}

void ContactsPickerModel::finish(const AddressBookResult &result) {
    m_refusal = result.refusal;
    m_all = result.refusal
                ? QList<Contact>()
                : ContactCandidates::fromCards(
                      result.cards, ContactCandidates::addressesOf(m_configured), m_locale);
    // Must be renewed together with `m_all`: `setShownChosen` copies this set as the ticks for
    // "everyone".
    m_allIds = idsOf(m_all);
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
    // The ticks stay as they are, so only the list is announced, though `shownTicks()` may change
    // too: with one of two people ticked, a search showing just that one turns Some into All.
    m_search = search;
    Q_EMIT listChanged();
}

// The candidate must come from `all()`. This is not checked, and a foreign id would upset the size
// comparisons in `shownTicks`, `setShownChosen` and `chosenPeople`.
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

// Every tick is of a candidate, and each candidate has an address of its own: with nothing
// searched for, the ticks are told by their number, at no cost that grows with the list.

ContactsPickerModel::ShownTicks ContactsPickerModel::shownTicks() const {
    qsizetype ticked = 0;
    qsizetype shown = m_all.size();
    if (m_search.isEmpty()) {
        ticked = m_chosen.size();
    } else {
        const QList<Contact> found = filtered();
        shown = found.size();
        for (const Contact &candidate : found)
            ticked += m_chosen.contains(candidate.id()) ? 1 : 0;
    }
    // Tested before the comparison below, because an empty list has 0 ticked of 0 shown and would
    // otherwise count as All.
    if (ticked == 0)
        return ShownTicks::None;
    return ticked == shown ? ShownTicks::All : ShownTicks::Some;
}

void ContactsPickerModel::setShownChosen(bool chosen) {
    // The size is enough to detect a change: one call either only adds ticks or only removes them,
    // so an equal size means an equal set.
    const qsizetype before = m_chosen.size();
    if (m_search.isEmpty()) {
        m_chosen = chosen ? m_allIds : QSet<QString>();
        if (m_chosen.size() != before)
            Q_EMIT chosenChanged();
        return;
    }
    for (const Contact &candidate : filtered()) {
        if (chosen)
            m_chosen.insert(candidate.id());
        else
            m_chosen.remove(candidate.id());
    }
    // One announcement for the lot: with thousands of rows, one per tick would redraw each time.
    if (m_chosen.size() != before)
        Q_EMIT chosenChanged();
}

QList<Contact> ContactsPickerModel::chosenPeople() const {
    // Ticks are a subset of the candidates with unique ids, so equal sizes mean the same people.
    // With nothing ticked and no candidates, this returns the empty list.
    if (m_chosen.size() == m_all.size())
        return m_all; // everyone, in order
    QList<Contact> people;
    // Walks the candidates and not the ticks, since a QSet has no order to keep.
    for (const Contact &candidate : m_all) {
        if (m_chosen.contains(candidate.id()))
            people.append(candidate);
    }
    return people;
}
