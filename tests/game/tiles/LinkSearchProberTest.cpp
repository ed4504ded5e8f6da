// The board's cells answer every probe of the search as the ray query over the tiles' box
// colliders would while the tiles rest on their cells, so searching either gives the same links.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "game/board/CellGrid.h"
#include "game/tiles/LinkSearch.h"

namespace onet {
namespace {

using engine::Vec2;

// A ray query by brute force: square colliders half a cell wide at the tiles' centres; the ray
// never reports the collider it starts in and otherwise meets the nearest box across its path.
class BoxRayProber : public Prober {
public:
    // The centre must be the very value the grid returns for the cell, because hits are compared
    // by exact equality.
    struct Collider {
        Vec2 centre;
        int id;
        TileId tile;
    };

    // Takes half the side of a box, not the side: boxes half a cell wide need a quarter of the
    // pitch, 0.1975 for a pitch of 0.79.
    BoxRayProber(std::vector<Collider> colliders, float halfSide)
        : colliders_(std::move(colliders)), halfSide_(halfSide) {}

    // Works only for a direction of length one along an axis. The dot product then gives how far
    // ahead a box's centre lies and the cross product how far off the ray's line, and the box with
    // the nearest entry face wins whatever the order of the list.
    ProbeHit Probe(Vec2 from, Vec2 dir) const override {
        const Collider* nearest = nullptr;
        float nearestEntry = std::numeric_limits<float>::infinity();
        for (const Collider& box : colliders_) {
            const Vec2 offset = box.centre - from;
            // A box around the origin is skipped, which keeps a tile from meeting its own
            // collider.
            if (std::fabs(offset.x) <= halfSide_ && std::fabs(offset.y) <= halfSide_) continue;
            const float along = offset.x * dir.x + offset.y * dir.y;
            const float across = std::fabs(offset.x * dir.y - offset.y * dir.x);
            // Drops boxes the ray passes beside and boxes behind it. With a half side of 0.1975,
            // the next tile at 0.79 is entered at 0.5925, while one at -0.79 is left out.
            if (across > halfSide_ || along <= halfSide_) continue;
            if (along - halfSide_ < nearestEntry) {
                nearestEntry = along - halfSide_;
                nearest = &box;
            }
        }
        if (!nearest) return {};
        // Reports the centre of the box and not the point where the ray enters it, as the search
        // works with cell centres.
        return {true, nearest->centre, nearest->id, nearest->tile};
    }

private:
    std::vector<Collider> colliders_;
    float halfSide_;
};

// The same tiles in two forms; both must be filled together, or the comparison means nothing.
struct Boards {
    CellGrid grid;
    std::vector<BoxRayProber::Collider> colliders;
};

// Sizes go down to a single cell and the density down to 0.05, so a board may have no tiles at all
// and callers must allow for that.
Boards MakeBoard(std::mt19937& rng) {
    const int rows = std::uniform_int_distribution<int>(1, 16)(rng);
    const int cols = std::uniform_int_distribution<int>(1, 16)(rng);
    const double density = std::uniform_real_distribution<double>(0.05, 1.0)(rng);
    const int kinds = std::uniform_int_distribution<int>(1, 4)(rng);
    Boards b;
    // The last argument is the centre of cell (0, 0); columns run towards larger x and rows
    // towards smaller y. These values centre a board of 16 rows and 9 columns on zero: -3.16 + 4 *
    // 0.79 = 0 and 5.925 - 7.5 * 0.79 = 0.
    b.grid = CellGrid::Empty(rows, cols, 0.79f, {-3.16f, 5.925f});
    std::bernoulli_distribution occupied(density);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!occupied(rng)) continue;
            const int id = std::uniform_int_distribution<int>(0, kinds - 1)(rng);
            // Numbered row by row, so each tile has its own number: row 2, column 3 of a board
            // with 5 columns gives 13.
            const TileId tile = r * cols + c;
            b.grid.Set(r, c, id, tile);
            b.colliders.push_back({b.grid.Centre(r, c), id, tile});
        }
    }
    return b;
}

// Two misses are the same whatever their other fields hold. Centres are compared exactly, so a
// prober that returned a rounded position would fail.
bool SameHit(const ProbeHit& a, const ProbeHit& b) {
    if (a.hit != b.hit) return false;
    return !a.hit || (a.tile == b.tile && a.id == b.id && a.centre == b.centre);
}

TEST(CellProber, AnswersAsTheRayQueryFromEveryCellRingAndBeyond) {
    std::mt19937 rng(4242);
    // In pitches. An offset of 0.05 stays well inside the quarter pitch of a box's half side, so a
    // ray still meets the tiles of its own row or column and none of the next.
    std::uniform_real_distribution<float> jitter(-0.05f, 0.05f);
    for (int round = 0; round < 300; ++round) {
        const Boards b = MakeBoard(rng);
        const CellProber cells(b.grid);
        const BoxRayProber rays(b.colliders, b.grid.pitch / 4);
        // The ring is at -1 and at rows, so this starts two cells beyond it on each side; a ray
        // from out there can still run into the board.
        for (int r = -3; r <= b.grid.rows + 2; ++r) {
            for (int c = -3; c <= b.grid.cols + 2; ++c) {
                // Origins a little off the centre, as positions summed up in pitches are.
                const Vec2 centre = b.grid.Centre(r, c);
                const Vec2 from{centre.x + jitter(rng) * b.grid.pitch,
                                centre.y + jitter(rng) * b.grid.pitch};
                for (Vec2 dir : {kRight, kLeft, kUp, kDown}) {
                    const ProbeHit onCells = cells.Probe(from, dir);
                    const ProbeHit onRays = rays.Probe(from, dir);
                    ASSERT_TRUE(SameHit(onCells, onRays))
                        << "round " << round << " from cell (" << r << ", " << c << ") dir ("
                        << dir.x << ", " << dir.y << "): cells " << onCells.hit << " at ("
                        << onCells.centre.x << ", " << onCells.centre.y << "), rays " << onRays.hit
                        << " at (" << onRays.centre.x << ", " << onRays.centre.y << ")";
                }
            }
        }
    }
}

