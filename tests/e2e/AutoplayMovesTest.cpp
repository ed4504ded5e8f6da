// What the bot reads off a board: the pairs that link now, and which would strand a lock.
#include <gtest/gtest.h>

#include "app/AutoplayMoves.h"
#include "tests/fixtures/TestGame.h"

namespace onet::testing {
namespace {

// Each test starts from a fresh game with this layout. A '*' takes no cell of its own but marks
// the tile after it: "*dd.D.." fills six columns, with the explosive d in column 0 and the lock D
// in column 3.
struct AutoplayMoves : ::testing::Test {
    TestGame s;
    // A failed ASSERT here ends the setup, and gtest then skips the test body, so no test reads a
    // board that never started.
    void SetUp() override {
        ASSERT_TRUE(s.StartPractice());
        s.Play();
        // Capitals are locked; '*' marks an explosion; '.' is an empty cell.
        s.Layout({"aa.A..", "......", "BB....", "......", "cccC.c", "......", "*dd.D..", "......",
                  "e....f", "......"});
    }
    PairMove Pair(int r1, int c1, int r2, int c2) { return {s.TileAt(r1, c1), s.TileAt(r2, c2)}; }
};

TEST_F(AutoplayMoves, FindsEveryLinkedPairOfOnePictureWithoutTouchingTheBoard) {
    int hints = s.Game().HintLeft;
    std::vector<PairMove> pairs = LinkablePairs(s.Board());
    for (const PairMove& p : pairs) EXPECT_EQ(p.first->ID, p.second->ID);
    // Accepts the pair in either order, so the test doesn't depend on which tile the search
    // reaches first.
    auto has = [&](PairMove want) {
        for (const PairMove& p : pairs)
            if ((p.first == want.first && p.second == want.second) ||
                (p.first == want.second && p.second == want.first))
                return true;
        return false;
    };
    EXPECT_TRUE(has(Pair(0, 0, 0, 1)));
    // A plain tile and a lock of the same picture link across the empty cell in column 2.
    EXPECT_TRUE(has(Pair(0, 1, 0, 3)));
    EXPECT_TRUE(has(Pair(2, 0, 2, 1)));
    EXPECT_TRUE(has(Pair(4, 3, 4, 5)));
    // The row between e and f is empty, so only their different pictures can keep them apart.
    EXPECT_FALSE(has(Pair(8, 0, 8, 5))) << "two pictures never pair";
    EXPECT_EQ(s.Game().HintLeft, hints);
    EXPECT_EQ(s.Board().hint1.Get(), nullptr) << "no hint shown";
    EXPECT_EQ(s.Board().startItem.Get(), nullptr) << "nothing picked";
}

TEST_F(AutoplayMoves, KnowsWhichPairWouldLeaveALockThatCanNeverBeMatched) {
    struct Case {
        int r1, c1, r2, c2;
        bool strands;
        const char* why;
    } cases[] = {
        {0, 0, 0, 1, true, "the two plain tiles go and the lock is left alone"},
        {0, 1, 0, 3, false, "the lock opens and its plain partner stays"},
        {2, 0, 2, 1, false, "two locks open each other"},
        {4, 0, 4, 1, false, "two plain tiles are left for the lock"},
        {6, 0, 6, 1, false, "the explosion takes the lock with it"},
    };
    // The loop plays no pair, so every case is judged on the full layout. Taking c at columns 0
    // and 1, for example, still leaves plain ones at 2 and 5 for the lock at 3.
    for (const Case& c : cases)
        EXPECT_EQ(StrandsALock(s.Board(), Pair(c.r1, c.c1, c.r2, c.c2)), c.strands) << c.why;
}

}  // namespace
}  // namespace onet::testing
