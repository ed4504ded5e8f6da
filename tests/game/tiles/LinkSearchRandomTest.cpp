// The search against a plain breadth-first search over the grid and its ring, on many random
// boards: it must find a link exactly when one exists, and what it records must be one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <random>
#include <vector>

#include "game/board/CellGrid.h"
#include "game/tiles/LinkSearch.h"

namespace onet {
namespace {

using engine::Vec2;

// Deals random boards and compares the link search with an independent breadth-first search, once
// for given pairs and once for hints. Each board is kept as a grid for the searches and as a list
// of occupied cells to pick tiles from. For each case LinkExists gives the expected answer; when a
// link is found, its recorded corners are turned back into cells and each run between them is
// walked to see that it is free. The generators have fixed seeds, so a failing round can be
// repeated.
struct Cell {
    int r, c;
};

// The list must name exactly the occupied cells of the grid, since tiles are picked from it and
// their ids then read from the grid.
struct RandomBoard {
    CellGrid grid;
    std::vector<Cell> tiles;

    // A tile is named by the cell it was dealt on.
    TileId Token(Cell cell) const { return cell.r * grid.cols + cell.c; }
    // Reverses Token: with 5 columns, 13 gives row 13 / 5 = 2 and column 13 % 5 = 3. Callers must
    // rule out kNoTile first.
    Cell CellOfToken(TileId token) const { return {token / grid.cols, token % grid.cols}; }
};

// The board may come out empty or with a single tile, so no caller may count on a pair.
RandomBoard MakeBoard(std::mt19937& rng, int maxRows, int maxCols) {
    const int rows = std::uniform_int_distribution<int>(1, maxRows)(rng);
    const int cols = std::uniform_int_distribution<int>(1, maxCols)(rng);
    const double density = std::uniform_real_distribution<double>(0.05, 1.0)(rng);
    const int kinds = std::uniform_int_distribution<int>(1, 4)(rng);
    RandomBoard board;
    board.grid = CellGrid::Empty(rows, cols, 0.79f, {-3.16f, 5.925f});
    std::bernoulli_distribution occupied(density);
    std::uniform_int_distribution<int> kind(0, kinds - 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!occupied(rng)) continue;
            board.grid.Set(r, c, kind(rng), board.Token({r, c}));
            board.tiles.push_back({r, c});
        }
    }
    return board;
}

// Portrait and landscape boards up to 16 × 9.
RandomBoard MakeLargeBoard(std::mt19937& rng) {
    return std::bernoulli_distribution(0.5)(rng) ? MakeBoard(rng, 16, 9) : MakeBoard(rng, 9, 16);
}

