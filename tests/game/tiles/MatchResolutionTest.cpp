// What a link does to its two tiles: locks break first, ordinary tiles leave and score
// 5 + 5 × combo each, the path is recorded for the line effects, and one second later the
// board checks that a move is left.
#include <gtest/gtest.h>

#include "tests/fixtures/BoardScene.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::BoardScene;
using testing::TestGame;
using Clips = std::vector<std::string>;

const std::vector<std::string> kFourByFour = {"aabc", "defg", "bcde", "fghh"};

struct Resolution : ::testing::Test {
    TestGame w;
    // `layout` as TestGame::Layout reads it: capitals are locked.
    void Open(int rows, int cols, const std::vector<std::string>& layout) {
        ASSERT_EQ(w.LoadText(BoardScene("\"rowItems\": " + std::to_string(rows) +
                                        ", \"columnItem\": " + std::to_string(cols) +
                                        ", \"maxTypeOfItems\": 8")),
                  "");
        w.Settle();
        w.Game().StartGame();
        w.Layout(layout);
        w.Played();
    }
    HandleGameplay& Board() { return w.Board(); }
    GameManager& Gm() { return w.Game(); }
};

TEST_F(Resolution, OnlyTheWaitingTileLockedLosesItsLockAndStays) {
    Open(4, 4, {"Aabc", "defg", "bcde", "fghh"});
    OnetItem* s = w.TileAt(0, 0);
    OnetItem* t = w.TileAt(0, 1);
    w.Tap(0, 0);
    w.Tap(0, 1);
    EXPECT_TRUE(s->IsEnabled());
    EXPECT_FALSE(s->IsLocked());
    EXPECT_FALSE(t->IsEnabled());
    EXPECT_EQ(Board().onetItems.size(), 15u);
    EXPECT_EQ(Gm().Score, 5);
    EXPECT_EQ(Gm().Combo, 1);
    EXPECT_EQ(Board().numberLine, 1);
    EXPECT_EQ(Board().Points, (std::vector<engine::Vec2>{t->Centre(), s->Centre()}));
    EXPECT_EQ(w.Played(), (Clips{"pick", "correct", "unlock"}));
    EXPECT_EQ(s->anim()->GetBool("ispicked"), false)
        << "the unlocked tile goes back to its plain look";
}

TEST_F(Resolution, TwoLockedTilesOnlyUnlockAndTheComboStillRises) {
    Open(4, 4, {"AAbc", "defg", "bcde", "fghh"});
    w.Tap(0, 0);
    w.Tap(0, 1);
    EXPECT_EQ(Board().onetItems.size(), 16u);
    EXPECT_EQ(Gm().Score, 0);
    EXPECT_EQ(Gm().Combo, 1);
    EXPECT_FALSE(w.TileAt(0, 0)->IsLocked());
    EXPECT_FALSE(w.TileAt(0, 1)->IsLocked());
    EXPECT_EQ(Board().numberLine, 1);
    EXPECT_EQ(Board().Points.size(), 2u);
    EXPECT_EQ(w.Played(), (Clips{"pick", "correct", "unlock", "unlock"}));
    // Matched once more, they leave at the raised combo.
    w.Tap(0, 0);
    w.Tap(0, 1);
    EXPECT_EQ(Board().onetItems.size(), 14u);
    EXPECT_EQ(Gm().Score, 20);
}

// Three links in a row: 10, 20, then 30 points, each pair at the combo from before its link.
TEST_F(Resolution, ScorePerLinkFollowsTheCombo) {
    Open(4, 4, kFourByFour);
    struct Link {
        int r1, c1, r2, c2, gained, lines;
    };
    const Link links[] = {{0, 0, 0, 1, 10, 1}, {3, 2, 3, 3, 20, 1}, {0, 2, 2, 0, 30, 3}};
    int combo = 0;
    for (const Link& l : links) {
        SCOPED_TRACE(combo);
        const int before = Gm().Score;
        w.Tap(l.r1, l.c1);
        w.Tap(l.r2, l.c2);
        EXPECT_EQ(Gm().Score - before, l.gained);
        EXPECT_EQ(Gm().Combo, ++combo);
        EXPECT_EQ(Board().numberLine, l.lines);
        EXPECT_EQ(Board().Points.size(), static_cast<size_t>(l.lines + 1));
    }
}

