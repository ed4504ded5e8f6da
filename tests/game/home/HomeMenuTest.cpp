// The home screen as it ships: the real Home scene in a headless session.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "engine/ads/AdsService.h"
#include "engine/ads/SimulatedAds.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/data/SceneReader.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Register.h"
#include "game/home/HomeMenu.h"
#include "game/progress/GlobalValue.h"
#include "game/ui/MenuManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

// Drives the shipped Home scene by clicking buttons and stepping frames, then reads the result
// from sprites, recorded sounds, ad requests and the active scene's name. The fixture starts a
// seeded session on Home and runs one frame, so the components have started before a test looks at
// them. The switches and the chosen mode are statics of GlobalValue and outlast a scene load,
// which the reload tests depend on. Reading the played sounds or the ad requests also empties
// them, so tests drain them before the step they measure. Tests needing another screen size or an
// edited scene build their own TestGame.
class HomeScreen : public testing::GameTest {
protected:
    void SetUp() override {
        testing::SessionSetup setup;
        setup.scene = "Home";
        setup.seed = 1;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // session.
        ASSERT_TRUE(StartSession(setup));
        Frame();
    }

    // Looked up afresh on each call, because Reload brings in a new menu. Use it only while a
    // scene with a HomeMenu is loaded.
    HomeMenu& Home() { return *World().FindObjectOfType<HomeMenu>(); }
    // Clicks the component directly, without a pointer position, so layout and overlap play no
    // part. The assertion leaves only this helper: after a wrong path the calling test carries on.
    void Press(const std::string& path) {
        engine::Object* o = World().Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<engine::Button>()->Click();
    }
    // The clicks played since the last call, by how loud they sounded.
    std::vector<float> Clicks() {
        // A muted click is still recorded, at volume 0. The length therefore tells how many clicks
        // were made, and the values which of them could be heard.
        std::vector<float> volumes;
        for (auto& s : Audio().TakePlayed())
            if (s.clip == "soundClick") volumes.push_back(s.volume);
        return volumes;
    }
    float MusicVolume() {
        for (auto& l : Audio().Loops())
            if (l.channel == "musicAudio") return l.volume;
        // No music loop at all gives -1, which a muted loop, at 0, can't be mistaken for.
        return -1;
    }
    void Reload() {
        ASSERT_TRUE(World().LoadSceneNow("Home"));
        Frame();
    }
};

TEST_F(HomeScreen, OpensOnTheMainPanelWithMusicAndSoundOnAndTheVersion) {
    EXPECT_TRUE(Shown("Canvas/UI"));
    EXPECT_FALSE(Shown("Canvas/Classic"));
    EXPECT_FALSE(Shown("Canvas/Arcade"));
    EXPECT_FALSE(Shown("Canvas/Loading"));
    EXPECT_EQ(Home().Music->sprite, Home().musicOn);
    EXPECT_EQ(Home().Sound->sprite, Home().soundOn);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.7f);
    EXPECT_EQ(Home().version->text, "v" + engine::AppVersion());
}

TEST_F(HomeScreen, SwitchesTurnedOffElsewhereShowOffOnTheNextHomeScreen) {
    // Set behind the current screen's back, not through its buttons, so only the menu created by
    // Reload can pick the values up.
    GlobalValue::isMusic = false;
    GlobalValue::isSound = false;
    Reload();
    EXPECT_EQ(Home().Music->sprite, Home().musicOff);
    EXPECT_EQ(Home().Sound->sprite, Home().soundOff);
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
}

