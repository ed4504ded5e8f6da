/*
 * Keeps each level's stars and best score in the store and works out from them how much of a
 * mode's map is open. RecordLevel raises a level's two values, ReadLevel reads them back, and
 * ReadModeProgress gathers a mode's levels and joins them with the run's stored reach. Stored
 * values are range-checked both when read and before being raised.
 */
#include "game/progress/LevelRecords.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "game/progress/GlobalValue.h"

namespace onet {
namespace {
constexpr int kMaxStars = 3;

// Mode "Classic", level 3 and "Stars" give "ClassicLevel3Stars".
std::string LevelKey(const std::string& mode, int level, const char* what) {
    return mode + "Level" + std::to_string(level) + what;
}

// A value written by hand or by another build may be anything: out of range reads as none.
int ReadChecked(const engine::Store& prefs, const std::string& key, int highest) {
    const int value = prefs.GetInt(key, 0);
    if (value >= 0 && value <= highest) return value;
    engine::Log("the stored " + key + " " + std::to_string(value) + " is out of range: read as 0");
    return 0;
}

// Raised only; a stored value that is out of range is no record to keep, so it is replaced.
void Raise(engine::Store& prefs, const std::string& key, int value, int highest) {
    const int stored = prefs.GetInt(key, 0);
    // A stored 7 stars gives way to a win with 2, while a stored 3 stays. A missing key is written
    // even for 0, because ReadLevel takes the key's presence as the win.
    if (stored < 0 || stored > highest)
        prefs.SetInt(key, value);
    else if (!prefs.HasKey(key) || value > stored)
        prefs.RaiseInt(key, value);
}
}  // namespace

std::string LevelStarsKey(const std::string& mode, int level) {
    return LevelKey(mode, level, "Stars");
}
std::string LevelBestKey(const std::string& mode, int level) {
    return LevelKey(mode, level, "Best");
}

LevelRecord ReadLevel(const engine::Store& prefs, const std::string& mode, int level) {
    LevelRecord record;
    const std::string starsKey = LevelStarsKey(mode, level), bestKey = LevelBestKey(mode, level);
    // Either key marks the win, whatever its value, so a win with 0 stars still counts.
    record.won = prefs.HasKey(starsKey) || prefs.HasKey(bestKey);
    if (!record.won) return record;
    record.stars = ReadChecked(prefs, starsKey, kMaxStars);
    record.best = ReadChecked(prefs, bestKey, INT_MAX);
    return record;
}

void RecordLevel(engine::Store& prefs, const std::string& mode, int level, int stars, int score) {
    engine::SavePoint save(prefs);
    Raise(prefs, LevelStarsKey(mode, level), std::clamp(stars, 0, kMaxStars), kMaxStars);
    Raise(prefs, LevelBestKey(mode, level), std::max(0, score), INT_MAX);
}

ModeProgress ReadModeProgress(engine::Store& prefs, const std::string& mode, int total) {
    ModeProgress progress;
    progress.total = std::max(1, total);
    progress.reach = std::clamp(GlobalValue::Reach(prefs, mode), 1, progress.total);
    int furthestWon = 0;
    for (int level = 1; level <= progress.total; ++level) {
        LevelRecord record = ReadLevel(prefs, mode, level);
        if (record.won) furthestWon = level;
        progress.stars += record.stars;
        progress.levels.push_back(record);
    }
    // Winning level 5 opens level 6 even when the run has only reached 2; in a set of 5 levels the
    // result stays 5.
    progress.playable = std::clamp(std::max(progress.reach, furthestWon + 1), 1, progress.total);
    return progress;
}

}  // namespace onet
