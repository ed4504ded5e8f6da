// The board's life: tiles appear two at a time from both ends and then the start panel is
// asked for; play copies the time limit; the automatic hint waits for a first resolved tile
// and counts only time in play; the last tile leaving is a success.
#include <gtest/gtest.h>

#include <set>

#include "tests/fixtures/BoardScene.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::BoardScene;
using testing::TestGame;

bool HasShownUp(OnetItem* t) {
    return t->anim()->CurrentState() != "hidden";
}

std::set<int> ShownTiles(HandleGameplay& board) {
    std::set<int> shown;
    for (OnetItem* t : board.onetItems)
        if (HasShownUp(t)) shown.insert(t->index);
    return shown;
}

// Each step shows tile i and tile T-1-i; the start panel comes with the last pair, not before.
TEST(BoardLifecycle, OpeningShowsPairsFromBothEndsThenAsksForTheStartPanel) {
    for (double dt : {1.0 / 60, 0.5}) {
        SCOPED_TRACE("frames of " + std::to_string(dt) + " s");
        TestGame w;
        ASSERT_EQ(
            w.LoadText(BoardScene("\"rowItems\": 3, \"columnItem\": 4, \"maxTypeOfItems\": 6")),
            "");
        HandleGameplay& board = w.Board();
        std::set<int> expected;
        int steps = 0;
        while (steps < 6 && w.World().Time() < 5) {
            w.World().Step(dt);
            std::set<int> shown = ShownTiles(board);
            if (shown == expected) {
                EXPECT_FALSE(w.Shown("Canvas/Start"));
                continue;
            }
            expected.insert(steps);
            expected.insert(11 - steps);
            ASSERT_EQ(shown, expected) << "step " << steps << " at " << w.World().Time() << " s";
            ++steps;
            EXPECT_EQ(w.Shown("Canvas/Start"), steps == 6) << "step " << steps;
        }
        EXPECT_EQ(steps, 6);
        // No step comes sooner than showUpDelay after the one before.
        EXPECT_GE(w.World().Time() + 1e-6, 6 * std::max(dt, 0.1));
    }
}

TEST(BoardLifecycle, TwoTileBoardShowsUpInOneStep) {
    TestGame w;
    ASSERT_EQ(w.LoadText(BoardScene("\"rowItems\": 1, \"columnItem\": 2, \"maxTypeOfItems\": 1")),
              "");
    HandleGameplay& board = w.Board();
    while (ShownTiles(board).empty() && w.World().Time() < 1) w.World().Step(1.0 / 60);
    EXPECT_EQ(ShownTiles(board), (std::set<int>{0, 1}));
    EXPECT_TRUE(w.Shown("Canvas/Start"));
}

TEST(BoardLifecycle, PlayCopiesTheTimeLimitAndStartsTheClock) {
    TestGame w;
    ASSERT_EQ(w.LoadText(BoardScene(
                  "\"rowItems\": 2, \"columnItem\": 2, \"maxTypeOfItems\": 2, \"timer\": 123")),
              "");
    w.Settle();
    GameManager& gm = w.Game();
    EXPECT_EQ(gm.State, GameState::Menu);
    EXPECT_FLOAT_EQ(gm.time, 0);
    gm.StartGame();
    EXPECT_FLOAT_EQ(gm.Timer, 123);
    EXPECT_FALSE(w.Shown("Canvas/Start")) << "the panel manager closes the start panel";
    w.Step(2);
    EXPECT_NEAR(gm.time, 2, 1e-3);
}

// A 4×4 board where (0,0)-(0,1) and (3,2)-(3,3) link straight away.
const std::vector<std::string> kFourByFour = {"aabc", "defg", "bcde", "fghh"};

struct HintBoard : ::testing::Test {
    TestGame w;
    void SetUp() override {
        ASSERT_EQ(
            w.LoadText(BoardScene("\"rowItems\": 4, \"columnItem\": 4, \"maxTypeOfItems\": 8")),
            "");
        w.Settle();
        w.Game().StartGame();
        w.Layout(kFourByFour);
    }
    bool HintShown() { return w.Board().hint1 && w.Board().hint2; }
};

