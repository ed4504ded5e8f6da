// The banner never lies over anything the player may need: none during play, and with a panel
// open it sits below every button, on every window shape.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/ads/PlexaController.h"
#include "game/ui/MenuManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::Json;

bool Overlap(const Json& a, const Json& b) {
    const double ax = a["x"], ay = a["y"], aw = a["w"], ah = a["h"];
    const double bx = b["x"], by = b["y"], bw = b["w"], bh = b["h"];
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

// Every button of the game (not the advert's own) that the banner covers.
std::vector<std::string> Covered(const Json& state) {
    std::vector<std::string> covered;
    const Json& banner = state["ads"]["bannerRect"];
    for (auto& [path, rect] : state["buttons"].items())
        if (path.rfind("Adverts/", 0) != 0 && Overlap(rect, banner)) covered.push_back(path);
    return covered;
}

class BannerOnWindowShapes : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BannerOnWindowShapes, NoneDuringPlayAndClearOfEveryButtonOverAPanel) {
    const auto [w, h] = GetParam();
    testing::TestGame play(w, h);
    ASSERT_TRUE(play.StartSession());
    play.LoadMode("ClassicEasy");
    play.Step(3);
    MenuManager::Instance->PlayGame();
    play.Step(1);
    // A rewarded video asked for with nothing loaded starts the networks over, which asks for
    // the banner 3.5 s later: during play it must not come.
    ASSERT_NE(PlexaController::instance, nullptr);
    PlexaController::instance->InitPlexa();
    play.Step(4);
    Json state = play.Do({{"cmd", "state"}});
    EXPECT_NE(state["ads"]["banner"], "shown");
    EXPECT_TRUE(state["ads"]["bannerRect"].is_null());

    MenuManager::Instance->Pause();
    play.Step(0.5);
    state = play.Do({{"cmd", "state"}});
    ASSERT_EQ(state["ads"]["banner"], "shown");
    ASSERT_TRUE(state["ads"]["bannerRect"].is_object());
    EXPECT_EQ(Covered(state), std::vector<std::string>{}) << "pause panel";
    EXPECT_NEAR(double(state["ads"]["bannerRect"]["y"]) + double(state["ads"]["bannerRect"]["h"]),
                h, 1.0)
        << "the strip lies along the bottom of the window";
    play.Do({{"cmd", "press"}, {"object", "Canvas/Panels/Pause/Card/SettingsButton"}});
    EXPECT_EQ(Covered(play.Do({{"cmd", "state"}})), std::vector<std::string>{}) << "settings";
    play.Do({{"cmd", "press"}, {"object", "Canvas/Panels/Pause/Settings/Card/BackButton"}});

    MenuManager::Instance->Pause();
    play.Game().Success();
    play.Step(2);
    state = play.Do({{"cmd", "state"}});
    ASSERT_EQ(state["ads"]["banner"], "shown");
    EXPECT_EQ(Covered(state), std::vector<std::string>{}) << "success panel";
}

INSTANTIATE_TEST_SUITE_P(Shapes, BannerOnWindowShapes,
                         ::testing::Values(std::pair{320, 568}, std::pair{390, 844},
                                           std::pair{1080, 1920}, std::pair{1536, 2048},
                                           std::pair{1920, 1080}));

}  // namespace
}  // namespace onet
