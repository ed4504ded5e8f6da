/*
 * Holds the fixed table of level sets and the lookups over it. The lookups scan the rows in order
 * and hand out references or pointers into the table, so callers own nothing.
 */
#include "game/progress/ModeSets.h"

#include <cctype>

namespace onet {
namespace {

// Drops spaces and lowers case: "TIME CHALLENGE" becomes "timechallenge". The unsigned casts
// matter because the cctype calls are undefined for negative chars.
std::string Squeezed(const std::string& name) {
    std::string out;
    for (char c : name)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Built on the first call and const afterwards, so pointers to its rows stay valid.
const std::vector<ModeSet>& ModeSets() {
    static const std::vector<ModeSet> sets = {
        {GameMode::ClassicEasy, "ClassicEasy", "Classic Easy", "EASY", "Canvas/UI/ClassicButton",
         "Canvas/Classic/Card/Modes/ClassicEasyButton"},
        {GameMode::ClassicMedium, "ClassicMedium", "Classic Medium", "MEDIUM",
         "Canvas/UI/ClassicButton", "Canvas/Classic/Card/Modes/ClassicMediumButton"},
        {GameMode::ClassicHard, "ClassicHard", "Classic Hard", "HARD", "Canvas/UI/ClassicButton",
         "Canvas/Classic/Card/Modes/ClassicHardButton"},
        {GameMode::NoMistake, "ArcadeNoMistake", "Arcade NoMistake", "NO MISTAKE",
         "Canvas/UI/ArcadeButton", "Canvas/Arcade/Card/Modes/NoMistakeButton"},
        {GameMode::Explosion, "ArcadeExplosion", "Arcade Explosion", "EXPLOSION",
         "Canvas/UI/ArcadeButton", "Canvas/Arcade/Card/Modes/ExplosionButton"},
        // The display knows the time challenge by this mode name.
        {GameMode::TimeChallenge, "ArcadeTimeChallenge", "Arcade TimeChallenge", "TIME CHALLENGE",
         "Canvas/UI/ArcadeButton", "Canvas/Arcade/Card/Modes/TimeChallengeButton"},
    };
    return sets;
}

const ModeSet& ModeSetFor(GameMode mode) {
    for (const ModeSet& set : ModeSets())
        if (set.mode == mode) return set;
    // Needs a table with at least one row; the first row is the fallback, so moving classic easy
    // changes it.
    return ModeSets().front();
}

// Both sides are squeezed, so "easy" finds the label "EASY".
const ModeSet* FindModeSet(const std::string& name) {
    const std::string wanted = Squeezed(name);
    for (const ModeSet& set : ModeSets())
        if (Squeezed(set.storeName) == wanted || Squeezed(set.file) == wanted ||
            Squeezed(set.label) == wanted)
            return &set;
    return nullptr;
}

// Compares as stored: "classic hard" finds nothing here, though FindModeSet accepts it.
const ModeSet* ModeSetNamed(const std::string& storeName) {
    for (const ModeSet& set : ModeSets())
        if (set.storeName == storeName) return &set;
    return nullptr;
}

}  // namespace onet
