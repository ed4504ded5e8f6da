// The command line: every value read into its field, every odd value refused with a message
// that names the option and what it got.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/Options.h"

namespace onet {
namespace {

// Runs the parser on args as main would get them and returns its message, which is empty on
// success. The program's name goes in front because the first argument is not read as an option.
std::string Parse(std::vector<std::string> args, Options& options) {
    args.insert(args.begin(), "onet");
    // Filled only after the insertion above, which may move the strings and leave earlier pointers
    // dangling.
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

// The options are spread over several command lines because some exclude each other: --autoplay
// and --script can't be given together. Those that drive or picture a run also carry --headless,
// without which they are refused.
TEST(Options, EveryValueReachesItsField) {
    Options o;
    ASSERT_EQ(
        Parse({"--headless", "--seed",       "7",        "--screen", "800x600",   "--seconds",
               "2.5",        "--dt",         "0.02",     "--scene",  "practice",  "--data-dir",
               "d",          "--screenshot", "s.png",    "--assets", "a",         "--lang",
               "pt-BR",      "--languages",  "fr-CA,en", "--date",   "2028-02-29"},
              o),
        "");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.screenWidth, 800);
    EXPECT_EQ(o.screenHeight, 600);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_DOUBLE_EQ(o.dt, 0.02);
    EXPECT_EQ(o.scene, "practice");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.assetsDir, "a");
    EXPECT_EQ(o.lang, "pt-BR");
    EXPECT_EQ(o.languages, "fr-CA,en");
    // 2028 divides by 4 and is no century year, so it has a 29 February.
    EXPECT_EQ(o.today, (DailyDate{2028, 2, 29})) << "a leap day is a real date";

    // A bot run, with --hint-after at 0, the lowest value its range allows, to show that the limit
    // itself is accepted.
    Options bot;
    ASSERT_EQ(Parse({"--headless", "--autoplay", "HARD",  "--levels", "3",    "--from",
                     "2",          "--pace",     "2.5",   "--seeds",  "4",    "--report",
                     "r.json",     "--player",   "exact", "--slips",  "0.05", "--hint-after",
                     "0",          "--tries",    "3"},
                    bot),
              "");
    EXPECT_EQ(bot.autoplay.mode, "HARD");
    EXPECT_EQ(bot.autoplay.levels, 3);
    EXPECT_EQ(bot.autoplay.firstLevel, 2);
    EXPECT_DOUBLE_EQ(bot.autoplay.pace, 2.5);
    EXPECT_EQ(bot.autoplay.seeds, 4);
    EXPECT_EQ(bot.autoplay.report, "r.json");
    EXPECT_TRUE(bot.autoplay.exact);
    EXPECT_DOUBLE_EQ(bot.autoplay.slips, 0.05);
    EXPECT_DOUBLE_EQ(bot.autoplay.hintAfter, 0);
    EXPECT_EQ(bot.autoplay.tries, 3);

