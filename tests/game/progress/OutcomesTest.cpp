// What the outcomes of a board leave in the store. The end-to-end cases play
// the outcomes through the script driver; these pin what those cannot show:
// keys that must not be written, and the operations no control is bound to.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "game/sound/SoundManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::TestGame;

// Calls the game controller's outcome methods directly and compares what they leave in the store.
// The fixture puts a Classic Medium board in mid-play with known counts, and most tests then
// compare the whole store, so a key too many fails as surely as a wrong value. Cases that share a
// test run SetUp again, because an outcome can end the game or change the counts. The tests for
// adverts and sounds build their own game for each case.
class Outcomes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(play_.StartSession());
        play_.LoadMode("ClassicMedium");
        play_.Frames(1);
        GameManager& gm = play_.Game();
        gm.State = GameState::Playing;
        gm.isPlaying = true;
        // Level 2, because level 1 is where a set grants its own hints and swaps. These values go
        // to the controller and not to the store, so a key found later was written by the outcome
        // under test.
        gm.CurrentLevel = 2;
        gm.Score = 70;
        gm.HintLeft = 3;
        gm.SwapLeft = 4;
    }
    // Copied into a sorted map so that a test can compare all keys and values at once, whatever
    // order the store gives them in.
    std::map<std::string, int> Stored() {
        std::map<std::string, int> out;
        for (auto& [k, v] : play_.Store().All()) out[k] = v;
        return out;
    }

    TestGame play_;
};

