#pragma once

#include <QString>

// Removes spaces and tabs from both ends; line breaks stay.
QString trimHorizontal(const QString &text);

// A usable work address: once trimmed it contains "@", does not begin or end with it and
// contains no space.
bool isUsableEmail(const QString &email);
