#pragma once
// The language the player reads: the string table in use and its chosen language. Labels
// with a key take their text from here when they are created and whenever the language
// changes.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/StringTable.h"

namespace engine {

class World;

// The table every label reads from, in its first language until one is chosen.
void UseStringTable(StringTable table);
// The table in use; null before one is given.
const StringTable* ActiveStringTable();
// Chooses the language and gives every keyed label of `relabel` (when given) its text in it;
// labels made later take it when they are created. False, changing nothing, for a code the
// table lacks.
bool SetLanguage(const std::string& code, World* relabel = nullptr);
// Called after each change of language (one listener: the page, whose lang follows it).
void OnLanguageChange(std::function<void()> listener);
// The chosen language's code; "" without a table.
const std::string& CurrentLanguage();
// The key's text in the chosen language; the key itself when the table lacks it (or there
// is none), so a missing text shows where it is missing.
std::string Translate(const std::string& key);
// The key's text with each {name} in it replaced by its value, as {{"n", "12"}} fills "{n}".
using TextSlots = std::vector<std::pair<std::string, std::string>>;
std::string Translate(const std::string& key, const TextSlots& slots);

}  // namespace engine
