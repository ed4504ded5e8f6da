#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <map>

#include "game/control/GameManager.h"
#include "game/progress/GlobalValue.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

class GlobalValueTest : public testing::GameTest {
protected:
    void SetUp() override {
        // isWatchVideoAds is keyed by the game in progress.
        game_ = Add(Make("Managers"))->AddComponent<GameManager>();
        game_->GameMode = "Classic Easy";
    }

    std::map<std::string, int> Stored() {
        std::map<std::string, int> out;
        for (auto& [k, v] : Store().All()) out[k] = v;
        return out;
    }

    GameManager* game_ = nullptr;
};

TEST_F(GlobalValueTest, EveryKeyIsTheModeNameDirectlyFollowedByItsSuffix) {
    const std::string name = "Arcade TimeChallenge";
    struct Case {
        std::function<void()> write;
        std::string key;
        int value;
    };
    const Case cases[] = {
        {[&] { GlobalValue::Reach(name, 4); }, "Arcade TimeChallengeReach", 4},
        {[&] { GlobalValue::CurrentScore(name, 120); }, "Arcade TimeChallengeCurrentScore", 120},
        {[&] { GlobalValue::HighScore(name, 300); }, "Arcade TimeChallengeHighScore", 300},
        {[&] { GlobalValue::HINT(name, 7); }, "Arcade TimeChallengeHINT", 7},
        {[&] { GlobalValue::SWAP(name, -2); }, "Arcade TimeChallengeSWAP", -2},
    };
    for (const Case& c : cases) {
        Store().DeleteAll();
        c.write();
        EXPECT_EQ(Stored(), (std::map<std::string, int>{{c.key, c.value}})) << c.key;
    }
    game_->GameMode = name;
    Store().DeleteAll();
    GlobalValue::isWatchVideoAds(true);
    EXPECT_EQ(Stored(), (std::map<std::string, int>{{"Arcade TimeChallengeisWatchVideoAds", 1}}));
}

TEST_F(GlobalValueTest, ReadsComeBackFromTheirOwnKeysOnly) {
    GlobalValue::Reach("Classic Hard", 5);
    GlobalValue::CurrentScore("Classic Hard", 50);
    GlobalValue::HighScore("Classic Hard", 80);
    GlobalValue::HINT("Classic Hard", 3);
    GlobalValue::SWAP("Classic Hard", 2);
    EXPECT_EQ(GlobalValue::Reach("Classic Hard"), 5);
    EXPECT_EQ(GlobalValue::CurrentScore("Classic Hard"), 50);
    EXPECT_EQ(GlobalValue::HighScore("Classic Hard"), 80);
    EXPECT_EQ(GlobalValue::HINT("Classic Hard"), 3);
    EXPECT_EQ(GlobalValue::SWAP("Classic Hard"), 2);
    // Case matters and two names never share a key.
    EXPECT_EQ(GlobalValue::Reach("classic hard"), 1);
    EXPECT_EQ(GlobalValue::HighScore("Classic Easy"), 0);
}

TEST_F(GlobalValueTest, ReachingLevelOneClearsTheVideoFlagOfTheGameInProgress) {
    GlobalValue::isWatchVideoAds(true);
    ASSERT_TRUE(GlobalValue::isWatchVideoAds());

    GlobalValue::Reach("Arcade Explosion", 2);
    EXPECT_TRUE(GlobalValue::isWatchVideoAds()) << "only level 1 touches the flag";

    GlobalValue::Reach("Arcade Explosion", 1);
    EXPECT_FALSE(GlobalValue::isWatchVideoAds());
    // The flag's key comes from GameManager.GameMode, never from the argument.
    EXPECT_EQ(Stored(), (std::map<std::string, int>{{"Arcade ExplosionReach", 1},
                                                    {"Classic EasyisWatchVideoAds", 0}}));
}

TEST_F(GlobalValueTest, ResetModeGoesBackToLevelOneWithNoScoreAndKeepsTheRest) {
    const std::string name = "Classic Medium";
    GlobalValue::Reach(name, 9);
    GlobalValue::CurrentScore(name, 400);
    GlobalValue::HighScore(name, 650);
    GlobalValue::HINT(name, 4);
    GlobalValue::SWAP(name, 6);
    GlobalValue::isWatchVideoAds(true);

    GlobalValue::ResetMode(name);

    EXPECT_EQ(Stored(), (std::map<std::string, int>{{"Classic MediumReach", 1},
                                                    {"Classic MediumCurrentScore", 0},
                                                    {"Classic MediumHighScore", 650},
                                                    {"Classic MediumHINT", 4},
                                                    {"Classic MediumSWAP", 6},
                                                    {"Classic EasyisWatchVideoAds", 0}}));
}

