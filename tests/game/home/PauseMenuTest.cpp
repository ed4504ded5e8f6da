// The pause panel's placement of its swap and hint group, its two faces with
// the banner, and the reset of stored progress.
#include <gtest/gtest.h>

#include <cmath>

#include "game/ads/PlexaController.h"
#include "game/control/GameManager.h"
#include "game/home/PauseMenu.h"
#include "game/home/Reset.h"
#include "game/progress/GlobalValue.h"
#include "game/sound/SoundManager.h"
#include "game/ui/MenuManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

class PauseMenuTest : public testing::GameTest {
protected:
    // The pause panel, hidden until shown, with its faces and its group at (0, 0).
    PauseMenu* AddPausePanel() {
        auto o = Make("Pause");
        o->SetActive(false);
        auto* menu = o->AddComponent<PauseMenu>();
        menu->pausePanel = o->AddChild(Make("Card"));
        menu->shopPanel = o->AddChild(Make("Shop"));
        menu->swapsHintsObj = o->AddChild(Make("SwapsHints"));
        panel_ = Add(std::move(o));
        return menu;
    }
    void AddAdController() {
        auto o = Make("PlexaController");
        o->AddComponent<PlexaController>();
        Add(std::move(o));
        Step(1.1);  // started, banner loaded
    }
    engine::Object* panel_ = nullptr;
};

TEST_F(PauseMenuTest, TheGroupsHeightFollowsTheAspectRatioTable) {
    struct Case {
        int width, height;
        const char* label;  // "" when no row holds
        float y;
    };
    const Case cases[] = {
        {1080, 1920, "9:16", 670},
        {1080, 2160, "9:18", 670},
        {1080, 2340, "9:19", 670},
        {1080, 2520, "9:21", 670},
        {1000, 2250, "9:20", 670},
        {1000, 2000, "9:18", 670},
        {1080, 1980, "9:17", 670},
        {1000, 1650, "3:5", 620},
        {800, 1280, "10:16", 590},
        {640, 960, "2:3", 555},
        {768, 1024, "3:4", 490},
        {1536, 2048, "3:4", 490},
        {1000, 2101, "9:19", 670},  // as a float the ratio is just above 2.101
        {1000, 2201, "9:19", 670},  // and here just below 2.201
        // Wider windows show a 3:4 play area.
        {1000, 1301, "3:4", 490},
        {1080, 1080, "3:4", 490},
        {1920, 1080, "3:4", 490},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        NewWorld();
        World().SetWindowSize(c.width, c.height);
        PauseMenu* menu = AddPausePanel();
        engine::LogCapture log;
        panel_->SetActive(true);
        std::vector<std::string> expected;
        if (*c.label) expected.push_back(c.label);
        EXPECT_EQ(log.Lines(), expected);
        engine::Vec2 at = menu->swapsHintsObj->Rect().anchoredPosition;
        EXPECT_EQ(at, (*c.label ? engine::Vec2{-300, c.y} : engine::Vec2{0, 0}));
    }
}

TEST_F(PauseMenuTest, TheShopFaceHidesTheBannerAndTheBackButtonShowsIt) {
    AddAdController();
    PlexaController::instance->ShowBanner();
    PauseMenu* menu = AddPausePanel();
    panel_->SetActive(true);
    ASSERT_EQ(Ads().Banner(), engine::BannerState::Shown);
    menu->ShopButton();
    EXPECT_FALSE(menu->pausePanel->ActiveSelf());
    EXPECT_TRUE(menu->shopPanel->ActiveSelf());
    EXPECT_EQ(Ads().Banner(), engine::BannerState::Hidden);
    menu->BackButton();
    EXPECT_TRUE(menu->pausePanel->ActiveSelf());
    EXPECT_FALSE(menu->shopPanel->ActiveSelf());
    EXPECT_EQ(Ads().Banner(), engine::BannerState::Shown);
}