TEST_F(Outcomes, LosingABoardStoresNothing) {
    struct Case {
        const char* what;
        void (GameManager::*outcome)();
        GameState state;
        bool isPlaying;
    };
    const Case cases[] = {
        {"time up", &GameManager::OutOfTime, GameState::GameOver, false},
        {"wrong pick", &GameManager::WrongLink, GameState::Playing, true},
        {"stuck with swaps left", &GameManager::CantLink, GameState::Playing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have ended the game, so the board is set up again.
        SetUp();
        (play_.Game().*c.outcome)();
        // Lets time pass before the check, so that a write made late would be caught too.
        play_.Step(2);
        EXPECT_EQ(play_.Game().State, c.state);
        // Being stuck ends the game only without swaps: SetUp leaves 4, so that case plays on.
        EXPECT_EQ(play_.Game().isPlaying, c.isPlaying);
        EXPECT_TRUE(Stored().empty());
    }
}

// Saved before the panel and its advert come up, in one transaction; next then only
// moves on, so a reset made in between is not undone by the level won before it.
TEST_F(Outcomes, AWonLevelIsSavedInOneSaveRightAfterTheWin) {
    int saves = 0;
    play_.Store().OnSaved([&] { ++saves; });
    play_.Game().Success();
    play_.Frames(1);
    // Seven keys change but the store reports one save, so they must be written together and not
    // key by key.
    EXPECT_EQ(saves, 1);
    // Winning level 2 moves Reach to 3. The score of 70 is stored three times: as the run's score,
    // as the high score, since none was stored, and as the level's best.
    EXPECT_EQ(Stored(), (std::map<std::string, int>{{"Classic MediumReach", 3},
                                                    {"Classic MediumCurrentScore", 70},
                                                    {"Classic MediumHighScore", 70},
                                                    {"Classic MediumHINT", 3},
                                                    {"Classic MediumSWAP", 4},
                                                    {"Classic MediumLevel2Stars", 0},
                                                    {"Classic MediumLevel2Best", 70}}))
        << "the level's record is saved with it";
    play_.Step(1.5);
    EXPECT_EQ(saves, 1) << "nothing more until the player chooses";
    // Stands for a reset made while the win panel is up.
    GlobalValue::DeleteAll(play_.Store());
    play_.Game().Next();
    // Next writes only the hints and swaps held by the controller. If it also wrote Reach or the
    // score, the level won before the reset would come back.
    EXPECT_EQ(Stored(),
              (std::map<std::string, int>{{"Classic MediumHINT", 3}, {"Classic MediumSWAP", 4}}));
    // The callback refers to the local counter, while play_ outlives this body, so it is taken off
    // before the counter goes.
    play_.Store().OnSaved(nullptr);
}

// A level played again from the map stands apart from the run: a stuck board, a reward or the
// way off the screen leave the run's keys alone; its win writes its own record only.
TEST_F(Outcomes, AReplayedLevelTouchesNoneOfTheRunsKeys) {
    struct Case {
        const char* what;
        std::function<void(GameManager&)> outcome;
        std::map<std::string, int> stored;
    };
    const Case cases[] = {
        {"stuck without swaps",
         [](GameManager& gm) {
             // In a normal run this would reset Reach and the score; in a replay nothing at all
             // may be written.
             gm.SwapLeft = 0;
             gm.CantLink();
         },
         {}},
        {"restart", [](GameManager& gm) { gm.Restart(); }, {}},
        {"won, then home",
         [this](GameManager& gm) {
             gm.Success();
             // The win is saved by the end of this frame, before Home leaves the level. Home then
             // adds no hint or swap keys, as it would during a normal run.
             play_.Frames(1);
             gm.Home();
         },
         {{"Classic MediumLevel2Stars", 0}, {"Classic MediumLevel2Best", 70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Set after SetUp, which loads the mode again and prepares the controller for a normal
        // run.
        play_.Game().Replay = true;
        c.outcome(play_.Game());
        play_.Frames(1);
        EXPECT_EQ(Stored(), c.stored);
    }
}

// A lost board is one ending: one full-screen advert and one game-over sound, also when two
// quick links each leave a check that finds the board stuck.
TEST(Endings, ALossShowsOneFullScreenAdvertAndSoundsGameOverOnce) {
    struct Case {
        const char* what;
        std::function<void(GameManager&)> lose;
    };
    const Case cases[] = {
        {"time up", [](GameManager& gm) { gm.OutOfTime(); }},
        {"stuck without swaps, found by two checks",
         [](GameManager& gm) {
             gm.SwapLeft = 0;
             gm.CantLink();
             // The second call stands for the second link's check; the game is already over and
             // must not end again.
             gm.CantLink();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame play;
        ASSERT_TRUE(play.StartSession());
        play.LoadMode("ClassicMedium");
        // With a video ready, either kind of full-screen advert could be shown.
        play.Do({{"cmd", "ads"}, {"video_ready", true}});
        play.Step(3);
        play.Game().StartGame();
        // Sounds and advert requests from loading and starting are read and dropped here, so that
        // only those of the loss are counted.
        play.Played();
        play.AdRequests();
        c.lose(play.Game());
        play.Step(2);
        // Both kinds go into one count, so an interstitial followed by a video would make 2 and
        // fail.
        int fullScreen = 0;
        for (const std::string& r : play.AdRequests())
            fullScreen += r == "show interstitial" || r == "show video";
        EXPECT_EQ(fullScreen, 1);
        std::vector<std::string> played = play.Played();
        EXPECT_EQ(std::count(played.begin(), played.end(), "gameover"), 1);
    }
}

TEST_F(Outcomes, AClearedBoardQuietsTheMusic) {
    play_.Game().Success();
    // No frame runs after Success, so the volume has to drop within the call itself.
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.15f);
}

TEST_F(Outcomes, StuckWithoutSwapsResetsTheModeAndKeepsTheRest) {
    play_.Store().SetInt("Classic MediumReach", 2);
    play_.Store().SetInt("Classic MediumCurrentScore", 60);
    play_.Store().SetInt("Classic MediumHighScore", 90);
    // The stored 8s differ from the controller's 3 hints and 0 swaps, so finding 8 afterwards
    // shows that the reset leaves the stored counts alone.
    play_.Store().SetInt("Classic MediumHINT", 8);
    play_.Store().SetInt("Classic MediumSWAP", 8);
    play_.Game().SwapLeft = 0;
    play_.Game().CantLink();
    EXPECT_EQ(play_.Game().State, GameState::GameOver);
    EXPECT_FALSE(play_.Game().isPlaying);
    // Reach goes back to 1 and the score to 0. The high score stays at 90, above the 70 of the
    // board just lost.
    EXPECT_EQ(Stored(), (std::map<std::string, int>{{"Classic MediumReach", 1},
                                                    {"Classic MediumCurrentScore", 0},
                                                    {"Classic MediumHighScore", 90},
                                                    {"Classic MediumHINT", 8},
                                                    {"Classic MediumSWAP", 8},
                                                    {"Classic MediumisWatchVideoAds", 0}}));
}

TEST_F(Outcomes, RestartAndHomeDuringPlayKeepOnlyTheCountsLeft) {
    for (void (GameManager::*leave)() : {&GameManager::Restart, &GameManager::Home}) {
        SetUp();
        // Removes what the pass before stored, so the keys found belong to this way of leaving
        // alone.
        for (auto& [k, v] : play_.Store().All()) play_.Store().DeleteKey(k);
        (play_.Game().*leave)();
        // Neither the 70 points nor level 2 is written: leaving a board unfinished gives up its
        // score.
        EXPECT_EQ(Stored(), (std::map<std::string, int>{{"Classic MediumHINT", 3},
                                                        {"Classic MediumSWAP", 4}}));
    }
}

TEST_F(Outcomes, DeleteAllClearsEveryModeThenRestartWritesTheCountsBack) {
    play_.Store().SetInt("Classic EasyReach", 7);
    play_.Store().SetInt("Arcade ExplosionHighScore", 900);
    play_.Store().SetInt("Classic MediumReach", 2);
    // Kept only to compare addresses later, to show that the controller has been replaced.
    GameManager* before = GameManager::Instance;
    play_.Game().DeleteAll();
    EXPECT_EQ(Stored(),
              (std::map<std::string, int>{{"Classic MediumHINT", 3}, {"Classic MediumSWAP", 4}}));
    // The counts are written at once, but the screen is loaded again only after a delay, which
    // this step outlasts.
    play_.Step(5.1);
    ASSERT_NE(GameManager::Instance, before) << "the play screen is loaded again";
    // The new set needs a frame to start and fill the controller.
    play_.Frames(1);
    EXPECT_EQ(play_.Game().CurrentLevel, 1);
    // The store still holds 3 hints at this point, but with Reach deleted the run starts at level
    // 1, where the set's grant wins over the stored count.
    EXPECT_EQ(play_.Game().HintLeft, 7) << "level 1 grants the set's own hints";
}

TEST_F(Outcomes, EachResolvedTileScoresFivePlusFivePerCombo) {
    GameManager& gm = play_.Game();
    gm.Score = 0;
    const std::pair<int, int> combos[] = {{0, 5}, {1, 10}, {2, 15}, {5, 30}};
    for (auto [combo, points] : combos) {
        int before = gm.Score;
        gm.Combo = combo;
        // The points are added by the call that shows the text, and they count even with nullptr
        // as its first argument.
        gm.ShowFloatingText(nullptr, {0, 0}, {1, 1, 0, 1});
        // The score runs on through the loop, 5, 15, 30 and 60, so each case checks the
        // difference: combo 5 adds 5 + 5 * 5 = 30.
        EXPECT_EQ(gm.Score - before, points) << "combo " << combo;
    }
}

}  // namespace
}  // namespace onet
