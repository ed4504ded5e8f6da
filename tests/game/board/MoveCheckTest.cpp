/*
 * Compares AnyMoveExists with a slower but plainer answer, the hint search asked tile by tile over
 * the same grid. Hand-written positions come first and also test that reference against a stated
 * answer; the random boards then rely on it alone. A last series uses the tile the reference
 * reports to remove moves step by step until a board is stuck. Grids are built directly from
 * cells, without a running game, and fixed seeds make the random engines repeat.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/board/MoveCheck.h"
#include "game/tiles/LinkSearch.h"

namespace onet {
namespace {

// What the board would otherwise do: ask every tile's hint search. Gives the first tile that
// finds a partner.
bool AnyTileFindsAPartner(const CellGrid& grid, int* row = nullptr, int* col = nullptr) {
    const CellProber prober(grid);
    // Shared by all searches of one call, so that working storage is not set up again for each
    // tile.
    SearchScratch scratch;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            if (!grid.Occupied(r, c)) continue;
            const LinkResult link = CheckHintSearch(prober, grid.Geometry(), grid.Centre(r, c),
                                                    grid.Id(r, c), grid.Tile(r, c), scratch);
            if (!link.found) continue;
            // Written only when a partner is found; on a stuck board the caller's values stay as
            // they were. Either pointer may be null.
            if (row) *row = r;
            if (col) *col = c;
            return true;
        }
    }
    return false;
}

struct TokenGrid {
    CellGrid grid;
};

// '.' is a free cell, any other character a tile of that picture.
TokenGrid FromText(const std::vector<std::string>& rows) {
    TokenGrid b;
    b.grid = CellGrid::Empty(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), 0.79f,
                             {-3.16f, 5.925f});
    for (int r = 0; r < b.grid.rows; ++r)
        for (int c = 0; c < b.grid.cols; ++c)
            if (rows[r][c] != '.') b.grid.Set(r, c, rows[r][c], r * b.grid.cols + c);
    return b;
}

// Gives n different pictures for a row without pairs; n may be at most 26 to stay within the small
// letters.
std::string Letters(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('a' + i);
    return s;
}

struct Case {
    const char* name;
    std::vector<std::string> board;
    bool move;
};

// The two wide boards differ only in length. Both A tiles stand in column 1 and must go right,
// down and back left through the ring. At 20 wide that run is columns 2 to 20, 19 cells, and
// reaches the ring; at 24 wide it would need 23, so it ends at column 21.
const std::vector<Case> kCases = {
    {"EmptyBoard", {"...", "..."}, false},
    {"LoneTiles", {"a.b", ".c."}, false},
    {"Neighbours", {"bcd", "aae"}, true},
    {"CheckerOfTwoPicturesIsStuck", {"ab", "ba"}, false},
    {"ThroughTheRingAlongTheTop", {"abca", "defg"}, true},
    {"OppositeSidesNeedFourSegments", {"abc", "def", "ghb"}, false},
    {"EnclosedPair", {".b.", "cad", ".e.", "..a"}, false},
    {"ThroughTheRingOnATwentyWideGrid",
     {"#A" + std::string(18, '.'), Letters(20), "$A" + std::string(18, '.')},
     true},
    // Past twenty cells a free run stops short of the ring, for the check as for the search.
    {"TheLongRunIsCutBeyondTwenty",
     {"#A" + std::string(22, '.'), Letters(24), "$A" + std::string(22, '.')},
     false},
};

class MoveCheckCase : public testing::TestWithParam<Case> {};

TEST_P(MoveCheckCase, Answers) {
    const TokenGrid b = FromText(GetParam().board);
    // The stated answer is tested against the reference first, so a mistake in the table is not
    // taken for one in AnyMoveExists.
    ASSERT_EQ(AnyTileFindsAPartner(b.grid), GetParam().move) << "the case itself is wrong";
    EXPECT_EQ(AnyMoveExists(b.grid), GetParam().move);
}

INSTANTIATE_TEST_SUITE_P(Positions, MoveCheckCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(MoveCheck, AgreesWithEveryTilesHintSearchOnRandomBoards) {
    std::mt19937 rng(31337);
    int moves = 0, stuck = 0;
    for (int round = 0; round < 6000; ++round) {
        const int rows = std::uniform_int_distribution<int>(1, 20)(rng);
        const int cols = std::uniform_int_distribution<int>(1, 20)(rng);
        const double density = std::uniform_real_distribution<double>(0.02, 1.0)(rng);
        // Few pictures give many candidate pairs, many give stuck boards; large picture numbers
        // must work as well as small ones.
        const int kinds = std::uniform_int_distribution<int>(1, 80)(rng);
        const int base = std::bernoulli_distribution(0.2)(rng) ? 1000000 : 0;
        TokenGrid b;
        b.grid = CellGrid::Empty(rows, cols, 0.79f, {-3.16f, 5.925f});
        // About three boards in ten are completely full; the others are filled to the density
        // drawn above.
        std::bernoulli_distribution occupied(std::bernoulli_distribution(0.3)(rng) ? 1.0 : density);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (occupied(rng))
                    b.grid.Set(r, c,
                               base + std::uniform_int_distribution<int>(0, kinds - 1)(rng) * 7,
                               r * cols + c);
        const bool expected = AnyTileFindsAPartner(b.grid);
        ASSERT_EQ(AnyMoveExists(b.grid), expected)
            << "round " << round << ": " << rows << " x " << cols << ", " << kinds << " pictures";
        (expected ? moves : stuck) += 1;
    }
    // Agreement would mean little if nearly all boards gave the same answer, so both must occur
    // often.
    EXPECT_GT(moves, 1000);
    EXPECT_GT(stuck, 500);
}

// Boards that are stuck or one step from it are where a wrong answer hides: take moves away one
// at a time, by clearing or repainting a tile that has a partner, and ask at every step.
TEST(MoveCheck, AgreesWhileMovesAreTakenAwayOneByOne) {
    std::mt19937 rng(2718);
    int steps = 0;
    for (int round = 0; round < 200; ++round) {
        const int rows = std::uniform_int_distribution<int>(2, 20)(rng);
        const int cols = std::uniform_int_distribution<int>(2, 20)(rng);
        const double density = std::uniform_real_distribution<double>(0.5, 1.0)(rng);
        const int kinds = std::uniform_int_distribution<int>(2, 30)(rng);
        TokenGrid b;
        b.grid = CellGrid::Empty(rows, cols, 0.79f, {-3.16f, 5.925f});
        std::bernoulli_distribution occupied(density);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (occupied(rng))
                    b.grid.Set(r, c, std::uniform_int_distribution<int>(0, kinds - 1)(rng),
                               r * cols + c);
        // Starts above the dealt pictures, which end at 29, and rises with each use, so a
        // repainted tile matches nothing else.
        int fresh = 1000;
        // Comes to an end because each pass removes a tile with a partner or makes it unique, and
        // a unique tile is not reported again.
        for (;;) {
            int r = 0, c = 0;
            const bool expected = AnyTileFindsAPartner(b.grid, &r, &c);
            ASSERT_EQ(AnyMoveExists(b.grid), expected) << "round " << round << " step " << steps;
            ++steps;
            if (!expected) break;
            // The two ways differ in effect: a cleared cell may open new paths for other tiles,
            // while a repainted tile keeps blocking them.
            if (std::bernoulli_distribution(0.5)(rng))
                b.grid.Set(r, c, -1, kNoTile);
            else
                b.grid.Set(r, c, fresh++, b.grid.Tile(r, c));
        }
    }
    EXPECT_GT(steps, 5000);
}

TEST(MoveCheck, WithoutAPitchThereIsNoMove) {
    TokenGrid b = FromText({"aa"});
    // Two equal neighbours are a move at the normal pitch, so the zero alone has to turn the
    // answer to false.
    b.grid.pitch = 0;
    EXPECT_FALSE(AnyMoveExists(b.grid));
}

}  // namespace
}  // namespace onet
