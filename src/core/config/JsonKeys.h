#pragma once

#include <QByteArrayView>

// The keys of JSON objects, as a reader that keeps records sees them.
class JsonKeys {
public:
    // Whether an object anywhere in the JSON text names one key twice. A reader keeps one of
    // the two values (Qt's document parser the last): the other is in the file only, and a
    // write of what was read would lose it.
    static bool repeatsAKey(QByteArrayView text);
};