TEST_F(HomeScreen, EachModeButtonRecordsItsModeAndReachesPlayFiveSecondsLater) {
    struct Case {
        const char* panel;
        const char* button;
        GameMode mode;
    };
    const Case cases[] = {
        {"Canvas/UI/ClassicButton", "Canvas/Classic/Card/Modes/ClassicEasyButton",
         GameMode::ClassicEasy},
        {"Canvas/UI/ClassicButton", "Canvas/Classic/Card/Modes/ClassicMediumButton",
         GameMode::ClassicMedium},
        {"Canvas/UI/ClassicButton", "Canvas/Classic/Card/Modes/ClassicHardButton",
         GameMode::ClassicHard},
        {"Canvas/UI/ArcadeButton", "Canvas/Arcade/Card/Modes/NoMistakeButton", GameMode::NoMistake},
        {"Canvas/UI/ArcadeButton", "Canvas/Arcade/Card/Modes/ExplosionButton", GameMode::Explosion},
        {"Canvas/UI/ArcadeButton", "Canvas/Arcade/Card/Modes/TimeChallengeButton",
         GameMode::TimeChallenge},
    };
    // Starting from a mode that no case expects means even the first button must really write its
    // own. Each later case expects a different mode from the one before it.
    GlobalValue::Mode(GameMode::Gravity);  // no home button chooses it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The previous case ended on the play screen, so every case has to come back to Home
        // first.
        Reload();
        Press(c.panel);
        Press(c.button);
        EXPECT_EQ(GlobalValue::gameMode, c.mode);
        EXPECT_TRUE(Shown("Canvas/Loading"));
        // Stops one frame short of five seconds. The next frame asks for the load, and the one
        // after that makes "play" the active scene.
        Step(5 - 1.0 / 60);
        EXPECT_FALSE(World().HasPendingLoad());
        Frame();
        EXPECT_TRUE(World().HasPendingLoad()) << "5 s after the button";
        Frame();
        EXPECT_EQ(World().ActiveSceneName(), "play");
        EXPECT_EQ(GlobalValue::gameMode, c.mode);
    }
}

TEST_F(HomeScreen, TheLoadGoesAheadWhenTheLoadingPanelIsHidden) {
    Home().OpenClassicEasy();
    // Hidden after the wait has begun: the countdown must not depend on the panel staying active.
    World().Find("Canvas/Loading")->SetActive(false);
    // The two extra frames leave room for the load to be requested and then carried out.
    Step(5 + 2.0 / 60);
    EXPECT_EQ(World().ActiveSceneName(), "play");
}

// The click's volume reveals the order. Home changes the setting first, so switching off sounds at
// 0 and switching on at 1; the play screen clicks first, which gives 1 and then 0.
TEST_F(HomeScreen, TheHomeSoundSwitchClicksAfterTheChangeAndThePlayScreensBefore) {
    Audio().TakePlayed();
    Press("Canvas/UI/TopBar/SoundButton");
    EXPECT_FALSE(GlobalValue::isSound);
    EXPECT_EQ(Home().Sound->sprite, Home().soundOff);
    EXPECT_EQ(Clicks(), std::vector<float>{0}) << "switching off makes no audible click";
    Press("Canvas/UI/TopBar/SoundButton");
    EXPECT_EQ(Clicks(), std::vector<float>{1}) << "switching on does";
    Press("Canvas/UI/TopBar/MusicButton");
    EXPECT_FALSE(GlobalValue::isMusic);
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    Press("Canvas/UI/TopBar/MusicButton");
    EXPECT_FLOAT_EQ(MusicVolume(), 0.7f);
    EXPECT_EQ(Clicks(), (std::vector<float>{1, 1})) << "the music switch clicks either way";

    ASSERT_TRUE(World().LoadSceneNow("play"));
    Frame();
    // Sound is on again here after two presses on Home. Draining drops whatever the scene's start
    // played, so only the switch's own click is counted.
    Audio().TakePlayed();
    MenuManager::Instance->TurnSound();
    EXPECT_EQ(Clicks(), std::vector<float>{1}) << "the play screen clicks before switching off";
    MenuManager::Instance->TurnSound();
    EXPECT_EQ(Clicks(), std::vector<float>{0}) << "and before switching on";
}

// The link buttons shown stand centred under ARCADE, with room between.
TEST(HomeLinksLayout, TheButtonsShownAreCentredWellClearOfArcade) {
    for (auto [w, h] : {std::pair{390, 844}, std::pair{320, 568}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        testing::TestGame home(w, h);
        testing::SessionSetup setup;
        setup.scene = "Home";
        ASSERT_TRUE(home.StartSession(setup));
        home.Frame();
        // The state reports each button's rectangle by its left and top edges with y growing
        // downwards, so the centre is x + w / 2 and the gap runs from ARCADE's bottom edge to the
        // link's top.
        nlohmann::json buttons = home.Do({{"cmd", "state"}})["buttons"];
        const nlohmann::json& arcade = buttons["Canvas/UI/ArcadeButton"];
        // Rate is the only link the shipped scene shows, so centring the row means centring this
        // one button.
        const nlohmann::json& rate = buttons["Canvas/UI/Links/RateButton"];
        EXPECT_NEAR(double(rate["x"]) + double(rate["w"]) / 2, w / 2.0, 1.0);
        const double gap = double(rate["y"]) - (double(arcade["y"]) + double(arcade["h"]));
        // The least gap scales with the screen height: about 8.5 on a height of 568 and 28.8 on
        // 1920.
        EXPECT_GE(gap, 0.015 * h) << "ARCADE and the links must not touch";
    }
}

TEST_F(HomeScreen, ALinkNotSetInTheSceneHidesItsButton) {
    EXPECT_TRUE(Shown("Canvas/UI/Links/RateButton"));
    EXPECT_FALSE(Shown("Canvas/UI/Links/FacebookButton")) << "the scene sets no link";
    EXPECT_FALSE(Shown("Canvas/UI/Links/TwitterButton"));
    Audio().TakePlayed();
    Press("Canvas/UI/Links/RateButton");
    EXPECT_EQ(Clicks().size(), 1u);
    // The rating address is built from the app's identifier, so this button shows without a link
    // in the scene.
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=" +
                                                 engine::AppIdentifier()});
}

