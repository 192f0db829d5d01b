#pragma once

#include "core/config/AppConfig.h"

// The people the file benchmarks load and save: names, addresses, titles and departments of
// real length, and a note on every fifth person.
inline AppConfig benchPeople(int count) {
    AppConfig config;
    for (int i = 0; i < count; ++i) {
        Contact c(QStringLiteral("Person Number%1 Lastname").arg(i),
                  QStringLiteral("person.number%1@example.org").arg(i),
                  QStringLiteral("Senior Engineer %1").arg(i % 50),
                  QStringLiteral("Department %1").arg(i % 20));
        if (i % 5 == 0)
            c.note = QStringLiteral("Works late on Thursdays");
        config.contacts.append(c);
    }
    return config;
}
