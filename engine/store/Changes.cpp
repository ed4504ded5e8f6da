#include "engine/store/Changes.h"

namespace engine {

// Two changes of one key by this run become one: this run's own later write wins over
// its earlier one, so a reset followed by a raise is still a reset plus that value.
void Changes::Add(const std::string& key, KeyChange change) {
    auto it = keys.find(key);
    bool overOwnWrite =
        it != keys.end() && (it->second.rule == Rule::Set || it->second.rule == Rule::Remove);
    if (change.rule == Rule::Raise && overOwnWrite) change.rule = Rule::Set;
    keys[key] = std::move(change);
}

void Changes::ClearAll() {
    clearAll = true;
    keys.clear();
}

std::map<std::string, int> Merged(const Changes& changes, const std::map<std::string, int>& file,
                                  const std::optional<std::map<std::string, int>>& known) {
    std::map<std::string, int> result = changes.clearAll ? std::map<std::string, int>{} : file;
    std::map<std::string, bool> oursKept;  // per raised key: did this run's value go in
    auto lowered = [&](const std::string& key) {
        if (changes.clearAll || !known) return false;
        auto was = known->find(key);
        if (was == known->end()) return false;
        auto now = result.find(key);
        return now == result.end() || now->second < was->second;
    };
    for (const auto& [key, change] : changes.keys) {
        switch (change.rule) {
            case Rule::Set:
                result[key] = change.value;
                break;
            case Rule::Remove:
                result.erase(key);
                break;
            case Rule::Raise: {
                auto now = result.find(key);
                bool ours = !lowered(key) && (now == result.end() || now->second <= change.value);
                if (ours) result[key] = change.value;
                oursKept[key] = ours;
                break;
            }
            case Rule::With:
                break;
        }
    }
    // Followers after every leader is decided.
    for (const auto& [key, change] : changes.keys) {
        if (change.rule != Rule::With) continue;
        auto leader = oursKept.find(change.leader);
        if (leader == oursKept.end() || leader->second) result[key] = change.value;
    }
    return result;
}

std::string Describe(const Changes& changes) {
    std::string text = changes.clearAll ? "the removal of every key" : "";
    for (const auto& [key, change] : changes.keys) {
        if (!text.empty()) text += ", ";
        text += (change.rule == Rule::Remove ? "the removal of \"" : "\"") + key + "\"";
    }
    return text;
}

}  // namespace engine