TEST_F(PauseMenuTest, ThePanelAlwaysOpensOnItsPauseFace) {
    AddAdController();
    PauseMenu* menu = AddPausePanel();
    panel_->SetActive(true);
    menu->ShopButton();
    AdRequests();
    panel_->SetActive(false);
    EXPECT_TRUE(AdRequests().empty()) << "leaving by hiding the panel asks for no banner";
    panel_->SetActive(true);
    EXPECT_TRUE(menu->pausePanel->ActiveSelf());
    EXPECT_FALSE(menu->shopPanel->ActiveSelf());
}

TEST_F(PauseMenuTest, WithoutAnAdControllerTheFacesStillSwitch) {
    PauseMenu* menu = AddPausePanel();
    panel_->SetActive(true);
    menu->ShopButton();
    EXPECT_TRUE(menu->shopPanel->ActiveSelf());
    menu->BackButton();
    EXPECT_TRUE(menu->pausePanel->ActiveSelf());
}

TEST_F(PauseMenuTest, ResetClearsTheStoreAndGivesUpTheGameInProgress) {
    auto managers = Make("Managers");
    auto* sound = managers->AddComponent<SoundManager>();
    sound->soundClick = {"soundClick"};
    auto* gm = managers->AddComponent<GameManager>();
    auto* reset = managers->AddComponent<Reset>();
    Add(std::move(managers));
    Frame();
    gm->GameMode = "Classic Easy";
    gm->SwapLeft = 4, gm->HintLeft = 2, gm->Score = 120;
    gm->State = GameState::Playing, gm->isPlaying = true;
    GlobalValue::isMusic = false;
    GlobalValue::Mode(GameMode::Explosion);
    Store().SetInt("Classic EasyReach", 3);
    Store().SetInt("Arcade ExplosionSWAP", 5);
    Audio().TakePlayed();

    reset->ResetAll();
    // Only the switch the player turned off is written back, so it stays off after a restart.
    ASSERT_EQ(Store().All().size(), 1u);
    EXPECT_EQ(Store().GetInt("isMusic", 1), 0);
    EXPECT_EQ(Played(), std::vector<std::string>{"soundClick"});
    EXPECT_EQ(gm->SwapLeft, 4);
    EXPECT_EQ(gm->HintLeft, 2);
    EXPECT_EQ(gm->Score, 120);
    EXPECT_FALSE(GlobalValue::isMusic);
    EXPECT_EQ(GlobalValue::gameMode, GameMode::Explosion);
    EXPECT_FALSE(gm->isPlaying) << "the game in progress is given up for the home screen";
}

// Reset from the pause panel at level 5, then the level won and NEXT pressed: nothing of the
// old progress comes back.
TEST(ResetDuringPlay, TheLevelInProgressWritesNothingBack) {
    testing::TestGame play;
    ASSERT_TRUE(play.StartSession());
    play.Store().SetInt("Classic EasyReach", 5);
    play.Store().SetInt("Classic EasyCurrentScore", 410);
    play.LoadMode("ClassicEasy");
    play.Step(3);
    MenuManager::Instance->PlayGame();
    ASSERT_EQ(play.Game().CurrentLevel, 5);
    MenuManager::Instance->Pause();
    auto* reset = play.World().FindObjectOfType<Reset>();
    ASSERT_NE(reset, nullptr);
    reset->AskReset();
    reset->ResetAll();
    MenuManager::Instance->Pause();
    play.Game().Success();
    play.Step(2);
    MenuManager::Instance->Next();
    play.Step(6);
    for (const char* key :
         {"Classic EasyReach", "Classic EasyCurrentScore", "Classic EasyHINT", "Classic EasySWAP"})
        EXPECT_EQ(play.Store().GetInt(key, -1), -1) << key;
    EXPECT_EQ(play.World().ActiveSceneName(), "Home");
}

