#pragma once
// The command line of the onet executable.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/daily/DailyDate.h"

namespace onet {

// The shortest headless frame, and the most frames one run of time may take (a driver
// `step`, or --seconds): whatever the values, a run of time ends.
constexpr double kMinFrameSeconds = 1e-4;
constexpr long long kMaxRunFrames = 10'000'000;

// The bot that plays a mode as a person would (see docs/autoplay.md).
struct AutoplayOptions {
    std::string mode;      // a level set as the player or the store names it; empty: no bot
    int levels = 0;        // stop after this many levels; 0: play to the end of the set
    int firstLevel = 1;    // start here, with the set's own hints and swaps
    double pace = 1.5;     // seconds per pair, on average
    bool exact = false;    // the exact bot: no search time, no slips, no hints
    double slips = 0;      // the share of pairs the person gets wrong
    double hintAfter = 8;  // a person presses HINT when a search would take longer; 0: never
    int tries = 1;         // plays of a level lost on time or on a wrong pick
    int seeds = 1;         // games played, one per seed from --seed (default 1) on
    std::string report;    // also write the results here as JSON
};

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> seed;
    int screenWidth = 1080;
    int screenHeight = 1920;
    double seconds = -1;             // headless: run this long, then exit
    std::string script;              // headless: the script driver's input ("-" is standard input)
    double dt = 1.0 / 60;            // headless frame duration
    std::string scene;               // first scene; empty: "Home"
    std::string dataDir;             // where the persistent store lives; empty: the default folder
    std::string screenshot;          // headless: save the last frame as a PNG here
    std::string assetsDir;           // empty: the built-in assets folder
    std::string lang;                // the language for this run; empty: the system's
    std::string languages;           // the player's languages, most wanted first, apart by commas
    std::optional<DailyDate> today;  // the date the daily challenge takes as today
    bool memoryStore = false;        // keep progress in memory only (the autoplay's games)
    AutoplayOptions autoplay;        // headless: a bot plays a mode
    bool help = false;
    bool version = false;
    bool listSets = false;  // print the level sets and exit
};

// One option of the command line: how it is written, the name of its value in the help
// (none for a switch), what it does, and how its value is read. `read` gets the option as
// written and its value ("" when the command line ends first) and answers "" or a one-line
// message naming the option and what it got.
struct OptionRow {
    const char* flag;
    const char* alias;  // another spelling, or nullptr
    const char* value;  // "N", "FILE"...; nullptr for a switch
    const char* help;
    std::function<std::string(const std::string& flag, const std::string& value, Options& out)>
        read;
};
// Every option, in the order the help lists them.
const std::vector<OptionRow>& OptionTable();

// Reads the arguments, then checks the options that only make sense together; returns a
// one-line message on a bad value, or "".
std::string ParseOptions(int argc, const char* const* argv, Options& out);
// The help, one line per option of the table.
std::string UsageText();

}  // namespace onet
