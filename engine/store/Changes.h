#pragma once
// Private to engine/store: the changes of this run that the file does not hold yet,
// and how they meet what the file holds when they are written. Only the keys this
// run changed are ever written; a key another copy of the game raised is not lowered.
#include <map>
#include <optional>
#include <string>

namespace engine {

enum class Rule {
    Set,     // this value, whatever the file holds
    Raise,   // this value, unless the file holds a higher one
    With,    // this value when its leader's raise went through; else the file's
    Remove,  // the key goes
};

struct KeyChange {
    Rule rule = Rule::Set;
    int value = 0;
    std::string leader;  // for Rule::With
};

struct Changes {
    bool clearAll = false;  // every key removed, before the key changes
    std::map<std::string, KeyChange> keys;

    bool Empty() const { return !clearAll && keys.empty(); }
    // A later change of key, after those already here.
    void Add(const std::string& key, KeyChange change);
    void ClearAll();
};

// What the file holds once changes are written over file. known is what this run
// last read from the file (none when it never could): a raised key that another copy
// lowered or removed since then was reset there, and the reset stands.
std::map<std::string, int> Merged(const Changes& changes, const std::map<std::string, int>& file,
                                  const std::optional<std::map<std::string, int>>& known);

// The keys of changes, quoted, for a log line.
std::string Describe(const Changes& changes);

}  // namespace engine
