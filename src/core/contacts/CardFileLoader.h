#pragma once

#include "core/contacts/CardFile.h"

#include <QObject>
#include <functional>

// Reads a contacts file on a worker thread, so that a large or slow file never holds up the
// window that asked for it.
class CardFileLoader {
public:
    using Read = std::function<CardFile()>;
    using Done = std::function<void(const CardFile &)>;

    // Runs `read` on a worker thread; `done` runs once on the thread of `context` with its
    // result, unless `context` is destroyed first, in which case it never runs.
    static void load(QObject *context, Read read, Done done);
};