TEST(HomeLinks, ALinkSetInTheSceneShowsItsButtonWhichOpensIt) {
    std::ifstream file(std::string(ONET_TESTS_DIR) + "/../assets/scenes/Home.json");
    nlohmann::json scene = nlohmann::json::parse(file);
    // Edits only the parsed copy. It expects HomeMenu on the scene's first object; if the menu
    // moved, no link would be set and the check that the button is shown would fail.
    for (auto& component : scene["objects"][0]["components"])
        if (component["type"] == "HomeMenu") component["faceBookLink"] = "https://example.com/onet";
    testing::TestGame home;
    ASSERT_EQ(home.LoadText(scene.dump()), "");
    home.Frame();
    EXPECT_TRUE(home.Shown("Canvas/UI/Links/FacebookButton"));
    EXPECT_FALSE(home.Shown("Canvas/UI/Links/TwitterButton")) << "still a placeholder";
    home.Find("Canvas/UI/Links/FacebookButton")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(home.Opened(), std::vector<std::string>{"https://example.com/onet"});
}

TEST_F(HomeScreen, TheRatingLinkFollowsTheStoreHostSetting) {
    // Set after the menu has started, so the link must be built when asked for. Only the host
    // changes; the path and identifier stay.
    Home().storeHost = "store.example.org";
    EXPECT_EQ(Home().RatingLink(),
              "https://store.example.org/store/apps/details?id=" + engine::AppIdentifier());
}

TEST_F(HomeScreen, TheBannerComesWithTheControllersStartAndWithEveryLaterHomeScreen) {
    // Each call returns just the requests made since the previous one, so every comparison below
    // covers a single stage.
    auto requests = [&] {
        std::vector<std::string> kinds;
        for (auto& r : Ads().TakeRequests()) kinds.push_back(r.request);
        return kinds;
    };
    EXPECT_EQ(requests(), (std::vector<std::string>{"initialize", "load rewarded", "load banner",
                                                    "load interstitial"}))
        << "the first home screen starts before the controller is in its slot";
    // The small amount taken off keeps rounding from adding a frame, which would show the banner
    // before the Hidden check.
    Step(3.5 - 1.0 / 60 - 1e-6);
    EXPECT_EQ(Ads().Banner(), engine::BannerState::Hidden);
    Frame();
    EXPECT_EQ(Ads().Banner(), engine::BannerState::Shown) << "3.5 s after start-up";
    EXPECT_EQ(requests(), std::vector<std::string>{"show banner"});
    // On a later home screen the banner is requested within Reload's single frame, without another
    // 3.5 s wait.
    Reload();
    EXPECT_EQ(requests(), std::vector<std::string>{"show banner"}) << "no second initialisation";
    EXPECT_EQ(Ads().Initializations(), 1);
}

TEST(HomeMenuData, AStoreHostThatIsNotAHostIsRejected) {
    // The reader can only build a HomeMenu once its type is registered, and no session does that
    // here.
    RegisterGameTypes();
    engine::TemplateLibrary templates(ONET_ASSETS_DIR);
    std::vector<std::unique_ptr<engine::Object>> out;
    // RatingLink puts the host straight before "/store/apps/details", so with this value the store
    // path would become part of a query on another page.
    std::string error = engine::ReadSceneText(
        R"({"objects":[{"name":"Menu","components":[{"type":"HomeMenu","storeHost":"evil.example/x?id="}]}]})",
        "Bad.json", templates, out);
    // The message must name both the file and the field, so that whoever edits the scene can find
    // the bad value.
    EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find("storeHost"), std::string::npos) << error;
}

}  // namespace
}  // namespace onet
