#include "app/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/ScreenshotPath.h"

namespace onet {
namespace {

// The number the whole text spells, if it is one. A returned value rather than an
// out-parameter: the optimiser can see that no caller reads it unset.
std::optional<double> ParseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double out = std::strtod(text.c_str(), &end);
    if (errno != 0 || !end || *end != 0 || !std::isfinite(out)) return std::nullopt;
    return out;
}

bool ParseScreen(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    const std::optional<double> first = ParseNumber(text.substr(0, x)),
                                second = ParseNumber(text.substr(x + 1));
    if (!first || !second) return false;
    const double a = *first, b = *second;
    if (a != std::floor(a) || b != std::floor(b) || a < 16 || b < 16 || a > 16384 || b > 16384)
        return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

const char* UsageText() {
    return "usage: onet [options]\n"
           "  --headless          run without a window or sound card\n"
           "  --seed N            fix the random sequence (a whole number >= 0)\n"
           "  --screen WxH        screen size in pixels (default 1080x1920)\n"
           "  --seconds S         headless: run S seconds of game time, then exit\n"
           "  --script FILE       headless: read driver commands from FILE (- for standard input)\n"
           "  --dt S              headless: seconds per frame (default 1/60)\n"
           "  --scene NAME        the first scene (default Home)\n"
           "  --data-dir DIR      where saved progress lives\n"
           "  --screenshot FILE   headless: save the last frame as a PNG\n"
           "  --assets DIR        where scenes, templates and levels live\n"
           "  --autoplay MODE     headless: a bot plays MODE (\"Classic Hard\" or ClassicHard)\n"
           "  --levels N          autoplay: stop after N levels (default: the whole set)\n"
           "  --from L            autoplay: start at level L with the set's own hints and swaps\n"
           "  --pace S            autoplay: seconds per pair, on average (default 1.5)\n"
           "  --seeds K           autoplay: play K games, seeds --seed (default 1) onwards\n"
           "  --report FILE       autoplay: also write the results as JSON\n"
           "  --help, --version\n";
}

std::string ParseOptions(int argc, const char* const* argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg == "--seed") {
            const std::optional<double> n = value(v) ? ParseNumber(v) : std::nullopt;
            if (!n || *n < 0 || *n != std::floor(*n) || *n > 1e18)
                return "--seed needs a whole number >= 0, got \"" + v + "\"";
            out.seed = static_cast<std::uint64_t>(*n);
        } else if (arg == "--screen") {
            if (!value(v) || !ParseScreen(v, out.screenWidth, out.screenHeight))
                return "--screen needs WIDTHxHEIGHT in pixels (16 to 16384 each), got \"" + v +
                       "\"";
        } else if (arg == "--seconds") {
            const std::optional<double> n = value(v) ? ParseNumber(v) : std::nullopt;
            if (!n || *n < 0) return "--seconds needs a number of seconds >= 0, got \"" + v + "\"";
            out.seconds = *n;
        } else if (arg == "--dt") {
            const std::optional<double> n = value(v) ? ParseNumber(v) : std::nullopt;
            if (!n || *n < kMinFrameSeconds || *n > 1)
                return "--dt needs a frame duration from 0.0001 to 1 second, got \"" + v + "\"";
            out.dt = *n;
        } else if (arg == "--script") {
            if (!value(v) || v.empty())
                return "--script needs a file name (or - for standard input)";
            out.script = v;
        } else if (arg == "--scene") {
            if (!value(v) || v.empty()) return "--scene needs a scene name";
            out.scene = v;
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return "--data-dir needs a folder";
            out.dataDir = v;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return "--screenshot needs a file name";
            if (std::string problem = ScreenshotPathProblem(v); !problem.empty())
                return "--screenshot: " + problem;
            out.screenshot = v;
        } else if (arg == "--assets") {
            if (!value(v) || v.empty()) return "--assets needs a folder";
            out.assetsDir = v;
        } else if (arg == "--autoplay") {
            if (!value(v) || v.empty()) return "--autoplay needs a mode, such as \"Classic Hard\"";
            out.autoplay.mode = v;
        } else if (arg == "--levels" || arg == "--from" || arg == "--seeds") {
            const std::optional<double> n = value(v) ? ParseNumber(v) : std::nullopt;
            if (!n || *n < 1 || *n != std::floor(*n) || *n > 10000)
                return arg + " needs a whole number from 1 to 10000, got \"" + v + "\"";
            int& field = arg == "--levels" ? out.autoplay.levels
                         : arg == "--from" ? out.autoplay.firstLevel
                                           : out.autoplay.seeds;
            field = static_cast<int>(*n);
        } else if (arg == "--pace") {
            const std::optional<double> n = value(v) ? ParseNumber(v) : std::nullopt;
            if (!n || *n < 0.5 || *n > 60)
                return "--pace needs seconds per pair from 0.5 to 60, got \"" + v + "\"";
            out.autoplay.pace = *n;
        } else if (arg == "--report") {
            if (!value(v) || v.empty()) return "--report needs a file name";
            out.autoplay.report = v;
        } else {
            return "unknown option \"" + arg + "\" (see --help)";
        }
    }
    if (out.seconds >= 0 && out.seconds / out.dt > static_cast<double>(kMaxRunFrames))
        return "--seconds at this --dt would run more than " + std::to_string(kMaxRunFrames) +
               " frames";
    if (!out.headless && (!out.script.empty() || out.seconds >= 0 || !out.screenshot.empty()))
        return "--script, --seconds and --screenshot need --headless";
    if (!out.autoplay.mode.empty() && !out.headless) return "--autoplay needs --headless";
    if (!out.autoplay.mode.empty() && !out.script.empty())
        return "--autoplay and --script each drive the game: give one";
    return {};
}

}  // namespace onet
