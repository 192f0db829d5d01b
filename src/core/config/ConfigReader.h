#pragma once

#include "core/config/AppConfig.h"
#include "core/config/PreviousPeople.h"

#include <QByteArrayView>
#include <optional>
#include <string_view>
#include <unordered_map>

class JsonReader;

// Reads the settings file's JSON straight into the records, without a JSON document in between.
// Tolerant as the file's rules ask: every field is read on its own, and a missing, null or
// mistyped value takes its fallback; an array of strings with another element, an array of
// objects with a non-object element and an `Info` object with a non-string value count as
// mistyped as a whole. Only text that is not JSON, or whose root is not an object, fails.
//
// A key given twice in one object: the last one counts, at every level, as the program has
// always read it (and as most JSON tools do); the next save writes that one alone. So a
// person's address is the same whichever reader of the program reads the file.
//
// Texts that repeat from person to person (the keys and values of their details: "title",
// "Engineering") are held once for the whole file, not once per person.
//
// Given the records the program holds, a person's texts and details that equal those of the same
// person there are shared with them rather than made again: after an edit, only what changed
// is new, and freeing the old records frees little more than that.
class ConfigReader {
public:
    // The records as read, before normalisation.
    static std::optional<AppConfig> read(QByteArrayView json, const AppConfig *previous = nullptr);

private:
    ConfigReader() = default;
    std::optional<AppConfig> readRoot(QByteArrayView json);
    PagerAction readAction(JsonReader &r);
    std::optional<QList<PagerAction>> readActions(JsonReader &r);
    Contact readContact(JsonReader &r);
    ContactGroup readGroup(JsonReader &r);
    std::optional<InfoMap> readInfo(JsonReader &r, const Contact *before);
    std::optional<InfoMap> readInfoObject(JsonReader &r);
    std::optional<QStringList> readStrings(JsonReader &r);
    template <typename T, typename Read>
    std::optional<QList<T>> readObjects(JsonReader &r, Read read, qsizetype expected = 0);
    // The keys and values of people's details read so far.
    std::unordered_map<std::string_view, QString> m_details;
    // Details read so far, by their text in the file: people with the same details written
    // the same way share one map.
    std::unordered_map<std::string_view, std::optional<InfoMap>> m_infos;
    // The people of the records held, to share texts with.
    PreviousPeople m_before;
};
