#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// JSON text apart from its layout: the whitespace between tokens (indentation, line ends, a
// trailing newline) says nothing of the values, so two texts that differ only there decode alike.
class JsonLayout {
public:
    // A fingerprint of the text without its layout, in one pass and without allocating: equal
    // for texts whose tokens are the same, and for others only by a 64-bit chance.
    struct Fingerprint {
        quint64 hash = 0;
        qsizetype tokenBytes = 0;

        friend bool operator==(const Fingerprint &, const Fingerprint &) = default;
    };
    static Fingerprint fingerprint(QByteArrayView json);
};
