/*
 * Reads one level set's JSON file and boils it down to its level count and starting hints and
 * swaps. Each failure to open, parse or find a set returns nullopt with the path in error; a
 * missing or odd number inside a found set just reads as 0.
 */
#include "game/progress/LevelSetFile.h"

#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>

namespace onet {
namespace {
using Json = nlohmann::json;

bool IsLevelSet(const Json& component) {
    // The contains test must come first: indexing a const JSON object by a missing key is
    // undefined.
    return component.is_object() && component.contains("type") &&
           component["type"] == "GameMode_Classic";
}

// A whole number of the set's; 0 when it is missing or no int.
int Count(const Json& component, const char* key) {
    const auto it = component.find(key);
    if (it == component.end() || !it->is_number_integer()) return 0;
    // Tested before the signed read, where 18446744073709551615 would wrap to -1 and pass the
    // range check below.
    const long long n = it->is_number_unsigned() && it->get<unsigned long long>() > INT_MAX
                            ? 0
                            : it->get<long long>();
    return n >= INT_MIN && n <= INT_MAX ? static_cast<int>(n) : 0;
}
}  // namespace

std::optional<LevelSetFile> ReadLevelSetFile(const std::string& assets, const ModeSet& set,
                                             std::string& error) {
    LevelSetFile out;
    out.path = assets + "/levels/" + set.file + ".json";
    std::ifstream in(out.path);
    if (!in) {
        error = "cannot read " + out.path;
        return std::nullopt;
    }
    // With exceptions off, broken JSON comes back as a discarded value.
    const Json file = Json::parse(in, nullptr, false);
    if (file.is_discarded() || !file.is_object() || !file.contains("components") ||
        !file["components"].is_array()) {
        error = out.path + " is not a level set file (no list of components)";
        return std::nullopt;
    }
    for (const auto& c : file["components"]) {
        if (!IsLevelSet(c)) continue;
        const auto levels = c.find("Levels");
        // A set without a level list still succeeds, with 0 levels.
        out.levels = levels != c.end() && levels->is_array() ? static_cast<int>(levels->size()) : 0;
        out.hint = Count(c, "Hint");
        out.swap = Count(c, "Swap");
        // The first matching component wins.
        return out;
    }
    error = out.path + " holds no level set (no GameMode_Classic component)";
    return std::nullopt;
}

}  // namespace onet
