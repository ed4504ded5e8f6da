// The panel manager on the real play screen: which panel shows when, the
// pause toggle, the music and sound switches and the ways off the screen.
// The advert requests are not observed here (the ad controller's calls belong
// to its own tests); the panels must behave the same with and without one.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "game/ads/PlexaController.h"
#include "game/ads/VidroAds.h"
#include "game/sound/SoundManager.h"
#include "game/ui/GUI_UI.h"
#include "game/ui/MenuManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::TestGame;

// Loads an easy classic board and runs one frame, so a test starts with the managers in place, the
// tiles still appearing and the start panel not yet up. Game time moves when a test steps it,
// which lets the panel delays be checked to a tenth of a second.
class PanelManager : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(play_.StartSession());
        play_.LoadMode("ClassicEasy");
        play_.Frames(1);
        ASSERT_NE(MenuManager::Instance, nullptr);
    }
    // Looked up on each call, because loading or restarting the play screen replaces the manager;
    // a reference kept across a reload would point at the old one.
    MenuManager& Menu() { return *MenuManager::Instance; }
    bool Sounded(const std::string& clip) {
        // Asks the session for its state, whose sounds list carries clip names, and scans it for
        // this one.
        nlohmann::json state = play_.Do({{"cmd", "state"}});
        for (auto& s : state["sounds"])
            if (s["clip"] == clip) return true;
        return false;
    }
    // Plays on: the start panel's play button pressed once the tiles are in.
    void StartPlaying() {
        // Three seconds cover the tiles' entrance, after which the start panel opens by itself.
        // The assertion checks that; when it fails it ends this helper, not the calling test.
        play_.Step(3);
        ASSERT_TRUE(Menu().GUI_StartUI->ActiveSelf());
        Menu().PlayGame();
    }

    TestGame play_;
};

TEST_F(PanelManager, TheScreenOpensWithOnlyTheDisplayUp) {
    // Loaded afresh with no frame run, so the panels are seen as the load leaves them.
    play_.LoadMode("ClassicEasy");
    for (auto& [name, panel] : Menu().Panels()) {
        ASSERT_NE(panel, nullptr) << name << " is not wired in the play screen";
        EXPECT_EQ(panel->ActiveSelf(), name == "GUI_UI") << name;
    }
}

TEST_F(PanelManager, TheStartPanelWaitsForTheTilesAndPlayHidesIt) {
    play_.Step(0.5);
    EXPECT_FALSE(Menu().GUI_StartUI->ActiveSelf()) << "tiles are still appearing";
    play_.Step(2.5);
    ASSERT_TRUE(Menu().GUI_StartUI->ActiveSelf());
    Menu().PlayGame();
    EXPECT_FALSE(Menu().GUI_StartUI->ActiveSelf());
    EXPECT_EQ(play_.Game().State, GameState::Playing);
    EXPECT_TRUE(play_.Game().isPlaying);
    EXPECT_TRUE(Sounded("soundClick"));
}

