#pragma once
// The day's board: one of the level sets' levels, and the seed of its deal, worked out from
// the date alone with the game's portable generator, so every player on every platform
// gets the same board and clock that day. Any set may come up, classic or arcade; the level
// is drawn from the set's weekday band: early levels on Monday, its last ones on Sunday.
#include <cstdint>

#include "game/common/GameTypes.h"
#include "game/daily/DailyDate.h"

namespace onet {

struct DailyBoard {
    GameMode mode = GameMode::ClassicEasy;  // the level set's mode
    std::uint64_t seed = 0;                 // the deal's seed
    int weekday = 0;                        // 0 Monday … 6 Sunday
    std::uint64_t levelRoll = 0;            // picks the level inside the weekday's band

    // The level (1 to levelCount) of a set of levelCount levels.
    int Level(int levelCount) const;
};

DailyBoard DailyBoardOf(const DailyDate& date);

}  // namespace onet