    Options script;
    ASSERT_EQ(Parse({"--headless", "--script", "-"}, script), "");
    EXPECT_EQ(script.script, "-");
    // Both spellings must set the same field, and neither needs --headless.
    for (const char* flag : {"--help", "-h"}) {
        Options help;
        EXPECT_EQ(Parse({flag}, help), "");
        EXPECT_TRUE(help.help) << flag;
    }
    Options version;
    EXPECT_EQ(Parse({"--version"}, version), "");
    EXPECT_TRUE(version.version);
}

// Most cases give one option alone, without --headless. A bad or missing value must therefore be
// reported before the check for options that belong together: a bare --script asks for its file
// name, not for --headless.
TEST(Options, OddValuesAreRefusedByName) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Many values lie just past a limit: 15 pixels where 16 is the least, 10001 where 10000 is the
    // most, 0.4 seconds per pair where 0.5 is the least. "nan" needs its own case because every
    // ordered comparison with it is false, so a plain test for less than 0 would let it through.
    // Of the dates, 2026-02-30 has the right shape but no such day, and 2026-1-05 is a real day in
    // the wrong shape. A missing value is quoted as an empty one.
    const Case cases[] = {
        {{"--seed", "-1"}, "--seed needs a whole number >= 0, got \"-1\""},
        {{"--seed", "1.5"}, "--seed needs a whole number >= 0, got \"1.5\""},
        {{"--seed", "2e18"}, "--seed needs a whole number >= 0, got \"2e18\""},
        {{"--seed"}, "--seed needs a whole number >= 0, got \"\""},
        {{"--screen", "800"},
         "--screen needs WIDTHxHEIGHT in pixels (16 to 16384 each), got \"800\""},
        {{"--screen", "15x600"},
         "--screen needs WIDTHxHEIGHT in pixels (16 to 16384 each), got \"15x600\""},
        {{"--screen", "800x600.5"},
         "--screen needs WIDTHxHEIGHT in pixels (16 to 16384 each), got \"800x600.5\""},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds >= 0, got \"-1\""},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds >= 0, got \"nan\""},
        {{"--dt", "2"}, "--dt needs a frame duration from 0.0001 to 1 second, got \"2\""},
        {{"--script"}, "--script needs a file name (or - for standard input)"},
        {{"--scene", ""}, "--scene needs a scene name"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--assets", ""}, "--assets needs a folder"},
        {{"--autoplay"}, "--autoplay needs a mode, such as \"Classic Hard\""},
        {{"--levels", "0"}, "--levels needs a whole number from 1 to 10000, got \"0\""},
        {{"--from", "10001"}, "--from needs a whole number from 1 to 10000, got \"10001\""},
        {{"--seeds", "two"}, "--seeds needs a whole number from 1 to 10000, got \"two\""},
        {{"--pace", "0.4"}, "--pace needs seconds per pair from 0.5 to 60, got \"0.4\""},
        {{"--report"}, "--report needs a file name"},
        {{"--player", "robot"}, "--player needs person or exact, got \"robot\""},
        {{"--slips", "0.6"}, "--slips needs a share of pairs from 0 to 0.5, got \"0.6\""},
        {{"--hint-after", "-1"}, "--hint-after needs seconds from 0 to 600, got \"-1\""},
        {{"--tries", "0"}, "--tries needs a whole number from 1 to 10000, got \"0\""},
        {{"--lang", "pt"}, "--lang needs one of en, es, pt-BR, fr, de, id, vi, tr, ru, got \"pt\""},
        {{"--lang"}, "--lang needs one of en, es, pt-BR, fr, de, id, vi, tr, ru, got \"\""},
        {{"--languages", ""}, "--languages needs language tags apart by commas"},
        {{"--date", "2026-02-30"},
         "--date: \"2026-02-30\" is not a date: give a real day as YYYY-MM-DD, such as 2026-12-24"},
        {{"--date", "2026-13-01"},
         "--date: \"2026-13-01\" is not a date: give a real day as YYYY-MM-DD, such as 2026-12-24"},
        {{"--date", "abc"},
         "--date: \"abc\" is not a date: give a real day as YYYY-MM-DD, such as 2026-12-24"},
        {{"--date", "2026-1-05"},
         "--date: \"2026-1-05\" is not a date: give a real day as YYYY-MM-DD, such as 2026-12-24"},
        {{"--date"},
         "--date: \"\" is not a date: give a real day as YYYY-MM-DD, such as 2026-12-24"},
        {{"-x"}, "unknown option \"-x\" (see --help)"},
        {{"headless"}, "unknown option \"headless\" (see --help)"},
        // Options that only make sense together.
        {{"--script", "run.jsonl"}, "--script, --seconds and --screenshot need --headless"},
        {{"--seconds", "1"}, "--script, --seconds and --screenshot need --headless"},
        {{"--autoplay", "HARD"}, "--autoplay needs --headless"},
        {{"--headless", "--autoplay", "HARD", "--script", "-"},
         "--autoplay and --script each drive the game: give one"},
    };
    for (const Case& c : cases) {
        // New options each time, so a --headless or a mode set by one case can't change the
        // outcome of the next.
        Options o;
        // The message is compared whole, so rewording one in the parser, or adding a language to
        // the list that --lang prints, means changing it here too.
        EXPECT_EQ(Parse(c.args, o), c.error) << c.args.front();
    }
}

// The help is made from the table: one line per option, each with its value and its meaning,
// and every option it lists is one the parser knows.
TEST(Options, TheHelpListsEveryOptionOfTheTable) {
    const std::string help = UsageText();
    std::set<std::string> flags;
    for (const OptionRow& row : OptionTable()) {
        // The second part of what insert returns is false when the flag was already in the set.
        EXPECT_TRUE(flags.insert(row.flag).second) << row.flag << " is in the table twice";
        // Builds the start of the option's line as the help prints it: a flag --f with alias -f
        // and value V gives "--f, -f V" after a line break and two spaces. The alias and the value
        // are left out where the row has none.
        std::string line = std::string("\n  ") + row.flag;
        if (row.alias) line += std::string(", ") + row.alias;
        if (row.value) line += std::string(" ") + row.value;
        // The line break in front ties the match to the start of a line, and the space behind
        // keeps a label from matching a longer one that begins the same way.
        const size_t at = help.find(line + " ");
        // Stops the test when nothing is found, because the position is used to cut out the line
        // below.
        ASSERT_NE(at, std::string::npos) << row.flag << " is not in the help:\n" << help;
        // The match begins on a line break itself, so the search for the end starts one further;
        // from the same place it would find that break and cut out nothing.
        const size_t end = help.find('\n', at + 1);
        EXPECT_NE(help.substr(at, end - at).find(row.help), std::string::npos) << row.flag;
        Options o;
        // The flag is given without a value, so other complaints are fine: --seed answers that it
        // needs a whole number, which still shows the parser knows it.
        EXPECT_EQ(Parse({row.flag}, o).find("unknown option"), std::string::npos) << row.flag;
    }
    // Each line ends in a line break, the usage line included, so 3 options would give 4. A row
    // whose help text contained a line break of its own would fail here.
    EXPECT_EQ(static_cast<size_t>(std::count(help.begin(), help.end(), '\n')),
              OptionTable().size() + 1)
        << "one line per option, after the usage line";
}

}  // namespace
}  // namespace onet
