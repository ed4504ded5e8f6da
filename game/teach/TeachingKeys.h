#pragma once
// Each lesson the game teaches once is remembered under its own store key (1 once
// shown). Forgetting them all lets a player who wants a reminder see every lesson
// again, each at the first moment it fits.
#include <array>
#include <string_view>

#include "engine/store/Store.h"

namespace onet {

inline constexpr std::array<std::string_view, 6> kTeachingKeys = {
    "TaughtFirstPair",      // the hand over a linkable pair, Classic Easy level 1
    "TaughtLinkRule",       // after the first link: two turns, around the outside
    "TaughtLocks",          // the first board with locked tiles
    "TaughtBombs",          // the first board with bombs
    "TaughtGravity",        // the first board whose tiles fall, naming the way
    "TaughtTimeChallenge",  // the clock that refills at every link
};

// Every lesson shows again at its next chance; one save point.
void ForgetTeaching(engine::Store& prefs);

// Whether the lesson under this key was shown already.
bool Taught(const engine::Store& prefs, std::string_view key);
// Remembers that the lesson under this key was shown.
void MarkTaught(engine::Store& prefs, std::string_view key);

}  // namespace onet