TEST_F(PanelManager, EndOfLevelPanelsComeAfterTheirDelays) {
    struct Case {
        const char* what;
        std::function<void(MenuManager&, GameManager&)> call;
        // A pointer to member, not an object: the cases are built once, while the panels are new
        // after each load and are looked up in the current manager.
        engine::Object* MenuManager::*panel;
        bool shownAfter;
        double delay;
    };
    const Case cases[] = {
        {"stuck without swaps or a wrong pick",
         [](MenuManager& m, GameManager&) { m.ShowRunOutOfSwap(); }, &MenuManager::GUI_OutOfSwap,
         true, 1.5},
        {"time up", [](MenuManager& m, GameManager&) { m.ShowRunOutOfTime(); },
         &MenuManager::GUI_ShowRunOutOfTime, true, 1.5},
        {"game over hides the display", [](MenuManager& m, GameManager&) { m.IGameOver(); },
         &MenuManager::GUI_UI, false, 1.5},
        {"board cleared, more levels to come",
         [](MenuManager& m, GameManager& g) {
             // One level short of the last, so clearing the board leads to the success panel; with
             // CurrentLevel equal to TotalLevel the same call leads to the win panel.
             g.CurrentLevel = g.TotalLevel - 1;
             m.ISuccess();
         },
         &MenuManager::GUI_Success, true, 1.5},
        {"last level cleared",
         [](MenuManager& m, GameManager& g) {
             g.CurrentLevel = g.TotalLevel;
             m.ISuccess();
         },
         &MenuManager::GUI_WIN, true, 1.5},
        {"the win button", [](MenuManager& m, GameManager&) { m.WIN(); }, &MenuManager::GUI_WIN,
         true, 1.0},
    };
    for (bool withAds : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (withAds ? ", with an ad controller" : ""));
            play_.LoadMode("ClassicEasy");
            // The play screen brings its own ad controller; take it away for the case without.
            if (!withAds) {
                for (PlexaController* ads : play_.World().FindObjectsOfType<PlexaController>())
                    play_.World().Destroy(ads->GetObject());
                // Carries out the queued removals now, so that instance is already null at the
                // check below.
                play_.World().FlushDestroyed();
            }
            if (withAds && !PlexaController::instance) {
                auto ads = std::make_unique<engine::Object>("PlexaController");
                ads->AddComponent<PlexaController>();
                play_.World().AddRoot(std::move(ads));
            }
            play_.Frames(1);
            ASSERT_EQ(PlexaController::instance != nullptr, withAds);
            engine::Object* panel = Menu().*c.panel;
            c.call(Menu(), play_.Game());
            // Looks 0.05 s before and 0.05 s after the due time: for a delay of 1.5 s that is at
            // 1.45 and 1.55.
            play_.Step(c.delay - 0.05);
            EXPECT_EQ(panel->ActiveSelf(), !c.shownAfter) << "too early";
            play_.Step(0.1);
            EXPECT_EQ(panel->ActiveSelf(), c.shownAfter);
            // The win panel takes the place of the success panel, so the two must not show
            // together.
            if (c.panel == &MenuManager::GUI_WIN) {
                EXPECT_FALSE(Menu().GUI_Success->ActiveSelf());
            }
        }
    }
}

TEST_F(PanelManager, StuckWithSwapsLeftShowsItsPanelAtOnceWithTheCount) {
    play_.Game().SwapLeft = 3;
    // No time is stepped before the checks, so the panel and its count must be set within the
    // call.
    Menu().ShowCantLinkBoard();
    EXPECT_TRUE(Menu().GUI_CantLinkItems->ActiveSelf());
    EXPECT_EQ(Menu().swapCantLinkUI->text, "3");
}

TEST_F(PanelManager, TheVideoOffersShowAtOnce) {
    Menu().ShowVideoAdsPanel();
    EXPECT_TRUE(Menu().GUI_VideoAdsLives->ActiveSelf());
    Menu().ShowVideoAdsHints();
    EXPECT_TRUE(Menu().GUI_VideoAdsHints->ActiveSelf());
}

