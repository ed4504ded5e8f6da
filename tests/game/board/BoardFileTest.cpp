/*
 * Checks the reader that turns a text grid into a board of picture numbers, from a string or from
 * a file. Both ways return an empty message on success, or one that says where the fault lies. The
 * tests go from well-formed grids, through a table of faults with their exact messages, to real
 * files in a temporary folder. A shape passed in fixes the size the text must have, while a
 * default one leaves it to the text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/board/BoardFile.h"
#include "tests/TempDir.h"

namespace onet {
namespace {

TEST(BoardFile, ReadsCellsRowByRowTopFirst) {
    BoardFile b;
    // Tabs, doubled spaces, a carriage return and blank lines at the end are all accepted between
    // or after cells. A "." becomes -1, and the cell at row 1, column 2 is entry 1 * 3 + 2 = 5,
    // the 7.
    ASSERT_EQ(ReadBoardText("3 . 12\r\n.\t0  7\n\n\n", "b.txt", {2, 3}, b), "");
    EXPECT_EQ(b.rows, 2);
    EXPECT_EQ(b.cols, 3);
    EXPECT_EQ(b.ids, (std::vector<int>{3, -1, 12, -1, 0, 7}));
    EXPECT_EQ(b.Id(1, 2), 7);
}

TEST(BoardFile, FreeShapeTakesTheFirstRowsWidth) {
    BoardFile b;
    ASSERT_EQ(ReadBoardText("1 1 . .\n. . 2 2\n. . . .\n", "b.txt", {}, b), "");
    EXPECT_EQ(b.rows, 3);
    EXPECT_EQ(b.cols, 4);
}

struct BadCase {
    const char* name;
    const char* text;
    BoardShape shape;
    const char* error;
};

TEST(BoardFile, FaultsNameFileLineAndColumn) {
    // Lines and columns count from 1. A row that is too long is reported at its first extra cell,
    // and one too short where the next cell would begin: "4 5" lacks a third cell at column 5.
    // 2147483648 is one more than an int holds, and 4294967295 cut to 32 bits would read as -1,
    // the mark of an empty cell.
    const BadCase cases[] = {
        {"letter",
         "1 2\n3 x\n",
         {2, 2},
         "b.txt:2:3: \"x\" is neither \".\" nor a picture number (a whole number, 0 or more)"},
        {"negative",
         "1 -1\n3 4\n",
         {2, 2},
         "b.txt:1:3: \"-1\" is neither \".\" nor a picture number (a whole number, 0 or more)"},
        {"mixed token",
         "1 2.\n3 4\n",
         {2, 2},
         "b.txt:1:3: \"2.\" is neither \".\" nor a picture number (a whole number, 0 or more)"},
        {"huge number",
         "1 99999999999\n3 4\n",
         {2, 2},
         "b.txt:1:3: picture number 99999999999 is too large"},
        {"just past the largest picture number",
         "1 2147483648\n3 4\n",
         {2, 2},
         "b.txt:1:3: picture number 2147483648 is too large"},
        {"a number that would wrap to -1",
         "1 2\n4294967295 4\n",
         {2, 2},
         "b.txt:2:1: picture number 4294967295 is too large"},
        {"ragged, short",
         "1 2 3\n4 5\n",
         {},
         "b.txt:2:5: the row has 2 cells, the first row has 3 columns"},
        {"ragged, long",
         "1 2\n4 5 6\n",
         {},
         "b.txt:2:5: the row has 3 cells, the first row has 2 columns"},
        {"too narrow",
         "1 2\n3 4\n",
         {2, 3},
         "b.txt:1:5: the row has 2 cells, the board has 3 columns"},
        {"too wide",
         "1 2 3\n4 5 6\n",
         {2, 2},
         "b.txt:1:5: the row has 3 cells, the board has 2 columns"},
        {"too many rows", "1 2\n3 4\n5 6\n", {2, 2}, "b.txt:3:1: more than 2 rows"},
        {"too few rows", "1 2\n", {2, 2}, "b.txt:2:1: only 1 rows, the board has 2"},
        {"blank row inside", "1 2\n\n3 4\n", {}, "b.txt:2:1: a row with no cells"},
        {"empty", "\n \n", {}, "b.txt:1:1: no rows"},
        {"past the tile limit",
         "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 "
         "1 1 1 1 1 1\n",
         {201, 50},
         "b.txt:1:1: a board of 201 × 50 cells has more than the 10000 a board may have"},
    };
    for (const BadCase& c : cases) {
        BoardFile b;
        EXPECT_EQ(ReadBoardText(c.text, "b.txt", c.shape, b), c.error) << c.name;
        // A fault leaves no cells behind, even when earlier rows were sound, so a caller never
        // gets half a board.
        EXPECT_TRUE(b.ids.empty()) << c.name;
    }
}

TEST(BoardFile, FileIsNamedWithoutFolderOrExtension) {
    testing::TempDir dir;
    const std::string path = dir.Path() + "/large_half.txt";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // reader opens the file.
    std::ofstream(path) << "1 .\n. 1\n";
    BoardFile b;
    ASSERT_EQ(ReadBoardFile(path, {2, 2}, b), "");
    EXPECT_EQ(b.name, "large_half");

    EXPECT_EQ(ReadBoardFile(dir.Path() + "/missing.txt", {2, 2}, b),
              dir.Path() + "/missing.txt: not found or not readable");
    EXPECT_EQ(ReadBoardFile(dir.Path(), {2, 2}, b), dir.Path() + ": is a folder, not a file");
}

TEST(BoardFile, FileFaultsNameThePath) {
    testing::TempDir dir;
    const std::string path = dir.Path() + "/bad.txt";
    std::ofstream(path) << "1 .\n. ?\n";
    BoardFile b;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the path and position.
    EXPECT_EQ(ReadBoardFile(path, {2, 2}, b).rfind(path + ":2:3: ", 0), 0u);
}

}  // namespace
}  // namespace onet
