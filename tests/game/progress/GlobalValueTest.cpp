/*
 * Checks how progress and switches become integer entries in the store, what is read when an entry
 * is missing, and which writes touch more than their own key. Tests that compare the whole store
 * through Stored() also fail on a stray key. The video flag takes its key from the GameManager's
 * current mode, so the fixture puts a manager in the world first. The sound switches live in
 * static fields and come back from the store through Settings::Load. The last test runs on a
 * session's file, where a second SQLite connection plays the part of another copy of the game.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <map>

#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "game/control/GameManager.h"
#include "game/progress/GlobalValue.h"
#include "game/settings/Settings.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

class GlobalValueTest : public testing::GameTest {
protected:
    void SetUp() override {
        // isWatchVideoAds is keyed by the game in progress.
        game_ = Add(Make("Managers"))->AddComponent<GameManager>();
        // With this mode the flag is stored as "Classic EasyisWatchVideoAds" until a test changes
        // GameMode.
        game_->GameMode = "Classic Easy";
    }

    // Copies the entries into an ordered map, so one comparison covers the keys, the values and
    // the absence of anything else.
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
    // The writes are wrapped in lambdas so that each runs after the store is emptied for its own
    // case. The -2 shows that a count is stored without being raised to zero.
    const Case cases[] = {
        {[&] { GlobalValue::Reach(Store(), name, 4); }, "Arcade TimeChallengeReach", 4},
        {[&] { GlobalValue::CurrentScore(Store(), name, 120); }, "Arcade TimeChallengeCurrentScore",
         120},
        {[&] { GlobalValue::HighScore(Store(), name, 300); }, "Arcade TimeChallengeHighScore", 300},
        {[&] { GlobalValue::HINT(Store(), name, 7); }, "Arcade TimeChallengeHINT", 7},
        {[&] { GlobalValue::SWAP(Store(), name, -2); }, "Arcade TimeChallengeSWAP", -2},
    };
    for (const Case& c : cases) {
        Store().DeleteAll();
        c.write();
        EXPECT_EQ(Stored(), (std::map<std::string, int>{{c.key, c.value}})) << c.key;
    }
    // The flag's setter takes no mode name, so its key is steered through GameMode. True is stored
    // as 1.
    game_->GameMode = name;
    Store().DeleteAll();
    GlobalValue::isWatchVideoAds(Store(), true);
    EXPECT_EQ(Stored(), (std::map<std::string, int>{{"Arcade TimeChallengeisWatchVideoAds", 1}}));
}

// A world that comes and goes beside the game's (a second session, a tool's scratch world)
// leaves the game writing to its own store, not to one in memory.
TEST_F(GlobalValueTest, AnotherWorldComingAndGoingLeavesTheGameItsOwnStore) {
    { engine::World other; }
    game_->HintLeft = 4;
    game_->SwapLeft = 2;
    // Going home saves the counts under the mode in progress. The fallback of -1 below differs
    // from both counts, so a write that went to another store would show.
    game_->Home();
    EXPECT_EQ(Store().GetInt("Classic EasyHINT", -1), 4);
    EXPECT_EQ(Store().GetInt("Classic EasySWAP", -1), 2);
}

TEST_F(GlobalValueTest, ReadsComeBackFromTheirOwnKeysOnly) {
    // The five values all differ, so a read from a neighbouring key would give a wrong number.
    GlobalValue::Reach(Store(), "Classic Hard", 5);
    GlobalValue::CurrentScore(Store(), "Classic Hard", 50);
    GlobalValue::HighScore(Store(), "Classic Hard", 80);
    GlobalValue::HINT(Store(), "Classic Hard", 3);
    GlobalValue::SWAP(Store(), "Classic Hard", 2);
    EXPECT_EQ(GlobalValue::Reach(Store(), "Classic Hard"), 5);
    EXPECT_EQ(GlobalValue::CurrentScore(Store(), "Classic Hard"), 50);
    EXPECT_EQ(GlobalValue::HighScore(Store(), "Classic Hard"), 80);
    EXPECT_EQ(GlobalValue::HINT(Store(), "Classic Hard"), 3);
    EXPECT_EQ(GlobalValue::SWAP(Store(), "Classic Hard"), 2);
    // Case matters and two names never share a key.
    EXPECT_EQ(GlobalValue::Reach(Store(), "classic hard"), 1);
    // A missing score reads 0, while a missing level reads 1.
    EXPECT_EQ(GlobalValue::HighScore(Store(), "Classic Easy"), 0);
}

TEST_F(GlobalValueTest, ReachingLevelOneClearsTheVideoFlagOfTheGameInProgress) {
    GlobalValue::isWatchVideoAds(Store(), true);
    ASSERT_TRUE(GlobalValue::isWatchVideoAds(Store()));

    GlobalValue::Reach(Store(), "Arcade Explosion", 2);
    EXPECT_TRUE(GlobalValue::isWatchVideoAds(Store())) << "only level 1 touches the flag";

    // The flag is cleared by storing 0, not by removing its entry. One call therefore leaves two
    // entries: the level under the argument's name and the flag under "Classic Easy".
    GlobalValue::Reach(Store(), "Arcade Explosion", 1);
    EXPECT_FALSE(GlobalValue::isWatchVideoAds(Store()));
    // The flag's key comes from GameManager.GameMode, never from the argument.
    EXPECT_EQ(Stored(), (std::map<std::string, int>{{"Arcade ExplosionReach", 1},
                                                    {"Classic EasyisWatchVideoAds", 0}}));
}

TEST_F(GlobalValueTest, ResetModeGoesBackToLevelOneWithNoScoreAndKeepsTheRest) {
    const std::string name = "Classic Medium";
    GlobalValue::Reach(Store(), name, 9);
    GlobalValue::CurrentScore(Store(), name, 400);
    GlobalValue::HighScore(Store(), name, 650);
    GlobalValue::HINT(Store(), name, 4);
    GlobalValue::SWAP(Store(), name, 6);
    GlobalValue::isWatchVideoAds(Store(), true);

    // Level 9 becomes 1 and score 400 becomes 0, while the best score, hints and swaps stay. The
    // flag that drops to 0 belongs to Classic Easy, the game in progress, although Classic Medium
    // is the mode being reset.
    GlobalValue::ResetMode(Store(), name);

    EXPECT_EQ(Stored(), (std::map<std::string, int>{{"Classic MediumReach", 1},
                                                    {"Classic MediumCurrentScore", 0},
                                                    {"Classic MediumHighScore", 650},
                                                    {"Classic MediumHINT", 4},
                                                    {"Classic MediumSWAP", 6},
                                                    {"Classic EasyisWatchVideoAds", 0}}));
}

TEST_F(GlobalValueTest, AClearedStoreReadsTheDefaults) {
    const std::string name = "Arcade NoMistake";
    GlobalValue::Reach(Store(), name, 3);
    GlobalValue::CurrentScore(Store(), name, 10);
    GlobalValue::HighScore(Store(), name, 20);
    GlobalValue::HINT(Store(), name, 1);
    GlobalValue::SWAP(Store(), name, 1);
    // The flag has to be written under the same mode as the rest, or the last check below would
    // read a key that was never set.
    game_->GameMode = name;
    GlobalValue::isWatchVideoAds(Store(), true);

    GlobalValue::DeleteAll(Store());

    EXPECT_TRUE(Store().All().empty());
    EXPECT_EQ(GlobalValue::Reach(Store(), name), 1);
    EXPECT_EQ(GlobalValue::CurrentScore(Store(), name), 0);
    EXPECT_EQ(GlobalValue::HighScore(Store(), name), 0);
    EXPECT_EQ(GlobalValue::HINT(Store(), name), 0);
    EXPECT_EQ(GlobalValue::SWAP(Store(), name), 0);
    EXPECT_FALSE(GlobalValue::isWatchVideoAds(Store()));
}

TEST_F(GlobalValueTest, WritersStoreWhatTheyAreGivenUnchecked) {
    // A stored 0 must read back as 0 and not as the level's default of 1, so a read has to tell a
    // missing entry from a zero.
    GlobalValue::Reach(Store(), "Classic Easy", 0);
    GlobalValue::Reach(Store(), "Classic Medium", -3);
    GlobalValue::HighScore(Store(), "Classic Hard", INT32_MAX);
    EXPECT_EQ(GlobalValue::Reach(Store(), "Classic Easy"), 0);
    EXPECT_EQ(GlobalValue::Reach(Store(), "Classic Medium"), -3);
    EXPECT_EQ(GlobalValue::HighScore(Store(), "Classic Hard"), INT32_MAX);
}

// The switches are kept as the player leaves them and come back in a new session;
// a store without them starts with both on.
TEST_F(GlobalValueTest, TheSoundSwitchesAreKeptAcrossSessions) {
    Settings::Load(Store());
    EXPECT_TRUE(GlobalValue::isMusic);
    EXPECT_TRUE(GlobalValue::isSound);
    GlobalValue::TurnMusic(Store());
    EXPECT_FALSE(GlobalValue::isMusic);
    EXPECT_EQ(Stored(), (std::map<std::string, int>{{"isMusic", 0}}));
    // Starting from on, three turns give off, on, off, so 0 is stored. Music was turned once, and
    // its entry must not change along the way.
    GlobalValue::TurnSound(Store());
    GlobalValue::TurnSound(Store());
    GlobalValue::TurnSound(Store());
    EXPECT_EQ(Stored(), (std::map<std::string, int>{{"isMusic", 0}, {"isSound", 0}}));

    // This puts the switches back on in memory and leaves the store alone, which is why Load can
    // turn them off again below.
    GlobalValue::ResetSession();  // a new run of the game on the same store
    ASSERT_TRUE(GlobalValue::isMusic);
    Settings::Load(Store());
    EXPECT_FALSE(GlobalValue::isMusic);
    EXPECT_FALSE(GlobalValue::isSound);
    // The turn works from the loaded state, off to on, and must be stored as such; sound is not
    // touched and stays off in the next session.
    GlobalValue::TurnMusic(Store());
    GlobalValue::ResetSession();
    Settings::Load(Store());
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
    // These rows reach the file through a second connection, behind the running session's back.
    // The game's own store must notice them when it next saves.
    ASSERT_EQ(sqlite3_exec(other,
                           "INSERT INTO prefs VALUES('Classic EasyReach', 5), "
                           "('Classic EasyCurrentScore', 900), ('Classic EasyHighScore', 1234), "
                           "('Classic EasyHINT', 3), ('Classic EasySWAP', 2)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    {
        // The guard has to be a named variable: a temporary would be destroyed at the end of this
        // statement, before the five writes. The reads come after the block, once the guard is
        // gone.
        auto save = GlobalValue::SaveTogether(game.Store());
        GlobalValue::Reach(game.Store(), name, 3);
        GlobalValue::CurrentScore(game.Store(), name, 40);
        GlobalValue::HighScore(game.Store(), name, 40);
        GlobalValue::HINT(game.Store(), name, 1);
        GlobalValue::SWAP(game.Store(), name, 1);
    }
    // Level 3 is behind the stored 5, so the score of 900 and the counts 3 and 2 stay with level
    // 5, and 40 does not replace the best score of 1234.
    EXPECT_EQ(GlobalValue::Reach(game.Store(), name), 5);
    EXPECT_EQ(GlobalValue::CurrentScore(game.Store(), name), 900);
    EXPECT_EQ(GlobalValue::HighScore(game.Store(), name), 1234);
    EXPECT_EQ(GlobalValue::HINT(game.Store(), name), 3);
    EXPECT_EQ(GlobalValue::SWAP(game.Store(), name), 2);
    // A reset is allowed to lower the level from 5 to 1 and the score from 900 to 0; the best
    // score still stays.
    GlobalValue::ResetMode(game.Store(), name);
    EXPECT_EQ(GlobalValue::Reach(game.Store(), name), 1);
    EXPECT_EQ(GlobalValue::CurrentScore(game.Store(), name), 0);
    EXPECT_EQ(GlobalValue::HighScore(game.Store(), name), 1234);
}

}  // namespace
}  // namespace onet
