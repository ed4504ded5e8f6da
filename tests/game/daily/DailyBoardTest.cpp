// The day's board is worked out from the date alone: which set, which level, which deal.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/daily/DailyBoard.h"
#include "game/progress/ModeSets.h"

namespace onet {
namespace {

// The portable generator's first numbers are fixed for good: the page and the desktop
// deal the day's board from them.
TEST(DailyBoard, ThePortableGeneratorGivesTheSameNumbersEverywhere) {
    engine::PortableRandom r(0);
    EXPECT_EQ(r.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(r.Next(), 0x6E789E6AA1B965F4ull);
    engine::PortableRandom range(42);
    for (int k = 0; k < 1000; ++k) {
        const int n = range.Range(-3, 4);
        ASSERT_TRUE(n >= -3 && n < 4) << n;
    }
    EXPECT_EQ(range.Range(5, 5), 5);
}

TEST(DailyBoard, TheLevelRisesThroughTheWeekAndTheSetsTakeTurns) {
    std::set<GameMode> modes;
    // 2026-12-21 is a Monday.
    const long monday = DayCount({2026, 12, 21});
    for (long day = monday; day < monday + 7 * 20; ++day) {
        const DailyDate date = DateOfDay(day);
        const DailyBoard board = DailyBoardOf(date);
        ASSERT_EQ(board.weekday, (day - monday) % 7) << DateText(date);
        for (int levels : {10, 20}) {
            const int level = board.Level(levels);
            EXPECT_GE(level, board.weekday * levels / 7 + 1) << DateText(date);
            EXPECT_LE(level,
                      std::max(board.weekday * levels / 7 + 1, (board.weekday + 1) * levels / 7))
                << DateText(date);
        }
        modes.insert(board.mode);
    }
    EXPECT_EQ(modes.size(), ModeSets().size()) << "every classic and arcade set comes up";
    EXPECT_EQ(DailyBoardOf({2026, 12, 21}).Level(20), DailyBoardOf({2026, 12, 21}).Level(20));
}

TEST(DailyBoard, ASharedSequenceLeavesTheGamesOwnWhereItStood) {
    engine::SeedRandom(3);
    const int first = engine::RandomRange(0, 1000000);
    engine::SeedRandom(3);
    int shared = 0;
    {
        engine::SharedSequence scope(7);
        shared = engine::RandomRange(0, 1000000);
    }
    EXPECT_EQ(engine::RandomRange(0, 1000000), first);
    EXPECT_EQ(shared, engine::PortableRandom(7).Range(0, 1000000));
}

}  // namespace
}  // namespace onet
