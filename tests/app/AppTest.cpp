// The program as a whole, run in script mode the way the tests and bots run it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/Log.h"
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

}  // namespace
}  // namespace onet
