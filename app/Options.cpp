/*
 * Fills an Options value from the command line, driven by one table that also produces the help
 * text. A table row joins a flag to a reader, a function that checks the value and stores it in
 * its field. ParseOptions finds the row for each argument, calls its reader and, once the
 * arguments are read, lets CheckTogether judge the combinations. An empty string means success;
 * the first problem ends the parsing, with the options read before it already stored.
 */
#include "app/Options.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "app/ScreenshotPath.h"
#include "game/text/Languages.h"

namespace onet {
namespace {

// The number the whole text spells, if it is one. A returned value rather than an
// out-parameter: the optimiser can see that no caller reads it unset.
std::optional<double> ParseNumber(const std::string& text) {
    // strtod would turn empty text into 0 without reporting an error, so a missing value would
    // pass as a number.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old value would look like a
    // failure.
    errno = 0;
    const double out = std::strtod(text.c_str(), &end);
    // The text has to be used up to its end, so "10s" is refused. A number too large for a double
    // sets errno, and isfinite turns away "inf" and "nan", which strtod accepts.
    if (errno != 0 || !end || *end != 0 || !std::isfinite(out)) return std::nullopt;
    return out;
}

bool ParseScreen(const std::string& text, int& w, int& h) {
    // Splits at the first x: "1080x1920" gives "1080" and "1920". In "1080x" the second part is
    // empty, which ParseNumber refuses.
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    const std::optional<double> first = ParseNumber(text.substr(0, x)),
                                second = ParseNumber(text.substr(x + 1));
    if (!first || !second) return false;
    const double a = *first, b = *second;
    // Whole numbers and range are checked while the values are still doubles, as converting one
    // that doesn't fit an int is undefined. The outputs stay untouched when the text is refused.
    if (a != std::floor(a) || b != std::floor(b) || a < 16 || b < 16 || a > 16384 || b > 16384)
        return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

using Reader = decltype(OptionRow::read);

std::string Got(const std::string& value) {
    return ", got \"" + value + "\"";
}

// The field an option fills: one of the options, or one of the bot's.
template <class T>
T& At(Options& o, T Options::*field) {
    // The class in the member pointer selects the overload: &Options::dt comes here,
    // &AutoplayOptions::pace goes to the one below. That lets the reader makers that follow serve
    // both structs.
    return o.*field;
}
template <class T>
T& At(Options& o, T AutoplayOptions::*field) {
    return o.autoplay.*field;
}

// For flags without a value: the text passed in is ignored, and giving the flag twice changes
// nothing.
template <class Field>
Reader Switch(Field field) {
    return [field](const std::string&, const std::string&, Options& o) {
        At(o, field) = true;
        // Written out instead of {}, because a lambda without a declared return type can't deduce
        // one from empty braces.
        return std::string();
    };
}

// A text that may not be empty; `what` is what the option needs.
template <class Field>
Reader Text(Field field, std::string what) {
    // Field and text are captured by copy, since the reader sits in the table long after this call
    // has returned.
    return [field, what](const std::string& flag, const std::string& value, Options& o) {
        if (value.empty()) return flag + " needs " + what;
        At(o, field) = value;
        return std::string();
    };
}

// A number from lo to hi.
template <class Field>
Reader Number(Field field, double lo, double hi, std::string what) {
    return [=](const std::string& flag, const std::string& value, Options& o) {
        const std::optional<double> n = ParseNumber(value);
        // Both ends are allowed: with limits 0 and 0.5, 0.5 passes and 0.51 is refused.
        // ParseNumber has already turned away NaN, for which both comparisons would be false.
        if (!n || *n < lo || *n > hi) return flag + " needs " + what + Got(value);
        At(o, field) = *n;
        return std::string();
    };
}

// One of the bot's counts: levels, the first level, games.
template <class Field>
Reader Count(Field field) {
    return [field](const std::string& flag, const std::string& value, Options& o) {
        const std::optional<double> n = ParseNumber(value);
        // Judged by value and not by spelling: "1e3" counts as 1000, "2.5" is refused. The upper
        // limit also keeps the conversion to int in range.
        if (!n || *n < 1 || *n != std::floor(*n) || *n > 10000)
            return flag + " needs a whole number from 1 to 10000" + Got(value);
        At(o, field) = static_cast<int>(*n);
        return std::string();
    };
}

std::string Player(const std::string& flag, const std::string& value, Options& o) {
    if (value != "person" && value != "exact") return flag + " needs person or exact" + Got(value);
    // Set for both words, so a later "person" undoes an earlier "exact".
    o.autoplay.exact = value == "exact";
    return {};
}

std::string Seed(const std::string& flag, const std::string& value, Options& o) {
    const std::optional<double> n = ParseNumber(value);
    // The upper limit of 1e18 keeps the conversion within 64 bits, whose largest value is about
    // 1.8e19; the check for a negative number is needed because the target is unsigned.
    if (!n || *n < 0 || *n != std::floor(*n) || *n > 1e18)
        return flag + " needs a whole number >= 0" + Got(value);
    o.seed = static_cast<std::uint64_t>(*n);
    return {};
}

std::string Screen(const std::string& flag, const std::string& value, Options& o) {
    if (!ParseScreen(value, o.screenWidth, o.screenHeight))
        return flag + " needs WIDTHxHEIGHT in pixels (16 to 16384 each)" + Got(value);
    return {};
}

std::string Screenshot(const std::string& flag, const std::string& value, Options& o) {
    if (value.empty()) return flag + " needs a file name";
    // The path is judged while the options are read, so a bad one stops the parsing and is never
    // stored.
    if (std::string problem = ScreenshotPathProblem(value); !problem.empty())
        return flag + ": " + problem;
    o.screenshot = value;
    return {};
}

std::string Lang(const std::string& flag, const std::string& value, Options& o) {
    if (!IsLanguageCode(value)) return flag + " needs one of " + LanguageList() + Got(value);
    o.lang = value;
    return {};
}

std::string Date(const std::string& flag, const std::string& value, Options& o) {
    // Stored before it is checked: a text that is no date leaves the field empty, even if an
    // earlier --date had filled it.
    o.today = ParseDailyDate(value);
    if (!o.today) return flag + ": " + NotADateMessage(value);
    return {};
}

// Options that only make sense together, once all are read.
std::string CheckTogether(const Options& o) {
    // Zero or more seconds is taken to mean that --seconds was given. The frame count needs both
    // values: 60 seconds at 0.01 make 6000 frames. It is tested here because --dt may follow
    // --seconds on the command line.
    if (o.seconds >= 0 && o.seconds / o.dt > static_cast<double>(kMaxRunFrames))
        return "--seconds at this --dt would run more than " + std::to_string(kMaxRunFrames) +
               " frames";
    // Checked after the loop, so --headless may stand before or after the options that need it.
    if (!o.headless && (!o.script.empty() || o.seconds >= 0 || !o.screenshot.empty()))
        return "--script, --seconds and --screenshot need --headless";
    if (!o.autoplay.mode.empty() && !o.headless) return "--autoplay needs --headless";
    if (!o.autoplay.mode.empty() && !o.script.empty())
        return "--autoplay and --script each drive the game: give one";
    return {};
}

const OptionRow* FindOption(const std::string& arg) {
    // Only a whole match counts, so neither "--see" nor "--seed=5" finds --seed. The alias is
    // tested for null first, since comparing a string with a null pointer is undefined.
    for (const OptionRow& row : OptionTable())
        if (arg == row.flag || (row.alias && arg == row.alias)) return &row;
    return nullptr;
}

// Where the help's descriptions begin, after the option and its value.
constexpr size_t kHelpColumn = 20;

}  // namespace

const std::vector<OptionRow>& OptionTable() {
    using A = AutoplayOptions;
    // No value exceeds infinity, so --seconds has no upper limit of its own; CheckTogether limits
    // the number of frames instead.
    constexpr double kForever = std::numeric_limits<double>::infinity();
    // Built on the first call and kept until the program ends, so the row pointers from FindOption
    // stay valid. The columns are flag, alias, name of the value, help text and reader. A null
    // value name marks a switch: ParseOptions then leaves the next argument alone, so a row whose
    // reader needs a value must name one here. The order of the rows is the order of the help.
    static const std::vector<OptionRow> rows = {
        {"--headless", nullptr, nullptr, "run without a window or sound card",
         Switch(&Options::headless)},
        {"--seed", nullptr, "N", "fix the random sequence (a whole number >= 0)", Seed},
        {"--screen", nullptr, "WxH", "screen size in pixels (default 1080x1920)", Screen},
        {"--seconds", nullptr, "S", "headless: run S seconds of game time, then exit",
         Number(&Options::seconds, 0, kForever, "a number of seconds >= 0")},
        {"--script", nullptr, "FILE",
         "headless: read driver commands from FILE (- for standard input)",
         Text(&Options::script, "a file name (or - for standard input)")},
        {"--dt", nullptr, "S", "headless: seconds per frame (default 1/60)",
         Number(&Options::dt, kMinFrameSeconds, 1, "a frame duration from 0.0001 to 1 second")},
        {"--scene", nullptr, "NAME", "the first scene (default Home)",
         Text(&Options::scene, "a scene name")},
        {"--data-dir", nullptr, "DIR", "where saved progress lives",
         Text(&Options::dataDir, "a folder")},
        {"--screenshot", nullptr, "FILE", "headless: save the last frame as a PNG", Screenshot},
        {"--assets", nullptr, "DIR", "where scenes, templates and levels live",
         Text(&Options::assetsDir, "a folder")},
        {"--date", nullptr, "YYYY-MM-DD",
         "take this date as today, for the daily challenge (default: the local date)", Date},
        {"--lang", nullptr, "CODE", "the language to play in (default: the system's)", Lang},
        {"--languages", nullptr, "LIST",
         "the player's languages, most wanted first (fr-CA,en): the first the game has",
         Text(&Options::languages, "language tags apart by commas")},
        {"--autoplay", nullptr, "MODE",
         "headless: a bot plays MODE (\"Classic Hard\" or ClassicHard)",
         Text(&A::mode, "a mode, such as \"Classic Hard\"")},
        {"--levels", nullptr, "N", "autoplay: stop after N levels (default: the whole set)",
         Count(&A::levels)},
        {"--from", nullptr, "L", "autoplay: start at level L with the set's own hints and swaps",
         Count(&A::firstLevel)},
        {"--pace", nullptr, "S", "autoplay: seconds per pair, on average (default 1.5)",
         Number(&A::pace, 0.5, 60, "seconds per pair from 0.5 to 60")},
        {"--player", nullptr, "P",
         "autoplay: person (slower when few pairs are open; the default) or exact", Player},
        {"--slips", nullptr, "R", "autoplay: the person's share of wrong pairs (default 0)",
         Number(&A::slips, 0, 0.5, "a share of pairs from 0 to 0.5")},
        {"--hint-after", nullptr, "S",
         "autoplay: the person presses HINT after a search this long (default 8; 0: never)",
         Number(&A::hintAfter, 0, 600, "seconds from 0 to 600")},
        {"--tries", nullptr, "N", "autoplay: plays of a level lost on time or a wrong pick",
         Count(&A::tries)},
        {"--seeds", nullptr, "K", "autoplay: play K games, seeds --seed (default 1) onwards",
         Count(&A::seeds)},
        {"--report", nullptr, "FILE", "autoplay: also write the results as JSON",
         Text(&A::report, "a file name")},
        {"--list-sets", nullptr, nullptr, "print the level sets, one a line, and exit",
         Switch(&Options::listSets)},
        {"--help", "-h", nullptr, "print this help and exit", Switch(&Options::help)},
        {"--version", nullptr, nullptr, "print the version and exit", Switch(&Options::version)},
    };
    return rows;
}

std::string UsageText() {
    std::string text = "usage: onet [options]\n";
    for (const OptionRow& row : OptionTable()) {
        std::string left = row.flag;
        if (row.alias) left += std::string(", ") + row.alias;
        if (row.value) left += std::string(" ") + row.value;
        // Pads the left part to the help column: "--seed N" has 8 characters and gets 12 spaces. A
        // part of 20 or more gets a single space, so it never runs into its description or is cut
        // by resize.
        left.resize(std::max(left.size() + 1, kHelpColumn), ' ');
        text += "  " + left + row.help + "\n";
    }
    return text;
}

std::string ParseOptions(int argc, const char* const* argv, Options& out) {
    // Starts at 1 because argv[0] is the program. An option with a value moves the index twice:
    // for "--seed 5 --headless" the first round uses arguments 1 and 2, the next one 3. The value
    // is taken as it stands, dashes included, which is what lets "--script -" work.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const OptionRow* row = FindOption(arg);
        if (!row) return "unknown option \"" + arg + "\" (see --help)";
        // A value the command line lacks reads as empty, and is refused as such.
        const std::string value = row->value && i + 1 < argc ? argv[++i] : "";
        // The reader gets the flag from the row and not the argument as typed, so its messages
        // name the long form. When an option is repeated, the later value replaces the earlier
        // one.
        if (std::string problem = row->read(row->flag, value, out); !problem.empty())
            return problem;
    }
    return CheckTogether(out);
}

}  // namespace onet
