// The controller: who is told of play, pause and resume, in which order when a broadcast
// nests, and the clock and best score of its per-frame work.
#include <gtest/gtest.h>

#include "tests/fixtures/BoardScene.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::ListenerLog;
using testing::TestGame;
using Heard = std::vector<std::string>;

// "Before" is enumerated ahead of the panel manager, "After" behind it; "Off" is switched
// off like the boards of the other levels.
const char* const kScene = R"({"objects": [
  {"name": "Before", "components": [{"type": "ListenerLog"}]},
  {"name": "Managers", "components": [
    {"type": "GameManager"},
    {"type": "MenuManager", "GUI_Pause": "Canvas/Pause"}
  ]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "Pause"}]},
  {"name": "After", "components": [{"type": "ListenerLog"}]},
  {"name": "Off", "active": false, "components": [{"type": "ListenerLog"}]}
]})";

struct Controller : ::testing::Test {
    TestGame w;
    GameManager* gm = nullptr;
    void SetUp() override {
        ASSERT_EQ(w.LoadText(kScene), "");
        w.FirstFrame();
        gm = &w.Game();
    }
    ListenerLog& LogOf(const std::string& name) {
        for (auto& r : w.World().Roots())
            if (r->Name() == name) return *r->GetComponent<ListenerLog>();
        ADD_FAILURE() << "no object " << name;
        static ListenerLog none;
        return none;
    }
    bool PausePanel() { return w.Shown("Canvas/Pause"); }
};

TEST_F(Controller, StartGameTellsEveryActiveListenerAndStartsTheClock) {
    EXPECT_EQ(gm->State, GameState::Menu);
    EXPECT_FALSE(gm->isPlaying);
    gm->StartGame();
    EXPECT_EQ(gm->State, GameState::Playing);
    EXPECT_TRUE(gm->isPlaying);
    EXPECT_EQ(LogOf("Before").heard, Heard{"IPlay"});
    EXPECT_EQ(LogOf("After").heard, Heard{"IPlay"});
    EXPECT_TRUE(LogOf("Off").heard.empty()) << "switched-off objects are not gathered";
    EXPECT_EQ(gm->Listeners().size(), 3u) << "Before, the panel manager, After";
}

// Pressing pause twice: IPause, then IPause again, inside which the panel manager resumes
// and IUnPause runs to its end before the outer broadcast reaches the later listeners.
TEST_F(Controller, PauseTwiceNestsTheResumeInsideTheSecondBroadcast) {
    gm->StartGame();
    gm->Pause();
    EXPECT_EQ(gm->State, GameState::Pause);
    EXPECT_FALSE(gm->isPlaying);
    EXPECT_TRUE(PausePanel());
    w.Step(1);
    EXPECT_FLOAT_EQ(gm->time, 0) << "the clock stops while paused";

    gm->Pause();
    EXPECT_EQ(gm->State, GameState::Playing);
    EXPECT_TRUE(gm->isPlaying);
    EXPECT_FALSE(PausePanel());
    EXPECT_EQ(LogOf("Before").heard, (Heard{"IPlay", "IPause", "IPause", "IUnPause"}));
    EXPECT_EQ(LogOf("After").heard, (Heard{"IPlay", "IPause", "IUnPause", "IPause"}));
    w.Step(1);
    EXPECT_NEAR(gm->time, 1, 1e-3);
}

// With the clock already stopped for another reason (an offer open, a lost game), the pause
// button resumes instead of pausing.
// Stopped for another panel (a video offer), the clock stays stopped: pause does nothing.
TEST_F(Controller, PauseWhileTheClockIsStoppedForAnotherPanelDoesNothing) {
    gm->StartGame();
    gm->isPlaying = false;
    gm->Pause();
    EXPECT_EQ(gm->State, GameState::Playing);
    EXPECT_FALSE(gm->isPlaying);
    EXPECT_FALSE(PausePanel());
}

TEST_F(Controller, PauseDoesNothingOnceTheGameIsOverOrWon) {
    for (GameState over : {GameState::GameOver, GameState::GameSuccess}) {
        gm->StartGame();
        gm->isPlaying = false;
        gm->State = over;
        gm->Pause();
        EXPECT_EQ(gm->State, over);
        EXPECT_FALSE(gm->isPlaying);
        EXPECT_FALSE(PausePanel());
    }
}

TEST_F(Controller, SecondStartGameGathersAgainAndTellsEveryoneAgain) {
    gm->StartGame();
    ListenerLog& late = w.AddListenerLog("Late");
    gm->Pause();
    EXPECT_TRUE(late.heard.empty()) << "created after the gathering: never told";
    gm->Pause();
    gm->StartGame();
    EXPECT_EQ(late.heard, Heard{"IPlay"});
    EXPECT_EQ(LogOf("Before").heard, (Heard{"IPlay", "IPause", "IPause", "IUnPause", "IPlay"}));
    EXPECT_EQ(gm->Listeners().size(), 4u);
}

TEST_F(Controller, ClockRunsOnlyWhileIsPlaying) {
    gm->StartGame();
    w.Step(0.5);
    gm->isPlaying = false;  // an offer panel is open; the state stays Playing
    w.Step(2);
    EXPECT_EQ(gm->State, GameState::Playing);
    EXPECT_NEAR(gm->time, 0.5, 1e-3);
    gm->isPlaying = true;
    w.Step(0.5);
    EXPECT_NEAR(gm->time, 1.0, 1e-3);
}

TEST_F(Controller, BestScoreFollowsTheScoreUpwardsOnly) {
    gm->BestScore = 40;
    gm->Score = 30;
    w.FirstFrame();
    EXPECT_EQ(gm->BestScore, 40);
    gm->Score = 55;
    w.FirstFrame();
    EXPECT_EQ(gm->BestScore, 55);
    gm->Score = 10;
    w.FirstFrame();
    EXPECT_EQ(gm->BestScore, 55);
}

TEST_F(Controller, ListenerDestroyedAfterTheGatheringIsSkippedSafely) {
    gm->StartGame();
    ListenerLog& after = LogOf("After");
    w.World().Destroy(after.GetObject());
    w.FirstFrame();
    gm->Pause();
    gm->Pause();
    EXPECT_EQ(gm->Listeners().size(), 3u) << "the entry stays";
    EXPECT_EQ(LogOf("Before").heard.size(), 4u);
}

TEST(ControllerAlone, StartGameWithNoListenerLeavesTheClockStopped) {
    TestGame w;
    ASSERT_EQ(
        w.LoadText(
            R"({"objects": [{"name": "Managers", "components": [{"type": "GameManager"}]}]})"),
        "");
    w.FirstFrame();
    w.Game().StartGame();
    EXPECT_EQ(w.Game().State, GameState::Playing);
    EXPECT_FALSE(w.Game().isPlaying);
}

}  // namespace
}  // namespace onet