TEST_F(GlobalValueTest, AClearedStoreReadsTheDefaults) {
    const std::string name = "Arcade NoMistake";
    GlobalValue::Reach(name, 3);
    GlobalValue::CurrentScore(name, 10);
    GlobalValue::HighScore(name, 20);
    GlobalValue::HINT(name, 1);
    GlobalValue::SWAP(name, 1);
    game_->GameMode = name;
    GlobalValue::isWatchVideoAds(true);

    GlobalValue::DeleteAll();

    EXPECT_TRUE(Store().All().empty());
    EXPECT_EQ(GlobalValue::Reach(name), 1);
    EXPECT_EQ(GlobalValue::CurrentScore(name), 0);
    EXPECT_EQ(GlobalValue::HighScore(name), 0);
    EXPECT_EQ(GlobalValue::HINT(name), 0);
    EXPECT_EQ(GlobalValue::SWAP(name), 0);
    EXPECT_FALSE(GlobalValue::isWatchVideoAds());
}

TEST_F(GlobalValueTest, WritersStoreWhatTheyAreGivenUnchecked) {
    GlobalValue::Reach("Classic Easy", 0);
    GlobalValue::Reach("Classic Medium", -3);
    GlobalValue::HighScore("Classic Hard", INT32_MAX);
    EXPECT_EQ(GlobalValue::Reach("Classic Easy"), 0);
    EXPECT_EQ(GlobalValue::Reach("Classic Medium"), -3);
    EXPECT_EQ(GlobalValue::HighScore("Classic Hard"), INT32_MAX);
}

// The switches are kept as the player leaves them and come back in a new session;
// a store without them starts with both on.
TEST_F(GlobalValueTest, TheSoundSwitchesAreKeptAcrossSessions) {
    GlobalValue::LoadSwitches();
    EXPECT_TRUE(GlobalValue::isMusic);
    EXPECT_TRUE(GlobalValue::isSound);
    GlobalValue::TurnMusic();
    EXPECT_FALSE(GlobalValue::isMusic);
    EXPECT_EQ(Stored(), (std::map<std::string, int>{{"isMusic", 0}}));
    GlobalValue::TurnSound();
    GlobalValue::TurnSound();
    GlobalValue::TurnSound();
    EXPECT_EQ(Stored(), (std::map<std::string, int>{{"isMusic", 0}, {"isSound", 0}}));

    GlobalValue::ResetSession();  // a new run of the game on the same store
    ASSERT_TRUE(GlobalValue::isMusic);
    GlobalValue::LoadSwitches();
    EXPECT_FALSE(GlobalValue::isMusic);
    EXPECT_FALSE(GlobalValue::isSound);
    GlobalValue::TurnMusic();
    GlobalValue::ResetSession();
    GlobalValue::LoadSwitches();
    EXPECT_TRUE(GlobalValue::isMusic);
    EXPECT_FALSE(GlobalValue::isSound);
}

// Another copy of the game saved further on in the same file. What this copy saves
// after it lowers neither the level nor the best score, the score and counts go with
// the level, and only a reset goes back to level 1.
TEST(GlobalValueOnFile, ProgressNeverGoesBelowWhatAnotherCopySavedExceptByAReset) {
    testing::TestGame game;
    testing::SessionSetup setup;
    setup.scene = "Home";
    ASSERT_TRUE(game.StartSession(setup));
    const std::string name = "Classic Easy";
    sqlite3* other = nullptr;
    sqlite3_open(game.Store().FilePath().c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other,
                           "INSERT INTO prefs VALUES('Classic EasyReach', 5), "
                           "('Classic EasyCurrentScore', 900), ('Classic EasyHighScore', 1234), "
                           "('Classic EasyHINT', 3), ('Classic EasySWAP', 2)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    {
        auto save = GlobalValue::SaveTogether();
        GlobalValue::Reach(name, 3);
        GlobalValue::CurrentScore(name, 40);
        GlobalValue::HighScore(name, 40);
        GlobalValue::HINT(name, 1);
        GlobalValue::SWAP(name, 1);
    }
    EXPECT_EQ(GlobalValue::Reach(name), 5);
    EXPECT_EQ(GlobalValue::CurrentScore(name), 900);
    EXPECT_EQ(GlobalValue::HighScore(name), 1234);
    EXPECT_EQ(GlobalValue::HINT(name), 3);
    EXPECT_EQ(GlobalValue::SWAP(name), 2);
    GlobalValue::ResetMode(name);
    EXPECT_EQ(GlobalValue::Reach(name), 1);
    EXPECT_EQ(GlobalValue::CurrentScore(name), 0);
    EXPECT_EQ(GlobalValue::HighScore(name), 1234);
}

}  // namespace
}  // namespace onet