// A watched video's payout takes its offer away and play resumes: the clock never runs behind it.
TEST_F(PanelManager, AVideoPayoutClosesItsOfferAndThePlayResumes) {
    struct Case {
        const char* what;
        // Pointers to members let one body run both offers: the counter to empty, the button to
        // press and the panel it opens, again looked up after the load.
        int GameManager::*count;
        void (GUI_UI::*button)();
        engine::Object* MenuManager::*offer;
        const char* watch;
    };
    const Case cases[] = {
        {"hints", &GameManager::HintLeft, &GUI_UI::Hint, &MenuManager::GUI_VideoAdsHints,
         "WatchVideoHints"},
        {"swaps", &GameManager::SwapLeft, &GUI_UI::Swap, &MenuManager::GUI_VideoAdsLives,
         "WatchVideoSwap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play_.LoadMode("ClassicEasy");
        StartPlaying();
        GameManager& gm = play_.Game();
        // At zero the button opens the video offer and stops the clock instead of spending one.
        gm.*c.count = 0;
        (GUI_UI::instance->*c.button)();
        engine::Object* offer = Menu().*c.offer;
        ASSERT_TRUE(offer->ActiveSelf());
        ASSERT_FALSE(gm.isPlaying);
        auto* watch = offer->GetComponentInChildren<VidroAds>();
        ASSERT_NE(watch, nullptr);
        ASSERT_EQ(watch->GetObject()->Name(), c.watch);
        // Ends the video as if it had been watched. The count goes from 0 to 1 at once; the closed
        // panel and running clock are checked after two seconds, and the growing time shows that
        // the clock moves and is not just flagged as running.
        watch->FinishVideoADS();
        EXPECT_EQ(gm.*c.count, 1);
        const float before = gm.time;
        play_.Step(2);
        EXPECT_FALSE(offer->ActiveSelf());
        EXPECT_TRUE(gm.isPlaying);
        EXPECT_GT(gm.time, before);
    }
}

TEST_F(PanelManager, PauseIsAToggleOnTheRunningClock) {
    StartPlaying();
    GameManager& gm = play_.Game();
    Menu().Pause();
    EXPECT_TRUE(Menu().GUI_Pause->ActiveSelf());
    EXPECT_FALSE(gm.isPlaying);
    EXPECT_EQ(gm.State, GameState::Pause);
    Menu().Pause();
    EXPECT_FALSE(Menu().GUI_Pause->ActiveSelf());
    EXPECT_TRUE(gm.isPlaying);
    EXPECT_EQ(gm.State, GameState::Playing);
}

// The pause key (a phone's back key) while a video offer has stopped the clock: nothing starts it.
TEST_F(PanelManager, PauseBehindAVideoOfferLeavesTheClockStopped) {
    StartPlaying();
    GameManager& gm = play_.Game();
    gm.HintLeft = 0;
    GUI_UI::instance->Hint();
    ASSERT_TRUE(Menu().GUI_VideoAdsHints->ActiveSelf());
    const float before = gm.time;
    // Two presses, since a plain toggle would pass the first and start the clock on the second.
    for (int press = 0; press < 2; ++press) {
        gm.Pause();
        play_.Step(1);
        EXPECT_FALSE(gm.isPlaying) << "press " << press;
        EXPECT_FLOAT_EQ(gm.time, before);
        EXPECT_TRUE(Menu().GUI_VideoAdsHints->ActiveSelf());
    }
}

TEST_F(PanelManager, MusicAndSoundSwitchesFlipTheirButtonsAndVolumes) {
    const float configured = SoundManager::instance->musicVolume;
    // A configured volume of 1 could not be told from a switch that just sets full volume.
    ASSERT_NE(configured, 1.0f);
    Menu().TurnMusic();
    EXPECT_FALSE(GlobalValue::isMusic);
    EXPECT_EQ(Menu().Music->sprite.name, Menu().musicOff.name);
    EXPECT_EQ(SoundManager::MusicVolume(), 0);
    Menu().TurnMusic();
    EXPECT_TRUE(GlobalValue::isMusic);
    EXPECT_EQ(Menu().Music->sprite.name, Menu().musicOn.name);
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), configured)
        << "music on means the configured volume";

    Menu().TurnSound();
    EXPECT_FALSE(GlobalValue::isSound);
    EXPECT_EQ(Menu().Sound->sprite.name, Menu().soundOff.name);
    EXPECT_EQ(SoundManager::SoundVolume(), 0);
    Menu().TurnSound();
    EXPECT_TRUE(GlobalValue::isSound);
    EXPECT_EQ(Menu().Sound->sprite.name, Menu().soundOn.name);
    EXPECT_EQ(SoundManager::SoundVolume(), 1);
    EXPECT_TRUE(Sounded("soundClick"));
}

TEST_F(PanelManager, TheButtonsShowTheSwitchesAsTheyWereLeft) {
    // The flags are static, so they outlive the screen; set before the load, they must reach both
    // the button pictures and the music volume of the new one.
    GlobalValue::isMusic = false;
    GlobalValue::isSound = false;
    play_.LoadMode("ClassicEasy");
    play_.Frames(1);
    EXPECT_EQ(Menu().Music->sprite.name, Menu().musicOff.name);
    EXPECT_EQ(Menu().Sound->sprite.name, Menu().soundOff.name);
    EXPECT_EQ(SoundManager::MusicVolume(), 0);
}

TEST_F(PanelManager, RestartShowsTheLoadingPanelAndReloadsThePlayScreenFiveSecondsLater) {
    GameManager* before = GameManager::Instance;
    Menu().Restart();
    EXPECT_TRUE(Menu().Loading->ActiveSelf());
    // 4.9 s is just short of the five and 5.1 s just past. The pointer taken before serves for
    // comparison alone, since the reload replaces the object behind it.
    play_.Step(4.9);
    EXPECT_EQ(GameManager::Instance, before) << "the screen runs on behind the loading panel";
    play_.Step(0.2);
    EXPECT_NE(GameManager::Instance, before);
    EXPECT_FALSE(Menu().Loading->ActiveSelf());
    EXPECT_EQ(play_.World().ActiveSceneName(), "play");
}

TEST_F(PanelManager, HomeAndNextShowTheLoadingPanel) {
    Menu().Home();
    EXPECT_TRUE(Menu().Loading->ActiveSelf());
    // Home() leaves the loading panel up, so a fresh screen is needed for Next() to be seen
    // opening its own.
    play_.LoadMode("ClassicEasy");
    play_.Frames(1);
    Menu().Next();
    EXPECT_TRUE(Menu().Loading->ActiveSelf());
}

}  // namespace
}  // namespace onet
