// Command-line values and driver lines that once hung the run or wrote where they should
// not: each is refused with a message, and nothing outside the screenshot's own file changes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "tests/TempDir.h"

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

// Gives the option parser and the script driver values at and beyond their limits and checks the
// refusals, mostly by their exact text. Parse puts the program name in front of the arguments and
// returns the parser's error, empty when they are accepted. The option tests need nothing more,
// while the driver tests run on a fixture that starts a real session and passes commands through
// Send. After a refusal they also look at what must not have changed: the world's clock, or the
// file a link points to.
std::string Parse(std::vector<std::string> args, onet::Options& options) {
    args.insert(args.begin(), "onet");
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    return onet::ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(HostileOptions, FrameDurationsRunLengthsAndScreenshotNamesAreBounded) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // "" when accepted
    };
    // Pairs sit on both sides of a limit: 0.0001 is accepted and 0.00009 refused. The run length
    // is bounded in frames, not seconds, so 1001 seconds at 0.0001 makes 10,010,000 frames and is
    // just too many.
    const Case cases[] = {
        {{"--headless", "--dt", "1e-300"},
         "--dt needs a frame duration from 0.0001 to 1 second, got \"1e-300\""},
        {{"--headless", "--dt", "0.00009"},
         "--dt needs a frame duration from 0.0001 to 1 second, got \"0.00009\""},
        {{"--headless", "--dt", "0.0001"}, ""},
        {{"--headless", "--seconds", "1e9"},
         "--seconds at this --dt would run more than 10000000 frames"},
        {{"--headless", "--dt", "0.0001", "--seconds", "1001"},
         "--seconds at this --dt would run more than 10000000 frames"},
        {{"--headless", "--seconds", "86400"}, ""},
        {{"--headless", "--screenshot", "last.txt"},
         "--screenshot: \"last.txt\" must be a file name ending in .png"},
        {{"--headless", "--screenshot", "last"},
         "--screenshot: \"last\" must be a file name ending in .png"},
        {{"--headless", "--screenshot", "last.png"}, ""},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so no value carries over from the one before.
        onet::Options options;
        EXPECT_EQ(Parse(c.args, options), c.error) << c.args.back();
    }
}

// Numbers from 2^31 to 2^32 - 1 would wrap round to negative ones in a 32-bit int.
TEST(HostileOptions, WholeNumbersPastTheIntRangeAreRefusedNotWrapped) {
    // Wrapped to 32 bits these would be -2147483648 and -1. The error must quote the text as
    // typed, which shows the number was not altered on the way.
    for (const char* n : {"2147483648", "4294967295"}) {
        for (std::string option : {"--levels", "--from", "--seeds"}) {
            onet::Options options;
            EXPECT_EQ(Parse({"--headless", "--autoplay", "ClassicEasy", option, n}, options),
                      option + " needs a whole number from 1 to 10000, got \"" + n + "\"");
        }
        // Puts the number once in the width and once in the height, since either side could wrap
        // by itself.
        for (std::string screen : {std::string(n) + "x1920", "1080x" + std::string(n)}) {
            onet::Options options;
            EXPECT_EQ(
                Parse({"--screen", screen}, options),
                "--screen needs WIDTHxHEIGHT in pixels (16 to 16384 each), got \"" + screen + "\"");
        }
    }
    // The counterpart to the refusals above: the same large number is valid for a seed and must be
    // stored unchanged.
    onet::Options options;
    ASSERT_EQ(Parse({"--seed", "4294967295"}, options), "") << "a seed is a 64-bit number";
    EXPECT_EQ(options.seed, 4294967295u);
}

// Gives each test a fresh practice session with a fixed seed and the smallest accepted frame
// duration, so that even modest times mean many frames.
class HostileDriver : public ::testing::Test {
protected:
    // A failed ASSERT in here makes GoogleTest skip the test body, so the tests can use both
    // pointers without checking them.
    void SetUp() override {
        onet::Options options;
        ASSERT_EQ(Parse({"--headless", "--seed", "1", "--scene", "practice", "--dt", "0.0001",
                         "--data-dir", data_.Path()},
                        options),
                  "");
        session_ = std::make_unique<onet::GameSession>(options);
        std::string error;
        ASSERT_TRUE(session_->Start(error)) << error;
        driver_ = std::make_unique<onet::ScriptDriver>(*session_);
    }
    // Turns the command into text first, so it enters the driver as a script line would. The quit
    // flag is dropped.
    Json Send(const Json& command) {
        bool quit = false;
        return driver_->Handle(command.dump(), quit);
    }
    // Members are destroyed in reverse order, so the driver goes before the session it was built
    // on, and the folder goes last.
    onet::testing::TempDir data_;
    std::unique_ptr<onet::GameSession> session_;
    std::unique_ptr<onet::ScriptDriver> driver_;
};

TEST_F(HostileDriver, AStepThatWouldRunTooManyFramesIsRefusedAtOnce) {
    // 86400 seconds at 0.0001 is 864,000,000 frames. The time limit tells an up-front refusal from
    // one that comes after running frames.
    auto start = std::chrono::steady_clock::now();
    Json answer = Send({{"cmd", "step"}, {"seconds", 86400}});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(answer,
              (Json{{"ok", false},
                    {"error",
                     "\"seconds\" would run 864000000 frames of --dt, more than the 10000000 one "
                     "step may run"}}));
    // No frame may have run before the refusal.
    EXPECT_EQ(session_->World().Time(), 0);
    // This is 100 frames, and shows that the session still works after a refusal.
    EXPECT_EQ(Send({{"cmd", "step"}, {"seconds", 0.01}})["ok"], true) << "short steps still run";
}

TEST_F(HostileDriver, ScreenshotsWriteOnlyRegularFilesAndNeverThroughALink) {
    const fs::path dir = data_.Path();
    const fs::path target = dir / "precious.txt";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // link is used.
    std::ofstream(target) << "keep me";
    // Both names end in .png, so the ending cannot be the reason for refusal.
    fs::create_symlink(target, dir / "link.png");
    fs::create_directory(dir / "folder.png");

    Json linked = Send({{"cmd", "screenshot"}, {"path", (dir / "link.png").string()}});
    EXPECT_EQ(linked["ok"], false);
    EXPECT_NE(linked["error"].get<std::string>().find("is a symbolic link"), std::string::npos)
        << linked;
    // Read through the target's own path, because an error answer alone would not prove that the
    // file was left alone.
    std::ifstream in(target);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "keep me");

    Json folder = Send({{"cmd", "screenshot"}, {"path", (dir / "folder.png").string()}});
    EXPECT_EQ(folder["ok"], false);
    EXPECT_NE(folder["error"].get<std::string>().find("exists and is not a regular file"),
              std::string::npos)
        << folder;

    const fs::path shot = dir / "shot.png";
    std::ofstream(shot) << "old";
    EXPECT_EQ(Send({{"cmd", "screenshot"}, {"path", shot.string()}})["ok"], true)
        << "a regular file is replaced";
    // The old content was 3 bytes, so a size above 100 shows it was replaced.
    EXPECT_GT(fs::file_size(shot), 100u);
}

}  // namespace
