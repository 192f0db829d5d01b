#pragma once

#include "core/ports/AddressBook.h"

#include <QList>
#include <QPointer>

// An address book whose answer the test decides: at once (`answerAtOnce`) or when the test
// calls `finish`, the way a slow service answers. It records every load it was asked for.
class FakeAddressBook final : public AddressBook {
public:
    // The answer every load gets.
    AddressBookResult result;
    // When false, loads wait until `finish`.
    bool answerAtOnce = true;

    void load(QObject *context, Done done) override;

    int loadCount() const { return m_loads; }
    // Loads still waiting for an answer.
    int pending() const { return int(m_waiting.size()); }
    // Answers every waiting load with `result`, on the next turn of the event loop as a real
    // backend does; a load whose context is gone hears nothing.
    void finish();

private:
    struct Waiting {
        QPointer<QObject> context;
        Done done;
    };

    int m_loads = 0;
    QList<Waiting> m_waiting;
};
