// Reading the driver's layout command, apart from any board: what it asks for, or which part
// of it is wrong.
#include <gtest/gtest.h>

#include "app/LayoutCommand.h"

namespace onet {
namespace {

using Json = nlohmann::json;

// The board is 2 rows by 3 columns and ids is stored row after row, so Id(1, 1) is entry 1 * 3 + 1
// = 4, the 2147483647.
TEST(LayoutCommand, ReadsPicturesAndMarksCellByCell) {
    const Json c = Json::parse(
        R"({"ids": [[0, 1, -1], [2, 2147483647, 0]], "locked": [[1, 0]], "explosion": [[0, 2]]})");
    std::string error;
    const std::optional<BoardLayout> layout = ParseLayout(c, 2, 3, error);
    ASSERT_TRUE(layout) << error;
    EXPECT_EQ(layout->ids, (std::vector<int>{0, 1, -1, 2, 2147483647, 0}));
    EXPECT_EQ(layout->Id(1, 1), 2147483647);
    // Marks are [row, col]. The mirrored cell is checked as well, so swapping the two would show.
    EXPECT_TRUE(layout->Locked(1, 0));
    EXPECT_FALSE(layout->Locked(0, 1));
    EXPECT_TRUE(layout->Explosion(0, 2));
    EXPECT_FALSE(layout->Explosion(1, 0));
    // The first layout has a -1 at row 0, column 2, while the full one below has a picture in
    // every cell.
    EXPECT_TRUE(layout->TakesTilesOff());
    const Json full = Json::parse(R"({"ids": [[0, 0, 1], [1, 2, 2]]})");
    EXPECT_FALSE(ParseLayout(full, 2, 3, error)->TakesTilesOff());
}

TEST(LayoutCommand, NamesWhatIsWrong) {
    // Valid pictures, so the cases for marks get past the ids and fail on the marks alone.
    const std::string ids = R"("ids": [[0, 0, 0], [0, 0, 0]])";
    // Rows count from 0, and each case with this message has its bad picture in the second row.
    const std::string picture =
        "row 1: pictures are whole numbers from 0 to 2147483647, or -1 for no tile";
    // The large numbers sit where a careless conversion would hide them. 2147483648 is one more
    // than a 32-bit int holds, 18446744073709551615 would turn into -1, a valid "no tile", and
    // 4294967296 cut to 32 bits would become row 0, a cell that exists.
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "\"ids\" must be a list of rows"},
        {R"({"ids": 3})", "\"ids\" must be a list of rows"},
        {R"({"ids": [[0, 0, 0]]})", "the board has 2 rows, \"ids\" has 1"},
        {R"({"ids": [[0, 0, 0], [0, 0]]})", "row 1 must list 3 pictures"},
        {R"({"ids": [[0, 0, 0], 7]})", "row 1 must list 3 pictures"},
        {R"({"ids": [[0, 0, 0], [0, 0, -2]]})", picture},
        {R"({"ids": [[0, 0, 0], [0, 0, 1.5]]})", picture},
        {R"({"ids": [[0, 0, 0], [0, 0, "1"]]})", picture},
        {R"({"ids": [[0, 0, 0], [0, 0, 2147483648]]})", picture},
        {R"({"ids": [[0, 0, 0], [0, 0, 18446744073709551615]]})", picture},
        {"{" + ids + R"(, "locked": {"row": 0}})", "\"locked\" must be a list of [row, col]"},
        {"{" + ids + R"(, "locked": [[0]]})", "\"locked\" entries are [row, col]"},
        {"{" + ids + R"(, "locked": [[0, 0.5]]})", "\"locked\" entries are [row, col]"},
        {"{" + ids + R"(, "locked": [[2, 0]]})", "\"locked\": no cell [2,0]"},
        {"{" + ids + R"(, "explosion": [[0, 3]]})", "\"explosion\": no cell [0,3]"},
        {"{" + ids + R"(, "explosion": [[0, -1]]})", "\"explosion\": no cell [0,-1]"},
        {"{" + ids + R"(, "explosion": [[4294967296, 0]]})",
         "\"explosion\": no cell [4294967296,0]"},
    };
    for (const auto& [command, message] : cases) {
        // A fresh string for each command, so a message left by the case before can't satisfy this
        // one.
        std::string error;
        EXPECT_FALSE(ParseLayout(Json::parse(command), 2, 3, error)) << command;
        EXPECT_EQ(error, message) << command;
    }
}

}  // namespace
}  // namespace onet
