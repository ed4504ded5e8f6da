// Each level's record: raised only, stars and best each on its own; a bad stored value reads as
// 0 with a line naming its key and is written over; the levels the map opens.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/progress/LevelRecords.h"

namespace onet {
namespace {

// Checks the star and score records of single levels, and what the map makes of them, against a
// new in-memory store for each case. RecordLevel writes a level's two keys, and ReadModeProgress
// reads a whole mode back. Both take the mode name, which is the prefix of the stored keys.
const std::string kMode = "Classic Hard";

TEST(LevelRecords, OnlyEverRiseEachOnItsOwn) {
    struct Case {
        const char* what;
        int storedStars, storedBest;  // -1: nothing stored
        int stars, score;
        int wantStars, wantBest;
    } cases[] = {
        {"a first win", -1, -1, 2, 140, 2, 140},
        {"more stars, a lower score", 1, 900, 3, 200, 3, 900},
        {"fewer stars, a higher score", 3, 100, 1, 300, 3, 300},
        {"nothing better", 2, 500, 2, 500, 2, 500},
        {"stars past the most there are", -1, -1, 7, 10, 3, 10},
        {"over a star count out of range", 9, -5, 1, 20, 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto prefs = engine::Store::OpenInMemory();
        // Only -1 means absent, so the 9 and -5 of the last case really are stored. Both count as
        // 0, which is why 1 star and a score of 20 replace them.
        if (c.storedStars != -1) prefs->SetInt(LevelStarsKey(kMode, 4), c.storedStars);
        if (c.storedBest != -1) prefs->SetInt(LevelBestKey(kMode, 4), c.storedBest);
        RecordLevel(*prefs, kMode, 4, c.stars, c.score);
        // The key is spelled out here instead of built with LevelStarsKey, so a change in the
        // stored spelling fails the test. No case wants -1, so a missing key fails too.
        EXPECT_EQ(prefs->GetInt("Classic HardLevel4Stars", -1), c.wantStars);
        EXPECT_EQ(prefs->GetInt("Classic HardLevel4Best", -1), c.wantBest);
        EXPECT_EQ(prefs->All().size(), 2u) << "no other key";
    }
}

TEST(LevelRecords, AValueOutOfRangeReadsAsZeroWithALineNamingItsKey) {
    auto prefs = engine::Store::OpenInMemory();
    prefs->SetInt(LevelStarsKey(kMode, 1), 4);
    prefs->SetInt(LevelBestKey(kMode, 1), 300);
    prefs->SetInt(LevelStarsKey(kMode, 2), -1);
    prefs->SetInt(LevelStarsKey(kMode, 3), 3);
    prefs->SetInt(LevelBestKey(kMode, 3), -20);
    // The capture has to exist before the read, because the read itself logs the lines.
    engine::LogCapture log;
    const ModeProgress progress = ReadModeProgress(*prefs, kMode, 5);
    // The whole list is compared, so keys that are absent, such as level 2's best, must log
    // nothing.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "the stored Classic HardLevel1Stars 4 is out of range: read as 0",
                  "the stored Classic HardLevel2Stars -1 is out of range: read as 0",
                  "the stored Classic HardLevel3Best -20 is out of range: read as 0"}));
    EXPECT_EQ(progress.levels[0].stars, 0);
    EXPECT_EQ(progress.levels[0].best, 300);
    EXPECT_EQ(progress.levels[2].stars, 3);
    EXPECT_EQ(progress.levels[2].best, 0);
    // The rejected 4 and -1 add nothing to the total; only level 3's 3 stars count.
    EXPECT_EQ(progress.stars, 3);
    EXPECT_FALSE(progress.levels[3].won);
}

// Up to the run's level, and one past the furthest level won.
TEST(LevelRecords, TheMapOpensTheRunsLevelAndOnePastTheFurthestWon) {
    struct Case {
        const char* what;
        int reach;        // 0: not stored
        int furthestWon;  // 0: none
        int wantPlayable, wantReach;
    } cases[] = {
        {"a new mode", 0, 0, 1, 1},
        {"in the middle of the run", 5, 4, 5, 5},
        {"back at level 1 after the last", 1, 10, 10, 1},
        {"back at level 1 after a stuck board", 1, 6, 7, 1},
        {"a run level past the set", 99, 0, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto prefs = engine::Store::OpenInMemory();
        if (c.reach) prefs->SetInt(kMode + "Reach", c.reach);
        // Each level up to the furthest is won with 1 star, so the star total below equals
        // furthestWon.
        for (int level = 1; level <= c.furthestWon; ++level)
            RecordLevel(*prefs, kMode, level, 1, 10);
        const ModeProgress progress = ReadModeProgress(*prefs, kMode, 10);
        // The larger of the run's level and the furthest won plus one, held to the 10 levels:
        // reach 1 with 6 won gives 7, while 10 won gives 10 and not 11.
        EXPECT_EQ(progress.playable, c.wantPlayable);
        EXPECT_EQ(progress.reach, c.wantReach);
        EXPECT_EQ(progress.stars, c.furthestWon);
    }
}

}  // namespace
}  // namespace onet
