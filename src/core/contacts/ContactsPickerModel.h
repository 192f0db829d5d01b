#pragma once

#include "core/config/Contact.h"
#include "core/contacts/AddressCard.h"
#include "core/contacts/CardFile.h"
#include "core/ports/AddressBook.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

// What the contacts picker shows and what the user ticked. Made afresh each time the picker
// opens; it never changes the configuration: the caller adds `chosenPeople()` itself.
class ContactsPickerModel final : public QObject {
    Q_OBJECT

public:
    enum class Status {
        Loading,    // "Loading your contacts…"
        Ready,      // the candidates are listed (even when the search hides them all)
        NoneNew,    // "No new contacts with an email address."
        Refused,    // the address book gave nothing; `refusal()` says why
        Unreadable, // the file gave nothing; `failure()` says why
    };

    // `configured`: the people already configured, who are not offered again; their addresses
    // are gathered where the candidates are made (off this thread for a file).
    explicit ContactsPickerModel(QList<Contact> configured, QLocale locale = QLocale(),
                                 QObject *parent = nullptr);

    // Reads the desktop address book; the answer arrives later, on this thread.
    void load(AddressBook &book);
    // Offers the cards of a file at once.
    void loadCards(const QList<AddressCard> &cards);
    // Reads a file, and makes and sorts its candidates, on a worker thread; the answer arrives
    // later, on this thread.
    using FileRead = std::function<CardFile()>;
    void loadFile(FileRead read);

    Status status() const { return m_status; }
    std::optional<AddressBookRefusal> refusal() const { return m_refusal; }
    QString failure() const { return m_failure; }

    // Every candidate, sorted by name; and the ones the search shows.
    const QList<Contact> &all() const { return m_all; }
    QList<Contact> filtered() const;

    QString search() const { return m_search; }
    void setSearch(const QString &search);

    bool isChosen(const Contact &candidate) const { return m_chosen.contains(candidate.id()); }
    void setChosen(const Contact &candidate, bool chosen);

    // How many of the candidates the search shows are ticked.
    enum class ShownTicks { None, Some, All };
    ShownTicks shownTicks() const;
    // Ticks, or unticks, every candidate the search shows, at once; ticks the search hides stay.
    void setShownChosen(bool chosen);
    qsizetype chosenCount() const { return m_chosen.size(); }
    // "Add" is offered only with something ticked.
    bool canAdd() const { return !m_chosen.isEmpty(); }
    // The ticked candidates in the order of `all()`, hidden ones included.
    QList<Contact> chosenPeople() const;

Q_SIGNALS:
    void statusChanged();
    void listChanged(); // `all()` or the search changed
    void chosenChanged();

private:
    void finish(const AddressBookResult &result);
    void finishFile(const QString &failure, QList<Contact> candidates, QSet<QString> ids);
    static QSet<QString> idsOf(const QList<Contact> &candidates);

    QList<Contact> m_configured;
    QLocale m_locale;
    Status m_status = Status::Loading;
    std::optional<AddressBookRefusal> m_refusal;
    QString m_failure;
    QList<Contact> m_all;
    QSet<QString> m_allIds; // the address of every candidate, each of which has its own
    QSet<QString> m_chosen; // addresses of candidates
    QString m_search;
};
