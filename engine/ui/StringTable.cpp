/*
 * Turns a JSON document into a table that is either complete or not returned at all. Read fetches
 * the file's contents and passes them to Parse, which takes the language list first because the
 * codes under every key are checked against it. The first fault ends the work with a message in
 * `error`; on success `error` is left as it was. Later lookups only search the finished maps.
 */
#include "engine/ui/StringTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/data/RegularFile.h"

namespace engine {

std::optional<StringTable> StringTable::Read(const std::string& path, std::string& error) {
    std::string contents;
    if (std::string why = ReadRegularFile(path, contents); !why.empty()) {
        error = path + ": " + why;
        return std::nullopt;
    }
    return Parse(contents, path, error);
}

std::optional<StringTable> StringTable::Parse(const std::string& json, const std::string& where,
                                              std::string& error) {
    // The false turns exceptions off: malformed JSON comes back as a discarded value and is
    // reported through `error` like the other faults.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = where + ": not a JSON object";
        return std::nullopt;
    }
    StringTable table;
    const auto languages = doc.find("languages");
    if (languages == doc.end() || !languages->is_array() || languages->empty()) {
        error = where + ": \"languages\" must list the language codes";
        return std::nullopt;
    }
    for (const auto& code : *languages) {
        // The type test has to come first, since get<std::string>() throws on anything but a
        // string. HasLanguage sees the codes taken so far, so ["en", "de", "en"] fails at its
        // third entry.
        if (!code.is_string() || code.get<std::string>().empty() ||
            table.HasLanguage(code.get<std::string>())) {
            error = where + ": \"languages\" holds a code that is empty, repeated or not a text";
            return std::nullopt;
        }
        table.languages_.push_back(code.get<std::string>());
    }
    const auto texts = doc.find("texts");
    if (texts == doc.end() || !texts->is_object()) {
        error = where + ": \"texts\" must map keys to their texts";
        return std::nullopt;
    }
    for (const auto& [key, byLanguage] : texts->items()) {
        if (!byLanguage.is_object()) {
            error = where + ": \"" + key + "\" must map language codes to texts";
            return std::nullopt;
        }
        auto& entry = table.texts_[key];
        for (const auto& [code, text] : byLanguage.items()) {
            if (!table.HasLanguage(code)) {
                error = where + ": \"" + key + "\" has the unknown language \"" + code + "\"";
                return std::nullopt;
            }
            if (!text.is_string() || text.get<std::string>().empty()) {
                error = where + ": \"" + key + "\" in \"" + code + "\" must be a non-empty text";
                return std::nullopt;
            }
            entry[code] = text.get<std::string>();
        }
        // Unknown codes were refused above, so passing this loop leaves exactly one text per
        // language. With "en" and "de" listed, {"en": "PLAY"} fails here for "de", and an empty
        // object fails for "en".
        for (const std::string& code : table.languages_)
            if (!entry.count(code)) {
                error = where + ": \"" + key + "\" has no text in \"" + code + "\"";
                return std::nullopt;
            }
    }
    return table;
}

bool StringTable::HasLanguage(const std::string& code) const {
    return std::find(languages_.begin(), languages_.end(), code) != languages_.end();
}

// The result points at the string inside the table, so it must not be kept longer than the table's
// texts live.
const std::string* StringTable::Find(const std::string& key, const std::string& language) const {
    const auto entry = texts_.find(key);
    if (entry == texts_.end()) return nullptr;
    const auto text = entry->second.find(language);
    return text == entry->second.end() ? nullptr : &text->second;
}

std::vector<std::string> StringTable::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, texts] : texts_) keys.push_back(key);
    return keys;
}

}  // namespace engine
