// Runs every script case under tests/e2e/cases through the script driver and
// checks each answer against what the case expects.
//
// A case file holds command lines, one JSON object each. A line "=> {...}"
// after a command states what its answer must contain: every key given must
// match (numbers within 1e-4, "*" matches anything, {"$contains": [...]}
// matches a list holding those entries in order, not necessarily adjacent).
// A command with no "=>" line under it is set-up and must answer {"ok": true}.
// The first line may be "# args: ..." with command-line options.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "tests/TempDir.h"

namespace {
using Json = nlohmann::json;
namespace fs = std::filesystem;

// Plays a text file of commands against a headless game session and compares the JSON answers with
// the expectations written between them. RunCase reads one file, starts a session on its own data
// folder, and hands the command lines in file order to the driver, keeping the latest answer until
// an expectation or the next command judges it. Matches and ContainsInOrder call each other to
// walk nested values, and the first difference is reported with its path, such as
// "answer.list[2].x". CaseFiles supplies the files, from which one parameterised test each is
// made.
bool Matches(const Json& want, const Json& got, std::string& why, const std::string& where);

bool ContainsInOrder(const Json& want, const Json& got, std::string& why,
                     const std::string& where) {
    if (!got.is_array()) {
        why = where + ": expected a list";
        return false;
    }
    // Shared by all wanted entries and never moved back, which is what enforces the order. Wanting
    // [2, 1] from [1, 2] finds 2 at index 1, leaves this at 2, and so finds no 1. An empty wanted
    // list matches any list.
    size_t at = 0;
    for (auto& w : want) {
        bool found = false;
        for (; at < got.size() && !found; ++at) {
            // A mismatch here only means trying the next entry, so its reason is dropped and the
            // caller's text stays untouched.
            std::string ignored;
            found = Matches(w, got[at], ignored, where);
        }
        if (!found) {
            why = where + ": no entry matching " + w.dump() + " (in order) in " +
                  got.dump().substr(0, 600);
            return false;
        }
    }
    return true;
}

bool Matches(const Json& want, const Json& got, std::string& why, const std::string& where) {
    // Tested before any type check, so "*" also accepts null, lists and objects. Inside an object
    // the key itself must still be present.
    if (want.is_string() && want.get<std::string>() == "*") return true;
    // Must come before the plain object case, which would look for a key really called
    // "$contains".
    if (want.is_object() && want.contains("$contains"))
        return ContainsInOrder(want["$contains"], got, why, where);
    if (want.is_object()) {
        if (!got.is_object()) {
            why = where + ": expected an object, got " + got.dump().substr(0, 200);
            return false;
        }
        // Walks the wanted keys alone, so extra keys in the answer are ignored.
        for (auto& [k, v] : want.items()) {
            if (!got.contains(k)) {
                why = where + "." + k + ": missing";
                return false;
            }
            if (!Matches(v, got[k], why, where + "." + k)) return false;
        }
        return true;
    }
    if (want.is_array()) {
        // Plain lists need equal length and position by position matches, though objects inside
        // them may still hold extra keys.
        if (!got.is_array() || got.size() != want.size()) {
            why = where + ": expected " + want.dump().substr(0, 300) + ", got " +
                  got.dump().substr(0, 300);
            return false;
        }
        for (size_t i = 0; i < want.size(); ++i)
            if (!Matches(want[i], got[i], why, where + "[" + std::to_string(i) + "]")) return false;
        return true;
    }
    if (want.is_number() && got.is_number()) {
        // An expected 1 accepts 1.00005 but not 1.0002.
        if (std::abs(want.get<double>() - got.get<double>()) <= 1e-4) return true;
        why = where + ": expected " + want.dump() + ", got " + got.dump();
        return false;
    }
    if (want != got) {
        why = where + ": expected " + want.dump() + ", got " + got.dump().substr(0, 300);
        return false;
    }
    return true;
}

// Splits at whitespace with no quoting, so one option value cannot contain a space.
std::vector<std::string> SplitArgs(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A failed ASSERT ends the case at once, while a wrong answer is recorded with EXPECT and the
// remaining lines still run.
void RunCase(const fs::path& file) {
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);

    // Declared before the session so that it is destroyed after it.
    onet::testing::TempDir data;
    std::vector<std::string> argStore = {"onet", "--headless", "--data-dir", data.Path()};
    if (!lines.empty() && lines[0].rfind("# args:", 0) == 0)
        for (auto& a : SplitArgs(lines[0].substr(7))) argStore.push_back(a);
    // Filled only once argStore is complete: adding strings later could move them and leave these
    // pointers dangling.
    std::vector<const char*> argv;
    for (auto& a : argStore) argv.push_back(a.c_str());
    onet::Options options;
    ASSERT_EQ(onet::ParseOptions(static_cast<int>(argv.size()), argv.data(), options), "");
    onet::GameSession session(options);
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    onet::ScriptDriver driver(session);

    Json lastAnswer;
    std::string lastCommand, lastAt;
    bool expected = true;  // the last command has its "=>" line
    // Judges the previous command when no "=>" line has claimed it. A missing "ok" counts as
    // false.
    auto checkSetUp = [&] {
        if (!expected) {
            EXPECT_TRUE(lastAnswer.value("ok", false))
                << lastAt << ": " << lastCommand << " → " << lastAnswer.dump();
        }
    };
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.empty() || line[0] == '#') continue;
        std::string at = file.filename().string() + ":" + std::to_string(n + 1);
        if (line.rfind("=>", 0) == 0) {
            // With exceptions turned off, bad JSON comes back as a discarded value, which the next
            // check reports with its place in the file.
            Json want = Json::parse(line.substr(2), nullptr, false);
            ASSERT_FALSE(want.is_discarded()) << at << ": the expectation is not JSON";
            std::string why;
            EXPECT_TRUE(Matches(want, lastAnswer, why, "answer"))
                << at << " after " << lastCommand << "\n  " << why;
            // The answer is kept, so several "=>" lines in a row all test the same command.
            expected = true;
            continue;
        }
        // Has to run before the three variables below are overwritten with the new command.
        checkSetUp();
        bool quit = false;
        lastCommand = line;
        lastAt = at;
        lastAnswer = driver.Handle(line, quit);
        expected = false;
        if (quit) break;
    }
    // No later command follows the last one to trigger its check.
    checkSetUp();
}

std::vector<fs::path> CaseFiles() {
    fs::path dir = fs::path(ONET_TESTS_DIR) / "e2e" / "cases";
    std::vector<fs::path> cases;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".e2e") cases.push_back(e.path());
    // Directory order is unspecified; sorting keeps the test order steady.
    std::sort(cases.begin(), cases.end());
    return cases;
}

}  // namespace

// One test per case file, named after it.
class ScriptCase : public ::testing::TestWithParam<fs::path> {};

TEST_P(ScriptCase, AnswersAsExpected) {
    RunCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, ScriptCase, ::testing::ValuesIn(CaseFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "a-b" becomes "a_b". Names must also be unique, so two files may
                             // not differ only in such characters.
                             std::string name = info.param.stem().string();
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// With no files the suite above would have nothing to run, so an empty folder is caught here.
TEST(EndToEnd, ThereAreScriptCases) {
    EXPECT_FALSE(CaseFiles().empty());
}
