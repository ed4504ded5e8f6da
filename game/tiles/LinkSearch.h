#pragma once
// The rule of the game: two tiles link when one, two or three straight runs along rows and
// columns join them through free cells, the ring of cells around the grid counting as free.
// The search walks the board only through a Prober, so the tile runs it on the physics ray
// query while the board can run the same steps on its cells.
#include <vector>

#include "engine/core/Math.h"

namespace onet {

// Which tile of the board, as the search compares them: the tile's index on its board
// (OnetItem::index), kNoTile for none.
using TileId = int;
inline constexpr TileId kNoTile = -1;

// What a probe met. `id` is the picture of the tile met, -1 when the object is not a tile;
// `tile` is which tile it is.
struct ProbeHit {
    bool hit = false;
    engine::Vec2 centre;
    int id = -1;
    TileId tile = kNoTile;
};

// The board's ray query as the search sees it.
class Prober {
public:
    virtual ~Prober() = default;
    // First collider met from `from` along unit direction `dir` (one of the four), never the
    // one containing `from`.
    virtual ProbeHit Probe(engine::Vec2 from, engine::Vec2 dir) const = 0;
};

// Cell pitch (`distance2items`) and the centres of the top-left and bottom-right cells.
struct BoardGeometry {
    float pitch = 0;
    engine::Vec2 minPoint;
    engine::Vec2 maxPoint;
};

// The tile's scratch fields, overwritten by every search from it.
struct SearchScratch {
    std::vector<engine::Vec2> Line1, Line2;
    int pointLine1 = 0, pointLine2 = 0;
    engine::Vec2 point1, point2;
};

// The link found, if any. `point1` and `point2` are the tile's `point1` and `point2` at the
// moment of success: the corner for a link of 2 segments, both corners (in path order from T)
// for 3. Corners a link doesn't have keep whatever an earlier search left there.
struct LinkResult {
    bool found = false;
    int numberLine = 0;
    engine::Vec2 point1, point2;
    TileId partner = kNoTile;
};

// The four directions, y up.
inline constexpr engine::Vec2 kRight{1, 0};
inline constexpr engine::Vec2 kLeft{-1, 0};
inline constexpr engine::Vec2 kUp{0, 1};
inline constexpr engine::Vec2 kDown{0, -1};

// One probe and its count of free cells: from a hit, the rounded number of pitches to the
// centre met minus one; with no hit, the cells up to the grid's last line plus the ring cell,
// never more than 20.
struct ProbeRun {
    ProbeHit hit;
    int count = 0;
};
ProbeRun RunProbe(const Prober& prober, const BoardGeometry& geometry, engine::Vec2 from,
                  engine::Vec2 dir);

// Pair mode: from T (centre t, picture id) to the waiting tile S (centre s, identity sTile).
// Any other tile, same picture or not, is an obstacle. Finds a link whenever one exists and
// records the first in the search's order. A non-positive pitch finds nothing.
LinkResult CheckCollideSearch(const Prober& prober, const BoardGeometry& geometry, engine::Vec2 t,
                              int id, engine::Vec2 s, TileId sTile, SearchScratch& scratch);

// Hint mode: the first tile other than T (identity tTile) with picture id that links to T,
// first segments tried right, left, up, down and every turn both ways.
LinkResult CheckHintSearch(const Prober& prober, const BoardGeometry& geometry, engine::Vec2 t,
                           int id, TileId tTile, SearchScratch& scratch);

}  // namespace onet
