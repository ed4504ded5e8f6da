// The program as a whole, run in script mode the way the tests and bots run it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/Log.h"
#include "game/progress/ModeSets.h"
#include "tests/TempDir.h"

namespace onet {
namespace {

// The log is not echoed while a script runs; what the store had to say at start must
// still reach standard error and the first state's errors.
TEST(App, StoreTroubleAtStartIsReportedInScriptMode) {
    testing::TempDir dir;
    std::ofstream(dir.Path() + "/blocker") << "x";
    const std::string dataDir = dir.Path() + "/blocker/data";  // below a file: never a folder
    const std::string script = dir.Path() + "/run.jsonl";
    std::ofstream(script) << "{\"cmd\":\"state\"}\n";
    std::vector<std::string> args = {"onet",       "--headless", "--scene",  "practice",
                                     "--data-dir", dataDir,      "--script", script};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = RunApp(static_cast<int>(argv.size()), argv.data());
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();
    engine::SetLogEcho(true);

    EXPECT_EQ(code, 0);
    EXPECT_NE(err.find("error: store: cannot use the data folder \"" + dataDir + "\""),
              std::string::npos)
        << err;
    std::istringstream lines(out);
    std::string first;
    std::getline(lines, first);
    const nlohmann::json state = nlohmann::json::parse(first, nullptr, false);
    ASSERT_TRUE(state.is_object()) << out;
    bool reported = false;
    for (const auto& line : state["errors"])
        reported = reported || line.get<std::string>().find(dataDir) != std::string::npos;
    EXPECT_TRUE(reported) << state["errors"].dump();
}

// --list-sets prints the game's table of sets with the levels each set's file lists, and
// names the file it cannot read.
TEST(App, ListSetsPrintsEverySetWithItsLevelsFromTheAssets) {
    testing::TempDir assets;
    std::filesystem::create_directories(assets.Path() + "/levels");
    std::string expected;
    int levels = 1;
    for (const ModeSet& set : ModeSets()) {
        nlohmann::json list = nlohmann::json::array();
        for (int k = 0; k < levels; ++k) list.push_back("Level" + std::to_string(k + 1));
        std::ofstream(assets.Path() + "/levels/" + set.file + ".json")
            << nlohmann::json{{"components", {{{"type", "GameMode_Classic"}, {"Levels", list}}}}};
        expected += set.file + "\t" + std::to_string(levels++) + "\t" + set.storeName + "\n";
    }
    std::vector<std::string> args = {"onet", "--list-sets", "--assets", assets.Path()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunApp(static_cast<int>(argv.size()), argv.data()), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), expected);

    const std::string missing = assets.Path() + "/levels/" + ModeSets().back().file + ".json";
    std::filesystem::remove(missing);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunApp(static_cast<int>(argv.size()), argv.data()), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "onet: cannot read " + missing + "\n");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "no half list";
}

}  // namespace
}  // namespace onet
