/*
 * Applies recorded changes to the values of a file that another copy may have written since, and
 * compares the outcome with want. Merged gets the changes, the file's present values and the
 * values known from an earlier read, or nullopt without one.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/store/Changes.h"

namespace engine {
namespace {

using Values = std::map<std::string, int>;

struct MergeCase {
    const char* what;
    Changes changes;
    Values file;
    std::optional<Values> known;
    Values want;
};

// S is tied to R by Rule::With and shares its fate, while B is raised on its own.
Changes Won(int level, int score) {
    Changes c;
    c.Add("R", {Rule::Raise, level, {}});
    c.Add("S", {Rule::With, score, "R"});
    c.Add("B", {Rule::Raise, score, {}});
    return c;
}

TEST(Merged, ProgressMeetsWhatAnotherCopySavedWithoutGoingDown) {
    Changes resetThenWon;
    resetThenWon.Add("R", {Rule::Set, 1, {}});
    resetThenWon.Add("S", {Rule::With, 0, "R"});
    resetThenWon.Add("R", {Rule::Raise, 2, {}});
    // What was recorded before ClearAll and the file's own 999 for B both vanish; R 2 is left.
    Changes clearedThenWon = Won(2, 10);
    clearedThenWon.ClearAll();
    clearedThenWon.Add("R", {Rule::Raise, 2, {}});
    Changes counts;
    counts.Add("S", {Rule::With, 7, "R"});
    counts.Add("gone", {Rule::Remove, 0, {}});
    // Behind another copy, R stays 5 over 2, so S keeps 900 rather than 20. Where the file's R
    // fell from the known 5 to 1, the other copy reset it, and the raise to 6 is dropped.
    const MergeCase cases[] = {
        {"ahead of the file",
         Won(4, 300),
         {{"R", 3}, {"S", 200}, {"B", 250}, {"x", 1}},
         Values{{"R", 3}, {"S", 200}, {"B", 250}},
         {{"R", 4}, {"S", 300}, {"B", 300}, {"x", 1}}},
        {"behind another copy",
         Won(2, 20),
         {{"R", 5}, {"S", 900}, {"B", 1234}},
         std::nullopt,
         {{"R", 5}, {"S", 900}, {"B", 1234}}},
        {"reset by another copy since read",
         Won(6, 500),
         {{"R", 1}, {"S", 0}},
         Values{{"R", 5}, {"S", 400}, {"B", 450}},
         {{"R", 1}, {"S", 0}}},
        {"own reset, then a win",
         resetThenWon,
         {{"R", 5}, {"S", 400}},
         Values{{"R", 5}},
         {{"R", 2}, {"S", 0}}},
        {"own clear, then a win",
         clearedThenWon,
         {{"R", 5}, {"B", 999}},
         Values{{"R", 5}},
         {{"R", 2}}},
        {"counts without their level",
         counts,
         {{"R", 5}, {"S", 1}, {"gone", 3}},
         std::nullopt,
         {{"R", 5}, {"S", 7}}},
    };
    for (const MergeCase& c : cases)
        EXPECT_EQ(Merged(c.changes, c.file, c.known), c.want) << c.what;
}

}  // namespace
}  // namespace engine
