/*
 * Checks that the start and success panels fill themselves from the game's state, and do so once.
 * A small scene written as JSON holds the game manager, the star rating and both panels, which
 * begin inactive. A test first sets the mode, level, message or bar, then activates a panel and
 * reads its labels, star colours or reward opacity. That order matters, because a panel takes its
 * values on its first showing; for the same reason the tests that loop over cases build a new
 * scene for each one.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/GUI_STARTGAME.h"
#include "game/ui/GUI_Success.h"
#include "game/ui/UI_StarsManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

// The paths in the component fields must match the object names below them. The stars start red,
// neither lit nor dark, so a star the panel never painted fails both colour checks; the rewards
// start at 0.25 so a rise to full opacity can be seen.
const char* const kPanels = R"({"objects": [
  {"name": "Managers", "components": [{"type": "GameManager"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Stars", "components": [{"type": "UI_StarsManager"}]},
    {"name": "Start", "active": false,
     "components": [{"type": "GUI_STARTGAME", "mode": "Canvas/Start/Mode", "level": "Canvas/Start/Level",
                     "message": "Canvas/Start/Message"}],
     "children": [{"name": "Mode", "components": [{"type": "Text"}]},
                  {"name": "Level", "components": [{"type": "Text"}]},
                  {"name": "Message", "components": [{"type": "Text"}]}]},
    {"name": "Success", "active": false,
     "components": [{"type": "GUI_Success", "Star1": "Canvas/Success/Star1", "Star2": "Canvas/Success/Star2",
                     "Star3": "Canvas/Success/Star3", "colorEnable": "#FFD54AFF", "colorDisable": "#39425EFF",
                     "swapReward": "Canvas/Success/SwapReward", "hintsReward": "Canvas/Success/HintsReward"}],
     "children": [{"name": "Star1", "components": [{"type": "Image", "color": "#FF0000FF"}]},
                  {"name": "Star2", "components": [{"type": "Image", "color": "#FF0000FF"}]},
                  {"name": "Star3", "components": [{"type": "Image", "color": "#FF0000FF"}]},
                  {"name": "SwapReward", "components": [{"type": "CanvasGroup", "alpha": 0.25}]},
                  {"name": "HintsReward", "components": [{"type": "CanvasGroup", "alpha": 0.25}]}]}]}]})";

// The scene's colorEnable and colorDisable as fractions: 0xD5 is 213, and 213 / 255 is about
// 0.835. A change in one place needs the same change in the other.
const engine::Color kLit{1, 0xD5 / 255.0f, 0x4A / 255.0f, 1};
const engine::Color kDark{0x39 / 255.0f, 0x42 / 255.0f, 0x5E / 255.0f, 1};

bool Same(engine::Color a, engine::Color b) {
    // One step of an 8-bit channel is 1 / 255, about 0.0039, so this tolerance absorbs rounding
    // but still tells neighbouring colours apart.
    auto near = [](float x, float y) { return std::abs(x - y) < 1e-3f; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

class Panels : public ::testing::Test {
protected:
    Panels() {
        // EXPECT and not ASSERT, because the fatal form returns from the function and does not
        // compile in a constructor.
        EXPECT_EQ(scene_.LoadText(kPanels), "");
        scene_.Frames(1);
    }
    std::string Label(const std::string& name) {
        return scene_.Get<engine::Text>("Canvas/Start/" + name)->text;
    }
    bool StarLit(int n) {
        return Same(scene_.Get<engine::Image>("Canvas/Success/Star" + std::to_string(n))->color,
                    kLit);
    }
    // Not the opposite of StarLit(): an untouched star is red and answers false to both.
    bool StarDark(int n) {
        return Same(scene_.Get<engine::Image>("Canvas/Success/Star" + std::to_string(n))->color,
                    kDark);
    }
    float Alpha(const std::string& name) {
        return scene_.Get<engine::CanvasGroup>("Canvas/Success/" + name)->alpha;
    }
    // The star rating's count, reached as the bar would reach it.
    void Rate(float bar) {
        auto* stars = scene_.Get<UI_StarsManager>("Canvas/Stars");
        stars->percent = bar;
        stars->CheckStar();
    }
    void Show(const std::string& panel, bool shown = true) {
        scene_.FindAny("Canvas/" + panel)->SetActive(shown);
    }

    testing::TestGame scene_;
};

TEST_F(Panels, TheStartPanelNamesTheModeTheLevelAndTheMessage) {
    scene_.Game().GameMode = "Classic Hard";
    scene_.Game().CurrentLevel = 12;
    scene_.Game().Message = "Full boards: link pairs with at most two turns.";
    Show("Start");
    EXPECT_EQ(Label("Mode"), "HARD") << "the name the home screen gives it";
    EXPECT_EQ(Label("Level"), "Level: 12");
    // The space after "pairs" becomes a line break, which leaves two lines of 23 characters each.
    EXPECT_EQ(Label("Message"), "Full boards: link pairs\nwith at most two turns.");
}

TEST_F(Panels, TheStartPanelNamesEachModeAsTheHomeScreenDoes) {
    // Practice has no separate display name here and comes through unchanged, while the other
    // three lose their group word and turn to capitals.
    const std::pair<const char*, const char*> cases[] = {{"Arcade NoMistake", "NO MISTAKE"},
                                                         {"Arcade TimeChallenge", "TIME CHALLENGE"},
                                                         {"Classic Easy", "EASY"},
                                                         {"Practice", "Practice"}};
    for (auto& [levelSet, shown] : cases) {
        testing::TestGame scene;
        ASSERT_EQ(scene.LoadText(kPanels), "");
        scene.Frames(1);
        scene.Game().GameMode = levelSet;
        scene.FindAny("Canvas/Start")->SetActive(true);
        EXPECT_EQ(scene.Get<engine::Text>("Canvas/Start/Mode")->text, shown);
    }
}

TEST_F(Panels, TheStartPanelFillsItselfOnlyTheFirstTimeItIsShown) {
    scene_.Game().GameMode = "Arcade NoMistake";
    scene_.Game().CurrentLevel = 3;
    Show("Start");
    Show("Start", false);
    // Changed while the panel is hidden; the second showing must still read 3.
    scene_.Game().CurrentLevel = 4;
    Show("Start");
    EXPECT_EQ(Label("Level"), "Level: 3");
}

TEST_F(Panels, TheSuccessPanelLightsTheStarsEarned) {
    struct Case {
        float bar;
        bool lit[3];
        float rewardAlpha;
    };
    // 0.65 is enough for the second star and 0.98 for the third, with 0.979 just short of it.
    // Below three stars the rewards keep the scene's 0.25, and at three they go to 1.
    const Case cases[] = {
        {0.0f, {true, false, false}, 0.25f},  // a level won without a star still shows the first
                                              // one
        {0.3f, {true, false, false}, 0.25f},
        {0.65f, {true, true, false}, 0.25f},
        {0.979f, {true, true, false}, 0.25f},
        {0.98f, {true, true, true}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        testing::TestGame scene;
        ASSERT_EQ(scene.LoadText(kPanels), "");
        scene.Frames(1);
        auto* stars = scene.Get<UI_StarsManager>("Canvas/Stars");
        stars->percent = c.bar;
        stars->CheckStar();
        scene.FindAny("Canvas/Success")->SetActive(true);
        for (int n = 1; n <= 3; ++n) {
            engine::Color got =
                scene.Get<engine::Image>("Canvas/Success/Star" + std::to_string(n))->color;
            EXPECT_TRUE(Same(got, c.lit[n - 1] ? kLit : kDark)) << "Star" << n;
        }
        EXPECT_FLOAT_EQ(scene.Get<engine::CanvasGroup>("Canvas/Success/SwapReward")->alpha,
                        c.rewardAlpha);
        EXPECT_FLOAT_EQ(scene.Get<engine::CanvasGroup>("Canvas/Success/HintsReward")->alpha,
                        c.rewardAlpha);
    }
}

TEST_F(Panels, TheSuccessPanelFillsItselfOnlyTheFirstTimeItIsShown) {
    Rate(0.7f);
    Show("Success");
    Show("Success", false);
    // 0.99 would light all three stars and raise the rewards, yet the panel keeps the two stars of
    // 0.7.
    Rate(0.99f);
    Show("Success");
    EXPECT_TRUE(StarLit(1));
    EXPECT_TRUE(StarLit(2));
    EXPECT_TRUE(StarDark(3));
    EXPECT_FLOAT_EQ(Alpha("SwapReward"), 0.25f);
}

}  // namespace
}  // namespace onet
