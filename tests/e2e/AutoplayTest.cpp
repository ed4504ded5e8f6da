// The bot that plays like a person: every level of every set must be winnable by it at
// 1.5 seconds per pair within half the level's clock, and its command line must report what
// it played.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "app/LevelSetFile.h"
#include "engine/core/Log.h"
#include "tests/TempDir.h"

namespace onet {
namespace {

// Gives 0 when the set's file can't be read, after recording the reason as a failure; the caller's
// check for more than 0 then stops the test.
int LevelCount(const ModeSet& set) {
    std::string error;
    const std::optional<LevelSetFile> file = ReadLevelSetFile(ONET_ASSETS_DIR, set, error);
    EXPECT_TRUE(file) << error;
    return file ? file->levels : 0;
}

// Supplies the parameters of EveryLevel. gtest asks for them before it runs a test, so this can't
// rely on anything a fixture sets up.
std::vector<std::string> SetFiles() {
    std::vector<std::string> files;
    for (const ModeSet& set : ModeSets()) files.push_back(set.file);
    return files;
}

// Plays one level in a session of its own, so nothing is carried over in the session object from
// one call to the next. The bot's options come by value because the mode, first level and level
// count are overwritten here; pace, slips, tries and hints stay as the caller set them. The same
// seed goes to both the session and the bot.
GameRecord PlayOneLevel(const ModeSet& set, int level, std::uint64_t seed, AutoplayOptions bot) {
    Options options;
    options.headless = true;
    options.seed = seed;
    options.memoryStore = true;
    bot.mode = set.file;
    bot.firstLevel = level;
    bot.levels = 1;
    GameSession session(options);
    std::string error;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can't be used in a function that
    // returns a value.
    EXPECT_TRUE(session.Start(error)) << error;
    return Autoplay(session, set, bot, seed).Play();
}

// Shorthand for a bot that differs from the defaults only in its pace. A number as the fourth
// argument picks this overload, and an AutoplayOptions picks the one above.
GameRecord PlayOneLevel(const ModeSet& set, int level, std::uint64_t seed, double pace = 1.5) {
    AutoplayOptions bot;
    bot.pace = pace;
    return PlayOneLevel(set, level, seed, bot);
}

// The sweep plays many games, so the log echo is off while it runs. TearDown turns it on again
// even when an ASSERT leaves the test early.
class EveryLevel : public ::testing::TestWithParam<std::string> {
    void SetUp() override { engine::SetLogEcho(false); }
    void TearDown() override { engine::SetLogEcho(true); }
};

// Runs once per set and plays each of its levels with two seeds. A level of 200 s must be won by
// 100 s; if the time grows in step with the pace, 2.5 s a pair turns that into about 167 s, still
// inside the limit.
TEST_P(EveryLevel, IsWonAtOnePointFiveSecondsPerPairInHalfItsClock) {
    const ModeSet* set = FindModeSet(GetParam());
    ASSERT_NE(set, nullptr);
    int levels = LevelCount(*set);
    ASSERT_GT(levels, 0) << set->file << " lists no levels";
    for (int level = 1; level <= levels; ++level) {
        for (std::uint64_t seed : {1, 2}) {
            GameRecord game = PlayOneLevel(*set, level, seed);
            std::string which = set->storeName + " level " + std::to_string(level) + ", seed " +
                                std::to_string(seed);
            // Must be an ASSERT, since levels[0] is read next. It ends the whole set's test, while
            // the EXPECTs below let the remaining levels and seeds play on.
            ASSERT_EQ(game.levels.size(), 1u) << which << ": the bot never started the level";
            const PlayedLevel& played = game.levels[0];
            EXPECT_EQ(played.level, level) << which;
            EXPECT_TRUE(played.Won()) << which << ": " << played.result << " after " << played.clock
                                      << " of " << played.limit << " s, " << played.swaps
                                      << " swaps, stuck " << played.stuck << " times";
            // Room for a slower player: at 2.5 s a pair the same game still ends in time.
            EXPECT_LE(played.clock, 0.5 * played.limit)
                << which << ": " << played.clock << " of " << played.limit << " s";
            // A won level still fails if the game logged an error, and each line is reported
            // separately.
            for (const std::string& e : game.errors)
                ADD_FAILURE() << which << ": error-log line \"" << e << "\"";
        }
    }
}

// The set's file name becomes the last part of the test's name, so it has to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Sets, EveryLevel, ::testing::ValuesIn(SetFiles()),
                         [](const auto& info) { return info.param; });

// Too slow for the clock: the level is lost after most of the board has scored, and a lost
// level earns no star however far the star bar got.
TEST(AutoplayRecord, ALostLevelHasNoStar) {
    engine::SetLogEcho(false);
    GameRecord game = PlayOneLevel(*FindModeSet("ClassicEasy"), 1, 1, 8);
    // The echo comes back on before the first ASSERT, because a plain TEST has no TearDown to
    // restore it if that ASSERT returns early.
    engine::SetLogEcho(true);
    ASSERT_EQ(game.levels.size(), 1u);
    const PlayedLevel& played = game.levels[0];
    EXPECT_EQ(played.result, "out of time");
    // Shows that tiles were matched before time ran out, so the zero stars below come from losing
    // and not from an idle bot.
    EXPECT_GT(played.score, 0);
    EXPECT_EQ(played.stars, 0);
}

// A person who slips on a no-mistake board loses it, and plays it again while tries last.
TEST(AutoplayPerson, PlaysALevelLostOnAWrongPickAgain) {
    engine::SetLogEcho(false);
    AutoplayOptions bot;
    bot.slips = 0.5;
    bot.tries = 3;
    GameRecord game = PlayOneLevel(*FindModeSet("ArcadeNoMistake"), 2, 1, bot);
    engine::SetLogEcho(true);
    // The record holds one entry per try, not per level: PlayOneLevel asks for a single level, yet
    // three tries leave three entries, all for level 2.
    ASSERT_EQ(game.levels.size(), 3u) << "half the pairs slip: every try ends on a wrong pick";
    for (const PlayedLevel& played : game.levels) {
        EXPECT_EQ(played.level, 2);
        EXPECT_EQ(played.result, "wrong pick");
    }
    EXPECT_TRUE(game.errors.empty());
}

// A person slow to find a pair presses HINT, and hints spent are counted.
TEST(AutoplayPerson, PressesHintAfterALongSearch) {
    engine::SetLogEcho(false);
    AutoplayOptions slow;
    slow.pace = 3;
    // Far below the pace of 3 s, so that slow searches reach the hint threshold within this one
    // level.
    slow.hintAfter = 0.5;
    GameRecord hinted = PlayOneLevel(*FindModeSet("ClassicEasy"), 1, 1, slow);
    // Copies the slow bot so that the two games share set, level, seed and pace and differ only in
    // hintAfter, where 0 means that no hint is pressed.
    AutoplayOptions never = slow;
    never.hintAfter = 0;
    GameRecord unhinted = PlayOneLevel(*FindModeSet("ClassicEasy"), 1, 1, never);
    engine::SetLogEcho(true);
    ASSERT_EQ(hinted.levels.size(), 1u);
    ASSERT_EQ(unhinted.levels.size(), 1u);
    EXPECT_TRUE(hinted.levels[0].Won()) << hinted.levels[0].result;
    EXPECT_GT(hinted.levels[0].hints, 0);
    EXPECT_EQ(unhinted.levels[0].hints, 0);
    // Hints come at 0.5 s: the person who presses them finds pairs sooner.
    EXPECT_LT(hinted.levels[0].played, unhinted.levels[0].played);
}

// Runs the app in this process as if from a shell; the first argument stands for the program's
// name. args is a copy because argv needs writable characters, and it must not change once the
// pointers into it are taken.
int RunOnet(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return RunApp(static_cast<int>(argv.size()), argv.data());
}

TEST(AutoplayCommandLine, PlaysLevelsInARowFromTheHomeScreenAndReportsThemAsJson) {
    testing::TempDir dir;
    std::string report = dir.Path() + "/report.json";
    ASSERT_EQ(RunOnet({"onet", "--headless", "--autoplay", "classic easy", "--levels", "2",
                       "--seeds", "2", "--report", report}),
              0);
    engine::SetLogEcho(true);
    std::ifstream in(report);
    // The last argument turns exceptions off, so a missing, empty or malformed report gives a
    // discarded value, which the next line catches.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    ASSERT_EQ(json["levels"].size(), 4u) << "two levels for each of two seeds";
    // Levels run inside seeds: k = 0, 1, 2, 3 stands for level 1 then 2 of seed 1, then level 1
    // then 2 of seed 2.
    for (size_t k = 0; k < 4; ++k) {
        const auto& l = json["levels"][k];
        EXPECT_EQ(l["mode"], "Classic Easy");
        EXPECT_EQ(l["level"], 1 + static_cast<int>(k % 2)) << "the second level follows the first";
        EXPECT_EQ(l["seed"], 1 + static_cast<int>(k / 2));
        EXPECT_EQ(l["result"], "won");
        EXPECT_EQ(l["hints"], 0) << "the bot never spends a hint";
        EXPECT_GT(l["score"].get<int>(), 0);
        EXPECT_GT(l["clock"].get<double>(), 0);
    }
    // One game per seed, each holding both of its levels.
    EXPECT_EQ(json["games"].size(), 2u);
}

// Case and spaces don't matter, and a distinctive part such as "HARD" is enough to name a set.
TEST(AutoplayModes, AreFoundByTheNamesThePlayerAndTheStoreUse) {
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {{"Classic Hard", "ClassicHard"},
                 {"classichard", "ClassicHard"},
                 {"HARD", "ClassicHard"},
                 {"TIME CHALLENGE", "ArcadeTimeChallenge"},
                 {"Arcade NoMistake", "ArcadeNoMistake"},
                 {" no mistake ", "ArcadeNoMistake"}};
    for (const Case& c : cases) {
        const ModeSet* set = FindModeSet(c.name);
        ASSERT_NE(set, nullptr) << c.name;
        EXPECT_EQ(set->file, c.file) << c.name;
    }
    // "Classic" begins the names of both the easy and the hard set, so it settles on neither and
    // nothing is found.
    EXPECT_EQ(FindModeSet("Classic"), nullptr);
    EXPECT_EQ(FindModeSet(""), nullptr);
}

// Each command line has one thing wrong with it, so a status of 2 can be put down to that alone:
// an unknown mode, no --headless, a pace of zero, a fractional level count, or a script alongside
// autoplay.
TEST(AutoplayCommandLine, RefusesWhatItCannotPlay) {
    EXPECT_EQ(RunOnet({"onet", "--headless", "--autoplay", "Classic Impossible"}), 2);
    EXPECT_EQ(RunOnet({"onet", "--autoplay", "ClassicEasy"}), 2) << "needs --headless";
    EXPECT_EQ(RunOnet({"onet", "--headless", "--autoplay", "ClassicEasy", "--pace", "0"}), 2);
    EXPECT_EQ(RunOnet({"onet", "--headless", "--autoplay", "ClassicEasy", "--levels", "1.5"}), 2);
    EXPECT_EQ(RunOnet({"onet", "--headless", "--autoplay", "ClassicEasy", "--script", "-"}), 2);
}

}  // namespace
}  // namespace onet