// One tap only asks; the confirm clears and says so for a while; cancel clears nothing.
TEST_F(PauseMenuTest, ResetAsksFirstAndThenShowsItIsDone) {
    auto managers = Make("Managers");
    managers->AddComponent<SoundManager>()->soundClick = {"soundClick"};
    Add(std::move(managers));
    auto button = Make("ResetButton");
    button->SetActive(false);
    auto* reset = button->AddComponent<Reset>();
    reset->confirm = Add(Make("Confirm"));
    reset->done = Add(Make("Done"));
    engine::Object* shown = Add(std::move(button));
    shown->SetActive(true);
    Frame();
    EXPECT_FALSE(reset->confirm->ActiveSelf());
    EXPECT_FALSE(reset->done->ActiveSelf());
    Store().SetInt("Classic EasyReach", 3);

    reset->AskReset();
    EXPECT_TRUE(reset->confirm->ActiveSelf());
    EXPECT_EQ(Store().GetInt("Classic EasyReach", 1), 3) << "asking clears nothing";
    reset->CancelReset();
    EXPECT_FALSE(reset->confirm->ActiveSelf());
    EXPECT_EQ(Store().GetInt("Classic EasyReach", 1), 3);

    reset->AskReset();
    reset->ResetAll();
    EXPECT_TRUE(Store().All().empty());
    EXPECT_FALSE(reset->confirm->ActiveSelf());
    EXPECT_TRUE(reset->done->ActiveSelf());
    Step(reset->doneSeconds - 0.1);
    EXPECT_TRUE(reset->done->ActiveSelf());
    Step(0.2);
    EXPECT_FALSE(reset->done->ActiveSelf());

    // Shown again with the question left open: it starts closed.
    reset->AskReset();
    shown->SetActive(false);
    shown->SetActive(true);
    EXPECT_FALSE(reset->confirm->ActiveSelf());
}

}  // namespace
}  // namespace onet

namespace onet {
namespace {

bool Overlap(const engine::WorldRect& a, const engine::WorldRect& b) {
    return std::abs(a.center.x - b.center.x) * 2 < a.size.x + b.size.x &&
           std::abs(a.center.y - b.center.y) * 2 < a.size.y + b.size.y;
}

bool Inside(const engine::WorldRect& inner, const engine::WorldRect& outer) {
    return std::abs(inner.center.x - outer.center.x) * 2 <= outer.size.x - inner.size.x &&
           std::abs(inner.center.y - outer.center.y) * 2 <= outer.size.y - inner.size.y;
}

// The group of swaps and hints stands clear of the score card and clock above it and of
// everything on the pause face: above the face on phones, inside it, beside RESUME, on the
// wider screens that leave no room between the top panel and the face.
TEST(PauseGroupOnPhones, ClearOfTheTopPanelAndThePauseFace) {
    for (auto [w, h] : {std::pair{320, 568}, std::pair{390, 844}, std::pair{1080, 1920},
                        std::pair{1080, 2340}, std::pair{1080, 1728}, std::pair{1080, 1620},
                        std::pair{1536, 2048}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        testing::TestGame play(w, h);
        ASSERT_TRUE(play.StartSession());
        play.LoadMode("ClassicEasy");
        play.Step(3);
        MenuManager::Instance->PlayGame();
        MenuManager::Instance->Pause();
        play.Frame();
        const engine::WorldRect group =
            engine::WorldRectOf(*play.Find("Canvas/Panels/Pause/SwapsHints"), false);
        EXPECT_FALSE(Overlap(group, engine::WorldRectOf(*play.Find("Canvas/HUD/PopUp"), false)));
        engine::Object& card = *play.Find("Canvas/Panels/Pause/Card");
        const engine::WorldRect face = engine::WorldRectOf(card, false);
        EXPECT_TRUE(!Overlap(group, face) || Inside(group, face));
        for (auto& child : card.Children()) {
            if (child->Name() == "Backdrop") continue;
            EXPECT_FALSE(Overlap(group, engine::WorldRectOf(*child, false))) << child->Name();
        }
    }
}

}  // namespace
}  // namespace onet
