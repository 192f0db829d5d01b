#include "core/config/PreviousPeople.h"

const Contact *PreviousPeople::expected() const {
    return m_people && m_next < m_people->size() ? &m_people->at(m_next) : nullptr;
}

const Contact *PreviousPeople::withEmail(const QString &email) const {
    if (!m_people)
        return nullptr;
    if (const Contact *next = expected(); next && next->email == email)
        return next;
    if (m_byEmail.isEmpty()) {
        m_byEmail.reserve(m_people->size());
        // Going backwards, an earlier person's insert replaces a later one's.
        for (qsizetype i = m_people->size() - 1; i >= 0; --i) // the first of an address wins
            m_byEmail.insert(m_people->at(i).email, i);
    }
    const auto found = m_byEmail.constFind(email);
    return found == m_byEmail.cend() ? nullptr : &m_people->at(*found);
}

void PreviousPeople::paired(const Contact *person) {
    // Null leaves the expected place unchanged, so an added person does not upset the order.
    if (person)
        m_next = (person - m_people->constData()) + 1;
}
