/*
 * Walks a JSON text depth first with JsonReader, looking for an object that names a key twice.
 * Text whose top value is not an object answers false at once, and so does text that fails to read
 * before a repeat turns up.
 */
#include "core/config/JsonKeys.h"

#include "core/config/JsonReader.h"

#include <string>
#include <unordered_set>

namespace {

// Reads the next value whole; true as soon as one of its objects repeats a key.
bool repeats(JsonReader &reader) {
    switch (reader.peek()) {
    case JsonReader::Kind::Object: {
        if (!reader.enterObject())
            return false;
        std::unordered_set<std::string> keys;
        while (reader.nextMember()) {
            // The key goes into the set before the recursion, which moves the reader on to other
            // keys. Each object has its own set, so {"a":{"a":1}} is no repeat.
            if (!keys.emplace(reader.key()).second || repeats(reader))
                return true;
        }
        return false;
    }
    case JsonReader::Kind::Array:
        if (!reader.enterArray())
            return false;
        while (reader.nextElement()) {
            if (repeats(reader))
                return true;
        }
        return false;
    default:
        reader.skip();
        return false;
    }
}

} // namespace

bool JsonKeys::repeatsAKey(QByteArrayView text) {
    JsonReader reader(text);
    return reader.atObject() && repeats(reader);
}
