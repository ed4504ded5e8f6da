// The play screen picks the level set of the chosen mode, copies the mode's
// stored progress into the game controller and switches on the stored level's board.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/board/HandleGameplay.h"
#include "game/progress/GameModeManager.h"
#include "game/progress/GameMode_Classic.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::TestGame;

// Loads the play screen through TestGame and checks which level set and board come on and what
// reaches the game controller. Loading leaves one set on, chosen by GlobalValue::gameMode. That
// set's start then reads the mode's keys, fills the controller and switches on one board. Tests
// therefore store values first, load next, and run a frame before looking at the board or the
// counts. Sets and boards are looked up again after each load instead of being kept from the one
// before.
GameModeManager& Picker(TestGame& play) {
    auto* picker = play.World().FindObjectOfType<GameModeManager>();
    EXPECT_NE(picker, nullptr);
    return *picker;
}

// The level sets switched on, by object name.
std::vector<std::string> ActiveSets(TestGame& play) {
    std::vector<std::string> names;
    // The search passes over sets that are switched off, so the list shows a second set left on as
    // an extra name.
    for (GameMode_Classic* set : play.World().FindObjectsOfType<GameMode_Classic>())
        names.push_back(set->GetObject()->Name());
    return names;
}

// Empty between the load and the set's start, and one board after it; callers check the size
// before they index.
std::vector<HandleGameplay*> ActiveBoards(TestGame& play) {
    return play.World().FindObjectsOfType<HandleGameplay>();
}

GameMode_Classic& ActiveSet(TestGame& play) {
    auto* set = play.World().FindObjectOfType<GameMode_Classic>();
    EXPECT_NE(set, nullptr);
    return *set;
}

TEST(LevelSet, TheModeChosenOnTheHomeScreenOpensItsSet) {
    struct Case {
        const char* mode;
        const char* set;
        const char* name;
    };
    const Case cases[] = {
        {"ClassicEasy", "ClassicEasy", "Classic Easy"},
        {"ClassicMedium", "ClassicMedium", "Classic Medium"},
        {"ClassicHard", "ClassicHard", "Classic Hard"},
        // Falling tiles belong to single boards; the mode itself plays the easy set.
        {"Gravity", "ClassicEasy", "Classic Easy"},
        {"Explosion", "ArcadeExplosion", "Arcade Explosion"},
        {"TimeChallenge", "ArcadeTimeChallenge", "Arcade TimeChallenge"},
        {"NoMistake", "ArcadeNoMistake", "Arcade NoMistake"},
    };
    // One session goes through all the modes, so a set or board left over from the mode before
    // would show up as a second entry.
    TestGame play;
    ASSERT_TRUE(play.StartSession());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        play.LoadMode(c.mode);
        play.Frames(1);
        EXPECT_EQ(ActiveSets(play), std::vector<std::string>{c.set});
        EXPECT_EQ(play.Game().GameMode, c.name);
        // Stops the test here if the count is wrong, since the next lines index the first board.
        ASSERT_EQ(ActiveBoards(play).size(), 1u);
        // No progress has been stored for these modes, so each opens at its first level.
        EXPECT_EQ(ActiveBoards(play)[0]->GetObject()->Name(), "Level01");
        // The shared instance has to follow the board now on, not stay with the one from the mode
        // before.
        EXPECT_EQ(HandleGameplay::Instance, ActiveBoards(play)[0]);
    }
}

TEST(LevelSet, AModeNumberOutsideTheListOpensTheEasySet) {
    TestGame play;
    ASSERT_TRUE(play.StartSession());
    // Written straight into the global, because LoadMode takes a mode's name and no name stands
    // for 42. The scene is then loaded by a driver command.
    GlobalValue::gameMode = static_cast<GameMode>(42);
    ASSERT_TRUE(play.Do({{"cmd", "load"}, {"scene", "play"}})["ok"].get<bool>());
    play.Frames(1);
    EXPECT_EQ(ActiveSets(play), std::vector<std::string>{"ClassicEasy"});
}

TEST(LevelSet, ItCopiesTheStoredProgressOfItsModeBeforeTheFirstFrame) {
    TestGame play;
    ASSERT_TRUE(play.StartSession());
    // The five values all differ, so a value copied into the wrong field cannot pass. They are
    // stored before the load because the set reads them at its start.
    play.Store().SetInt("Classic MediumReach", 4);
    play.Store().SetInt("Classic MediumCurrentScore", 230);
    play.Store().SetInt("Classic MediumHighScore", 500);
    play.Store().SetInt("Classic MediumHINT", 2);
    play.Store().SetInt("Classic MediumSWAP", 1);
    play.Store().SetInt("Classic EasyReach", 9);  // another mode's progress is not read
    play.LoadMode("ClassicMedium");
    play.Frames(1);

    GameManager& gm = play.Game();
    GameMode_Classic& set = ActiveSet(play);
    EXPECT_EQ(gm.GameMode, "Classic Medium");
    // The message is the set's own and does not come from the store.
    EXPECT_EQ(gm.Message, set.Message);
    EXPECT_EQ(gm.BestScore, 500);
    EXPECT_EQ(gm.Score, 230);
    EXPECT_EQ(gm.CurrentLevel, 4);
    EXPECT_EQ(gm.TotalLevel, static_cast<int>(set.Levels.size()));
    EXPECT_EQ(gm.HintLeft, 2);
    EXPECT_EQ(gm.SwapLeft, 1);
    ASSERT_EQ(ActiveBoards(play).size(), 1u);
    // Reach counts levels from 1 and Levels is indexed from 0, so a stored 4 is Levels[3].
    EXPECT_EQ(ActiveBoards(play)[0], set.Levels[3]);
}