TEST_F(HintBoard, NoAutomaticHintBeforeTheFirstResolvedTile) {
    w.Step(15);
    EXPECT_FALSE(HintShown());
}

// Ten seconds of play after a resolved tile, a pause in between not counted.
TEST_F(HintBoard, HintShowsTenSecondsOfPlayAfterAResolvedTile) {
    w.Tap(0, 0);
    w.Tap(0, 1);
    ASSERT_EQ(w.Board().onetItems.size(), 14u);
    w.Step(6);
    w.Game().Pause();
    ASSERT_EQ(w.Game().State, GameState::Pause);
    w.Step(8);
    EXPECT_FALSE(HintShown()) << "paused time does not count";
    w.Game().Pause();
    ASSERT_EQ(w.Game().State, GameState::Playing);
    w.Step(3.9);
    EXPECT_FALSE(HintShown()) << "9.9 s of play";
    w.Step(0.2);
    ASSERT_TRUE(HintShown());
    OnetItem* a = w.Board().hint1.Get();
    OnetItem* b = w.Board().hint2.Get();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->ID, b->ID);
    EXPECT_EQ(a->anim()->CurrentState(), "hint");
    EXPECT_EQ(b->anim()->CurrentState(), "hint");

    // Once shown, the timer waits for the next resolved tile: no new search runs.
    w.Log().TakeLines();
    w.Step(15);
    for (const std::string& line : w.Log().Lines()) EXPECT_NE(line.rfind("Tile", 0), 0u) << line;
}

TEST_F(HintBoard, EachResolvedTileRestartsTheCount) {
    w.Tap(0, 0);
    w.Tap(0, 1);
    w.Step(8);
    w.Tap(3, 2);
    w.Tap(3, 3);
    w.Step(8);
    EXPECT_FALSE(HintShown());
    w.Step(2.1);
    EXPECT_TRUE(HintShown());
}

TEST(BoardLifecycle, LastTileLeavingIsASuccessBeforeTheComboRises) {
    TestGame w;
    ASSERT_EQ(w.LoadText(BoardScene("\"rowItems\": 2, \"columnItem\": 2, \"maxTypeOfItems\": 2")),
              "");
    w.Settle();
    testing::ListenerLog& log = w.AddListenerLog();
    w.Game().StartGame();
    w.Layout({"aa", ".."});
    w.Tap(0, 0);
    w.Tap(0, 1);
    EXPECT_EQ(w.Game().State, GameState::GameSuccess);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"IPlay", "ISuccess"}));
    EXPECT_EQ(log.comboAtSuccess, 0);
    EXPECT_EQ(log.tilesAtSuccess, 0u);
    EXPECT_EQ(w.Game().Combo, 1);
    EXPECT_EQ(w.Game().Score, 10);
    // Still vanishing: both tile objects exist until their clip ends.
    EXPECT_EQ(w.AllTiles().size(), 2u);
    w.Step(0.5);
    EXPECT_TRUE(w.AllTiles().empty());
}

TEST(BoardLifecycle, TimeChallengeGivesTheFullTimeBackAfterEachResolvedTile) {
    TestGame w;
    ASSERT_EQ(
        w.LoadText(BoardScene("\"Mode\": \"TimeChallenge\", \"rowItems\": 4, \"columnItem\": 4, "
                              "\"maxTypeOfItems\": 8, \"ArcadeExplosionItems\": 0")),
        "");
    w.Settle();
    w.Game().StartGame();
    w.Layout(kFourByFour);
    w.Step(5);
    EXPECT_NEAR(w.Game().time, 5, 1e-3);
    w.Tap(3, 2);
    w.Tap(3, 3);
    EXPECT_FLOAT_EQ(w.Game().time, 0);
}

}  // namespace
}  // namespace onet
