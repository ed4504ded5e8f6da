// --lang: the home screen speaks the language asked for, every label of it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/ui/Language.h"
#include "game/text/Languages.h"
#include "tests/TempDir.h"

namespace onet {
namespace {

// The home screen's labels, by path, after a run with `lang`.
nlohmann::json HomeLabels(const std::string& lang) {
    testing::TempDir dir;
    const std::string script = dir.Path() + "/run.jsonl";
    // A single state command, so standard output holds one JSON document that can be parsed whole.
    std::ofstream(script) << "{\"cmd\":\"state\"}\n";
    std::vector<std::string> args = {"onet",       "--headless", "--lang",   lang,
                                     "--data-dir", dir.Path(),   "--script", script};
    // The pointers lead into the strings of args, which must not change or go away until RunApp
    // returns.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    ::testing::internal::CaptureStdout();
    const int code = RunApp(static_cast<int>(argv.size()), argv.data());
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The log echo and the language outlive the run because they belong to the process; both are
    // put back so later tests start from the usual state.
    engine::SetLogEcho(true);
    engine::SetLanguage("en");
    EXPECT_EQ(code, 0);
    return nlohmann::json::parse(out, nullptr, false)["labels"];
}

TEST(LangOption, EveryHomeLabelSwitchesToTheLanguage) {
    const nlohmann::json english = HomeLabels("en");
    ASSERT_GE(english.size(), 8u) << english.dump();
    EXPECT_EQ(english["Canvas/UI/ClassicButton/Label"], "CLASSIC");
    // Labels that are not words stay as they are: the title and the version.
    const std::set<std::string> same = {"Canvas/UI/Title", "Canvas/UI/Version",
                                        "Canvas/UI/SaveProblem"};
    const engine::StringTable& table = *engine::ActiveStringTable();
    for (const std::string& code : LanguageCodes()) {
        if (code == "en") continue;
        const nlohmann::json labels = HomeLabels(code);
        // A differing count means a label came or went with the language, and comparing path by
        // path would then say little.
        ASSERT_EQ(labels.size(), english.size()) << code;
        for (const auto& [path, text] : english.items()) {
            if (same.count(path)) {
                EXPECT_EQ(labels[path], text) << code << " " << path;
                continue;
            }
            const std::string shown = labels[path].get<std::string>();
            bool fromTable = false;
            // The state gives texts without their keys, so the key is searched for: one key must
            // hold both the English text and the shown one. For a label reading "CLASSIC" in
            // English, a key whose English is "CLASSIC" must have the shown text under this code.
            // A translation borrowed from another key fails, while a word spelled alike in both
            // languages passes.
            for (const std::string& key : table.Keys())
                fromTable = fromTable || (*table.Find(key, code) == shown &&
                                          *table.Find(key, "en") == text.get<std::string>());
            EXPECT_TRUE(fromTable) << code << " " << path << " shows \"" << shown << "\"";
        }
    }
}

}  // namespace
}  // namespace onet
