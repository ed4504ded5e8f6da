/*
 * Keeps one string table and its chosen language for the whole process and answers key lookups
 * from them. A table has to be handed in before a language can be chosen. A change stores the new
 * code first, then refreshes the labels, which come back here through Translate, and calls the
 * listener last, so both already see the new language.
 */
#include "engine/ui/Language.h"

#include <optional>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
struct Chosen {
    std::optional<StringTable> table;
    std::string language;
};
Chosen& State() {
    static Chosen chosen;
    return chosen;
}
std::function<void()>& LanguageListener() {
    static std::function<void()> listener;
    return listener;
}
}  // namespace

void UseStringTable(StringTable table) {
    // Read before the move below, which takes the list out of `table`. The list must not be empty;
    // StringTable::Parse refuses a file without languages.
    State().language = table.Languages().front();
    State().table = std::move(table);
}

const StringTable* ActiveStringTable() {
    return State().table ? &*State().table : nullptr;
}

bool SetLanguage(const std::string& code, World* relabel) {
    if (!State().table || !State().table->HasLanguage(code)) return false;
    State().language = code;
    if (relabel)
        for (Text* text : relabel->FindObjectsOfType<Text>(true)) text->ApplyKey();
    if (LanguageListener()) LanguageListener()();
    return true;
}

void OnLanguageChange(std::function<void()> listener) {
    LanguageListener() = std::move(listener);
}

const std::string& CurrentLanguage() {
    return State().language;
}

std::string Translate(const std::string& key) {
    const StringTable* table = ActiveStringTable();
    // The pointer leads into the table's own string, so the text is copied out on return.
    const std::string* text = table ? table->Find(key, State().language) : nullptr;
    return text ? *text : key;
}

std::string Translate(const std::string& key, const TextSlots& slots) {
    std::string text = Translate(key);
    for (const auto& [name, value] : slots) {
        const std::string slot = "{" + name + "}";
        if (auto at = text.find(slot); at != std::string::npos)
            text.replace(at, slot.size(), value);
    }
    return text;
}

}  // namespace engine
