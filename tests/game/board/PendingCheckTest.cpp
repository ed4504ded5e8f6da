// The move check that follows every link, one second later: it must not end a game that is
// already over, nor one whose time-out offer is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/ui/MenuManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet::testing {
namespace {

// Two pictures that no link can join: the board is stuck.
void StuckBoard(TestGame& s) {
    std::vector<std::string> rows(10, "......");
    rows[4] = "..ab..";
    rows[5] = "..ba..";
    s.Layout(rows);
    ASSERT_FALSE(s.Board().AnyMoveLeft());
}

TEST(PendingCheck, ACheckDueBehindTheTimeOutOfferWaitsForIt) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice());
    s.Play();
    StuckBoard(s);
    GameManager& gm = s.Game();
    gm.SwapLeft = 0;
    s.Board().CheckAvailableItems();
    gm.time = gm.Timer + 0.6f;  // the limit passed: the offer of more time comes up
    s.Step(1.5);
    ASSERT_TRUE(s.Shown("Canvas/Panels/AddTime"));
    EXPECT_NE(gm.State, GameState::GameOver) << "the offer is still open";
    EXPECT_FALSE(s.Shown("Canvas/Panels/OutOfSwap"));
    std::vector<std::string> played = s.Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "gameover"), 0);
}

TEST(PendingCheck, ACheckDueAfterALossChangesNothing) {
    TestGame s;
    ASSERT_TRUE(s.StartPractice(nlohmann::json{{"Mode", "NoMistake"}}));
    s.Play();
    StuckBoard(s);
    GameManager& gm = s.Game();
    gm.SwapLeft = 0;
    s.Board().CheckAvailableItems();
    s.Tap(4, 2);
    s.Tap(4, 3);  // a wrong pair: the level is lost
    s.Played();
    s.Step(2);
    EXPECT_NE(gm.State, GameState::GameOver) << "no second ending over the first";
    std::vector<std::string> played = s.Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "gameover"), 0);
    EXPECT_TRUE(s.Store().All().empty()) << "the mode is not reset by a check";
}

}  // namespace
}  // namespace onet::testing
