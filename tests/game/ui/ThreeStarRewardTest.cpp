// The three-star reward on the real play screen: what the success panel announces is what the
// counts gained, and the display, the store and the next level all carry it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/CanvasGroup.h"
#include "game/ui/MenuManager.h"
#include "game/ui/UI_StarsManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

// Each case loads Classic Easy in a fresh game with known stored counts, sets the scene's reward,
// wins with a full bar, then compares the counts, the HUD labels and the panel's notices before
// moving on. A reward of 0 has to leave its notice hidden.
TEST(ThreeStarReward, TheSuccessPanelAnnouncesWhatTheCountsGained) {
    struct Case {
        int swaps, hints;
        bool swapShown, hintShown;
        const char *swapText, *hintText;
    };
    const Case cases[] = {
        {1, 1, true, true, "+1 SWAP", "+1 HINT"},
        {0, 2, false, true, nullptr, "+2 HINTS"},
    };
    const std::string notices = "Canvas/Panels/Success/Card/Rewards/";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.swaps) + " swaps, " + std::to_string(c.hints) + " hints");
        testing::TestGame play;
        ASSERT_TRUE(play.StartSession());
        // These values have to be stored before LoadMode. With a reach of 2 the test expects level
        // 3 after the win, and 9 hints and 15 swaps are the bases the expected sums start from.
        play.Do({{"cmd", "set_pref"}, {"key", "Classic EasyReach"}, {"value", 2}});
        play.Do({{"cmd", "set_pref"}, {"key", "Classic EasyHINT"}, {"value", 9}});
        play.Do({{"cmd", "set_pref"}, {"key", "Classic EasySWAP"}, {"value", 15}});
        play.LoadMode("ClassicEasy");
        play.Step(3);
        auto* stars = play.World().FindObjectOfType<UI_StarsManager>();
        stars->swapRewardIf3Stars = c.swaps;
        stars->hintsRewardIf3Stars = c.hints;
        MenuManager::Instance->PlayGame();
        GameManager& gm = play.Game();
        // A whole bar's worth of points, then the board cleared.
        gm.Score += static_cast<int>(play.Board().onetItems.size()) * 30;
        // The stars follow the drawn bar, which moves towards the score frame by frame, so it gets
        // this second to fill before the win is declared.
        play.Step(1);
        gm.Success();
        play.Step(2);
        ASSERT_TRUE(MenuManager::Instance->GUI_Success->ActiveSelf());
        EXPECT_EQ(gm.SwapLeft, 15 + c.swaps);
        EXPECT_EQ(gm.HintLeft, 9 + c.hints);
        auto state = play.Do({{"cmd", "state"}});
        EXPECT_EQ(state["labels"]["Canvas/HUD/BottomBar/SwapButton/Count"],
                  std::to_string(15 + c.swaps));
        EXPECT_EQ(state["labels"]["Canvas/HUD/BottomBar/HintButton/Count"],
                  std::to_string(9 + c.hints));
        EXPECT_EQ(play.Get<engine::CanvasGroup>(notices + "SwapReward")->alpha > 0, c.swapShown);
        EXPECT_EQ(play.Get<engine::CanvasGroup>(notices + "HintsReward")->alpha > 0, c.hintShown);
        // A null text marks a notice that stays hidden, so its label is not compared.
        if (c.swapText) {
            EXPECT_EQ(state["labels"][notices + "SwapReward/Label"], c.swapText);
        }
        if (c.hintText) {
            EXPECT_EQ(state["labels"][notices + "HintsReward/Label"], c.hintText);
        }

        MenuManager::Instance->Next();
        play.Step(5.5);
        EXPECT_EQ(play.Game().CurrentLevel, 3);
        // The same sums again: moving on must neither drop the reward nor pay it twice.
        EXPECT_EQ(play.Game().SwapLeft, 15 + c.swaps);
        EXPECT_EQ(play.Game().HintLeft, 9 + c.hints);
    }
}

}  // namespace
}  // namespace onet