TEST(LevelSet, LevelOneGrantsTheSetsOwnHintsAndSwapsWhateverIsStored) {
    TestGame play;
    ASSERT_TRUE(play.StartSession());
    for (const char* mode : {"ClassicHard", "Explosion"}) {
        SCOPED_TRACE(mode);
        // Starts each mode from an empty store, so nothing kept for the mode before plays a part.
        for (auto& [key, value] : play.Store().All()) play.Store().DeleteKey(key);
        play.LoadMode(mode);
        play.Frames(1);
        // Stored keys begin with the controller's name for the mode, such as Classic Hard, not
        // with the ClassicHard passed to LoadMode. The first load is there to learn it.
        std::string name = play.Game().GameMode;
        play.Store().SetInt(name + "HINT", 99);
        play.Store().SetInt(name + "SWAP", 0);
        // Reach is stored as 1 and not left out, so the grant is shown to depend on the level and
        // not on a missing key.
        play.Store().SetInt(name + "Reach", 1);
        play.LoadMode(mode);
        play.Frames(1);
        GameMode_Classic& set = ActiveSet(play);
        EXPECT_EQ(play.Game().HintLeft, set.Hint);
        EXPECT_EQ(play.Game().SwapLeft, set.Swap);
        // If the set's own count were 99, the check on HintLeft could not tell a grant from the
        // stored value.
        EXPECT_NE(set.Hint, 99);
    }
}

TEST(LevelSet, AStoredLevelOutsideTheSetIsPlayedAndShownAsItsFirstOrLast) {
    struct Case {
        int stored;
        size_t board;  // position in Levels
    };
    TestGame play;
    ASSERT_TRUE(play.StartSession());
    play.LoadMode("NoMistake");
    play.Frames(1);
    // Taken from the loaded set, so the cases still fit if levels are added. With 20 levels last
    // is 19: a stored 20 is the last level itself and 21 is the first number past it.
    const size_t last = ActiveSet(play).Levels.size() - 1;
    const Case cases[] = {{1, 0},
                          {0, 0},
                          {-5, 0},
                          {2, 1},
                          {static_cast<int>(last) + 1, last},
                          {static_cast<int>(last) + 2, last},
                          {999, last},
                          {1000000, last}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        play.Store().SetInt("Arcade NoMistakeReach", c.stored);
        play.LoadMode("NoMistake");
        play.Frames(1);
        GameMode_Classic& set = ActiveSet(play);
        ASSERT_EQ(ActiveBoards(play).size(), 1u);
        EXPECT_EQ(ActiveBoards(play)[0], set.Levels[c.board]);
        // The number shown is held to the set as well as the board: a stored -5 shows 1, and 999
        // shows the number of levels.
        EXPECT_EQ(play.Game().CurrentLevel, static_cast<int>(c.board) + 1)
            << "shown as the level played";
        // Only the loaded copy is brought into range; the stored number stays as it was, even at
        // 999.
        EXPECT_EQ(play.Store().GetInt("Arcade NoMistakeReach", 0), c.stored)
            << "the store is only read";
    }
}

TEST(LevelSet, AStoredCountBelowZeroReadsAsZero) {
    TestGame play;
    ASSERT_TRUE(play.StartSession());
    // Any level but the first will do: at level 1 the set grants its own hints and swaps, and the
    // stored -7 would never be seen.
    play.Store().SetInt("Classic EasyReach", 3);
    for (const char* suffix : {"HINT", "SWAP", "CurrentScore", "HighScore"})
        play.Store().SetInt(std::string("Classic Easy") + suffix, -7);
    play.LoadMode("ClassicEasy");
    play.Frames(1);
    EXPECT_EQ(play.Game().HintLeft, 0);
    EXPECT_EQ(play.Game().SwapLeft, 0);
    EXPECT_EQ(play.Game().Score, 0);
    EXPECT_EQ(play.Game().BestScore, 0);
}

TEST(LevelSet, EverySetStartsSwitchedOffBeforeItsOwnStart) {
    TestGame play;
    ASSERT_TRUE(play.StartSession());
    play.LoadMode("ClassicHard");
    // No frame has run since the load, so this is the state the picker alone leaves behind. A
    // Frames call before these checks would let the set's start switch its board on.
    GameModeManager& picker = Picker(play);
    // At creation the picker leaves exactly the chosen set on; no other set's start ever runs.
    for (engine::Object* set : {picker._ClassicEasy, picker._ClassicMedium, picker.ArcadeNoMistake,
                                picker.ArcadeExplosion, picker.ArcadeTimeChallenge})
        EXPECT_FALSE(set->ActiveSelf()) << set->Name();
    EXPECT_TRUE(picker._ClassicHard->ActiveSelf());
    EXPECT_TRUE(ActiveBoards(play).empty())
        << "the board waits for its set's start, before the first frame";
    play.Frames(1);
    EXPECT_EQ(ActiveBoards(play).size(), 1u);
}

}  // namespace
}  // namespace onet
