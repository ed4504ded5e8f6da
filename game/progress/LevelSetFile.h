#pragma once
// What a level set's file under the assets folder says about the set as a whole, read
// without starting a game: for the bot, the balance tools, --list-sets and the level map.
#include <optional>
#include <string>

#include "game/progress/ModeSets.h"

namespace onet {

struct LevelSetFile {
    std::string path;  // ASSETS/levels/<file>.json
    int levels = 0;    // entries of its level list
    int hint = 0;      // hints and swaps handed out at its first level
    int swap = 0;
};

// The set's file facts, or nullopt with error naming the file and what is wrong with it.
std::optional<LevelSetFile> ReadLevelSetFile(const std::string& assets, const ModeSet& set,
                                             std::string& error);

}  // namespace onet
