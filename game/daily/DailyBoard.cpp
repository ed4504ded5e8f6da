/*
 * Turns a date into a mode, a deal seed and a level roll, all drawn from one generator seeded by
 * that date. The level itself is settled later, once the caller knows how many the set has.
 */
#include "game/daily/DailyBoard.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/progress/ModeSets.h"

namespace onet {

int DailyBoard::Level(int levelCount) const {
    if (levelCount <= 1) return 1;
    const int first = weekday * levelCount / 7;
    // With 30 levels, weekday 2 gives first 8 and end 12, so levels 9 to 12. With 3 levels,
    // weekday 0 would give an empty band; the max keeps one level in it and the modulo off zero.
    const int end = std::max(first + 1, (weekday + 1) * levelCount / 7);
    return first + static_cast<int>(levelRoll % static_cast<std::uint64_t>(end - first)) + 1;
}

DailyBoard DailyBoardOf(const DailyDate& date) {
    // The date's number is the seed of everything; the constant keeps day 1 from seed 1.
    engine::PortableRandom roll(0x6F6E65744461794Bull ^
                                static_cast<std::uint64_t>(DateNumber(date)));
    const auto& sets = ModeSets();
    DailyBoard board;
    // The order of the draws is part of the result: swapping or adding one changes the board of
    // every date.
    board.mode = sets[static_cast<size_t>(roll.Range(0, static_cast<int>(sets.size())))].mode;
    board.seed = roll.Next();
    board.levelRoll = roll.Next();
    board.weekday = Weekday(date);
    return board;
}

}  // namespace onet
