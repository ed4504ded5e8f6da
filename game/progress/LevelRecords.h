#pragma once
// Each level's record in a mode: the most stars (0 to 3) and the best score it was ever won
// with, under "<mode>Level<N>Stars" and "<mode>Level<N>Best" ("Classic EasyLevel7Stars"). A
// record only ever goes up; a level never won has none. The level map and the mode cards of the
// home screen read them.
#include <string>
#include <vector>

#include "engine/store/Store.h"

namespace onet {

struct LevelRecord {
    bool won = false;  // the level has a record
    int stars = 0;     // 0 to 3
    int best = 0;      // points scored on the level itself
};

std::string LevelStarsKey(const std::string& mode, int level);
std::string LevelBestKey(const std::string& mode, int level);

// A stored star count outside 0..3 or a negative best reads as 0, with a log line naming the key.
LevelRecord ReadLevel(const engine::Store& prefs, const std::string& mode, int level);
// Raises the level's stars and best to these when they are higher; never lowers either.
void RecordLevel(engine::Store& prefs, const std::string& mode, int level, int stars, int score);

// What the home screen shows of a mode with `total` levels.
struct ModeProgress {
    int total = 0;
    int reach = 1;     // the level the mode's run plays next ("Reach"), within 1..total
    int playable = 1;  // levels 1 to this one can be played from the map
    int stars = 0;     // stars of all its levels, of total × 3
    std::vector<LevelRecord> levels;  // entry 0 is level 1
};

// Up to the run's level, and one past the furthest level won: a mode that went back to level 1
// (completed, or stuck without swaps) keeps the levels its records earned open.
ModeProgress ReadModeProgress(engine::Store& prefs, const std::string& mode, int total);

}  // namespace onet