// The corners are compared for every link found, even one of a single segment, so both searches
// must also leave the same values in corners the path does not use.
void ExpectSameLink(const LinkResult& cells, const LinkResult& rays) {
    ASSERT_EQ(cells.found, rays.found);
    if (!cells.found) return;
    EXPECT_EQ(cells.numberLine, rays.numberLine);
    EXPECT_EQ(cells.partner, rays.partner);
    EXPECT_EQ(cells.point1, rays.point1);
    EXPECT_EQ(cells.point2, rays.point2);
}

TEST(CellProber, GivesTheSameLinksAsTheRayQuery) {
    std::mt19937 rng(99);
    for (int round = 0; round < 200; ++round) {
        const Boards b = MakeBoard(rng);
        // Without tiles, size() - 1 below would wrap round to a huge index.
        if (b.colliders.empty()) continue;
        const CellProber cells(b.grid);
        const BoxRayProber rays(b.colliders, b.grid.pitch / 4);
        const BoardGeometry geometry = b.grid.Geometry();
        std::uniform_int_distribution<std::size_t> any(0, b.colliders.size() - 1);
        for (const auto& t : b.colliders) {
            // Each prober has its own scratch, so neither search can lean on what the other left;
            // the pair search below reuses it after the hint search.
            SearchScratch onCells, onRays;
            SCOPED_TRACE(testing::Message() << "round " << round);
            ExpectSameLink(CheckHintSearch(cells, geometry, t.centre, t.id, t.tile, onCells),
                           CheckHintSearch(rays, geometry, t.centre, t.id, t.tile, onRays));
            const auto& s = b.colliders[any(rng)];
            if (s.tile == t.tile || s.id != t.id) continue;
            ExpectSameLink(
                CheckCollideSearch(cells, geometry, t.centre, t.id, s.centre, s.tile, onCells),
                CheckCollideSearch(rays, geometry, t.centre, t.id, s.centre, s.tile, onRays));
        }
    }
}

TEST(CellGrid, ToCellFindsTheNearestCellRingIncluded) {
    const CellGrid grid = CellGrid::Empty(3, 4, 0.79f, {-3.16f, 5.925f});
    // Half a pitch is 0.395: a shift of 0.3 stays in its cell, and 0.5 lands in the next column.
    // Row -2 and column 5 lie one step beyond the ring of this 3 by 4 grid. A coordinate that is
    // not a number must be refused too.
    struct {
        Vec2 at;
        bool inside;
        int r, c;
    } const cases[] = {
        {grid.Centre(0, 0), true, 0, 0},
        {grid.Centre(2, 3), true, 2, 3},
        {grid.Centre(-1, -1), true, -1, -1},
        {grid.Centre(3, 4), true, 3, 4},
        {grid.Centre(1, 2) + Vec2{0.3f, -0.3f}, true, 1, 2},
        {grid.Centre(1, 2) + Vec2{0.5f, 0}, true, 1, 3},
        {grid.Centre(-2, 0), false, 0, 0},
        {grid.Centre(0, 5), false, 0, 0},
        {{std::numeric_limits<float>::quiet_NaN(), 0}, false, 0, 0},
    };
    for (const auto& k : cases) {
        int r = 0, c = 0;
        ASSERT_EQ(grid.ToCell(k.at, r, c), k.inside) << k.at.x << ", " << k.at.y;
        // For a refused position only the answer counts; the row and column are not looked at.
        if (!k.inside) continue;
        EXPECT_EQ(r, k.r);
        EXPECT_EQ(c, k.c);
    }
}

TEST(CellGrid, PlaceFillsTheCellUnderACentreAndRefusesTheRing) {
    CellGrid grid = CellGrid::Empty(2, 2, 1.0f, {0, 0});
    const TileId tile = 5;
    // Row 1, column 1 has its centre at (1, -1), so this point is 0.02 off on both axes.
    EXPECT_TRUE(grid.Place({1.02f, -0.98f}, 7, tile));
    EXPECT_EQ(grid.Id(1, 1), 7);
    EXPECT_EQ(grid.Tile(1, 1), tile);
    // An x of -1 is column -1 of row 0, a ring cell, where no tile may be placed.
    EXPECT_FALSE(grid.Place({-1, 0}, 3, tile));
    EXPECT_EQ(grid.Id(-1, 0), -1);
    // The refused tile was not moved to the nearest cell of the grid either.
    EXPECT_EQ(grid.Id(0, 0), -1);
}

}  // namespace
}  // namespace onet