// A heading is an index into this table: right, left, up, down.
constexpr std::array<Cell, 4> kSteps = {{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

// Whether T and S are joined by at most three straight runs whose cells between the two ends
// are free and lie in the grid or the ring. States: cell, heading, turns so far.
bool LinkExists(const CellGrid& g, Cell t, Cell s) {
    const int ringRows = g.rows + 2;
    const int ringCols = g.cols + 2;
    // Gives each cell, heading and turn count its own slot; the 1 added to row and column makes
    // room for the ring at -1. On a board of 3 by 4, cell (0, 0) with heading 1 and 2 turns is ((1
    // * 6 + 0 + 1) * 4 + 1) * 3 + 2 = 89, out of 360.
    auto index = [&](Cell cell, int heading, int turns) {
        return (((cell.r + 1) * ringCols + cell.c + 1) * 4 + heading) * 3 + turns;
    };
    auto isFree = [&](Cell cell) {
        return cell.r >= -1 && cell.r <= g.rows && cell.c >= -1 && cell.c <= g.cols &&
               !g.Occupied(cell.r, cell.c);
    };
    struct State {
        Cell cell;
        int heading, turns;
    };
    // Marked by heading and turns as well as cell: a cell reached with both turns spent must not
    // block a path that gets there with one to spare.
    std::vector<char> seen(static_cast<std::size_t>(ringRows * ringCols * 4 * 3), 0);
    std::deque<State> open;
    // Leaving T in any direction is free; only later changes of heading count as turns.
    for (int heading = 0; heading < 4; ++heading) open.push_back({t, heading, 0});
    while (!open.empty()) {
        const State at = open.front();
        open.pop_front();
        const Cell next{at.cell.r + kSteps[at.heading].r, at.cell.c + kSteps[at.heading].c};
        // Must come before the test for a free cell, because S is itself occupied and would be
        // turned away.
        if (next.r == s.r && next.c == s.c) return true;
        if (!isFree(next)) continue;
        for (int heading = 0; heading < 4; ++heading) {
            // Turning straight back is not excluded, but it costs a turn and only leads over cells
            // a path with fewer turns reaches, so it adds no links.
            const int turns = at.turns + (heading == at.heading ? 0 : 1);
            // Two turns make three straight runs, the most a link may have.
            if (turns > 2) continue;
            char& mark = seen[static_cast<std::size_t>(index(next, heading, turns))];
            if (mark) continue;
            mark = 1;
            open.push_back({next, heading, turns});
        }
    }
    return false;
}

// Whether the straight run from a to b along a row or column has only free cells between.
bool RunIsClear(const CellGrid& g, Cell a, Cell b) {
    // The walk below needs a shared row or column; otherwise it could step past b and never end.
    if (a.r != b.r && a.c != b.c) return false;
    // Gives the sign of the step: from row 5 to row 2 it is 0 - 1 = -1, and 0 when the rows are
    // equal.
    const int dr = (b.r > a.r) - (b.r < a.r);
    const int dc = (b.c > a.c) - (b.c < a.c);
    // Starts one step after a and stops before b, so the ends, which may be tiles, are not tested.
    for (Cell at{a.r + dr, a.c + dc}; at.r != b.r || at.c != b.c; at = {at.r + dr, at.c + dc})
        if (g.Occupied(at.r, at.c)) return false;
    return true;
}

// The path T, corners, S that a result describes is a link on the board.
void ExpectRecordedLink(const CellGrid& g, Cell t, Cell s, const LinkResult& link) {
    ASSERT_GE(link.numberLine, 1);
    ASSERT_LE(link.numberLine, 3);
    std::vector<Cell> path{t};
    for (Vec2 corner : {link.point1, link.point2}) {
        // The path so far has as many points as the lines already accounted for, so one line takes
        // no corner, two take point1 and three take both. Unused corners are never read.
        if (static_cast<int>(path.size()) == link.numberLine) break;
        Cell cell{};
        ASSERT_TRUE(g.ToCell(corner, cell.r, cell.c));
        const Vec2 centre = g.Centre(cell.r, cell.c);
        EXPECT_NEAR(corner.x, centre.x, 1e-3);
        EXPECT_NEAR(corner.y, centre.y, 1e-3);
        // Needed apart from the runs, since RunIsClear does not look at its own end cells.
        EXPECT_FALSE(g.Occupied(cell.r, cell.c));
        path.push_back(cell);
    }
    path.push_back(s);
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        EXPECT_TRUE(RunIsClear(g, path[i], path[i + 1])) << "segment " << i;
}

TEST(LinkSearchRandom, PairModeFindsALinkExactlyWhenOneExists) {
    std::mt19937 rng(20240611);
    int found = 0, missing = 0;
    for (int round = 0; round < 1500; ++round) {
        RandomBoard board = MakeLargeBoard(rng);
        const CellProber prober(board.grid);
        const BoardGeometry geometry = board.grid.Geometry();
        // Shared by all picks on the board, so anything a search wrongly kept from the one before
        // would show as a wrong answer.
        SearchScratch scratch;
        // Needs two tiles for a pair; this also keeps size() - 1 from wrapping round on an empty
        // board.
        for (int pick = 0; pick < 40 && board.tiles.size() >= 2; ++pick) {
            std::uniform_int_distribution<std::size_t> any(0, board.tiles.size() - 1);
            const Cell t = board.tiles[any(rng)];
            const Cell s = board.tiles[any(rng)];
            const int id = board.grid.Id(t.r, t.c);
            // The same tile drawn twice or two different pictures are no case for the search, so a
            // board often yields fewer than 40 checks.
            if ((t.r == s.r && t.c == s.c) || board.grid.Id(s.r, s.c) != id) continue;
            const LinkResult link =
                CheckCollideSearch(prober, geometry, board.grid.Centre(t.r, t.c), id,
                                   board.grid.Centre(s.r, s.c), board.Token(s), scratch);
            const bool exists = LinkExists(board.grid, t, s);
            ASSERT_EQ(link.found, exists) << "round " << round << " T (" << t.r << ", " << t.c
                                          << ") S (" << s.r << ", " << s.c << ")";
            (exists ? found : missing) += 1;
            if (!link.found) continue;
            EXPECT_EQ(link.partner, board.Token(s));
            ExpectRecordedLink(board.grid, t, s, link);
        }
    }
    // Both answers must have been put to the test many times.
    EXPECT_GT(found, 1000);
    EXPECT_GT(missing, 1000);
}

TEST(LinkSearchRandom, HintModeFindsAPartnerExactlyWhenOneExists) {
    std::mt19937 rng(77);
    int found = 0, missing = 0;
    for (int round = 0; round < 1500; ++round) {
        RandomBoard board = MakeLargeBoard(rng);
        const CellProber prober(board.grid);
        const BoardGeometry geometry = board.grid.Geometry();
        SearchScratch scratch;
        for (const Cell t : board.tiles) {
            const int id = board.grid.Id(t.r, t.c);
            bool exists = false;
            for (const Cell x : board.tiles) {
                if ((x.r == t.r && x.c == t.c) || board.grid.Id(x.r, x.c) != id) continue;
                // Assigns and tests at once. One partner is enough, because the search may name a
                // different one.
                if ((exists = LinkExists(board.grid, t, x))) break;
            }
            const LinkResult link = CheckHintSearch(prober, geometry, board.grid.Centre(t.r, t.c),
                                                    id, board.Token(t), scratch);
            ASSERT_EQ(link.found, exists)
                << "round " << round << " T (" << t.r << ", " << t.c << ")";
            (exists ? found : missing) += 1;
            if (!link.found) continue;
            // Both checks end the test here, before the token is turned into a cell.
            ASSERT_NE(link.partner, kNoTile);
            ASSERT_NE(link.partner, board.Token(t));
            const Cell x = board.CellOfToken(link.partner);
            // Any partner will do as long as it shows the same picture and the recorded path
            // really leads to it.
            EXPECT_EQ(board.grid.Id(x.r, x.c), id);
            ExpectRecordedLink(board.grid, t, x, link);
        }
    }
    // Guards against boards so full or so empty that nearly all answers would be the same.
    EXPECT_GT(found, 1000);
    EXPECT_GT(missing, 1000);
}

}  // namespace
}  // namespace onet
