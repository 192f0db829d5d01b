/*
 * Builds a configuration marked as set up, with contacts numbered from 1; a count below 1 gives no
 * contacts.
 */
#include "PagerFixture.h"

AppConfig PagerFixture::people(int count) {
    AppConfig config;
    config.setupComplete = true;
    for (int i = 1; i <= count; ++i)
        config.contacts.append(
            Contact(QStringLiteral("Person %1").arg(i), QStringLiteral("p%1@example.org").arg(i)));
    return config;
}