// A 4×6 board whose border tiles all differ; inside, (1,3)-(1,4) link and the two 0s are
// walled in, so after that link no move is left.
const std::vector<std::string> kStuckAfterOneLink = {"klmnop", "qafbbr", "sgahit", "uvwxyz"};

TEST_F(Resolution, AvailabilityCheckOneSecondAfterALinkEndsAStuckGame) {
    Open(4, 6, kStuckAfterOneLink);
    Gm().SwapLeft = 0;
    w.Tap(1, 3);
    w.Tap(1, 4);
    ASSERT_EQ(Board().onetItems.size(), 22u);
    w.Step(0.95);
    EXPECT_EQ(Gm().State, GameState::Playing);
    w.Step(0.1);
    EXPECT_EQ(Gm().State, GameState::GameOver);
    EXPECT_FALSE(Gm().isPlaying);
}

TEST_F(Resolution, StuckWithASwapLeftOffersTheSwap) {
    Open(4, 6, kStuckAfterOneLink);
    Gm().SwapLeft = 2;
    w.Tap(1, 3);
    w.Tap(1, 4);
    w.Step(1.05);
    EXPECT_EQ(Gm().State, GameState::Playing);
    EXPECT_TRUE(w.Shown("Canvas/CantLink"));
}

TEST_F(Resolution, AvailabilityCheckAfterAnUnlockToo) {
    Open(4, 6, {"klmnop", "qafBBr", "sgahit", "uvwxyz"});
    Gm().SwapLeft = 2;
    w.Tap(1, 3);
    w.Tap(1, 4);
    w.Step(1.05);
    EXPECT_FALSE(w.Shown("Canvas/CantLink")) << "the unlocked pair can still be linked";
    w.Tap(1, 3);
    w.Tap(1, 4);
    w.Step(1.05);
    EXPECT_TRUE(w.Shown("Canvas/CantLink"));
}

TEST_F(Resolution, BoardWithMovesLeftPlaysOn) {
    Open(4, 4, kFourByFour);
    Gm().SwapLeft = 0;
    w.Tap(0, 0);
    w.Tap(0, 1);
    w.Step(2);
    EXPECT_EQ(Gm().State, GameState::Playing);
    EXPECT_FALSE(w.Shown("Canvas/CantLink"));
}

// The hint on two other tiles ends when a resolved tile has vanished.
TEST_F(Resolution, VanishingTileEndsAHintOnOtherTiles) {
    Open(4, 4, kFourByFour);
    Board().CheckHint();
    ASSERT_TRUE(Board().hint1 && Board().hint2);
    OnetItem* h1 = Board().hint1.Get();
    OnetItem* h2 = Board().hint2.Get();
    // Link a pair that is not the hinted one.
    const bool hintIsTopPair = h1 == w.TileAt(0, 0) || h2 == w.TileAt(0, 0);
    if (hintIsTopPair) {
        w.Tap(3, 2);
        w.Tap(3, 3);
    } else {
        w.Tap(0, 0);
        w.Tap(0, 1);
    }
    EXPECT_TRUE(Board().hint1 && Board().hint2) << "still vanishing";
    w.Step(0.5);
    EXPECT_FALSE(Board().hint1);
    EXPECT_FALSE(Board().hint2);
    EXPECT_NE(h1->anim()->CurrentState(), "hint");
    EXPECT_NE(h2->anim()->CurrentState(), "hint");
}

}  // namespace
}  // namespace onet
