#pragma once
// The board at rest as cells: what stands in each cell of the grid, and where the cells lie in
// the world. Row 0 is the top row, column 0 the left column; the ring around the grid (rows -1
// and `rows`, columns -1 and `cols`) is always free and nothing lies beyond it.
#include <vector>

#include "engine/core/Math.h"
#include "game/tiles/LinkSearch.h"

namespace onet {

struct CellGrid {
    int rows = 0, cols = 0;
    float pitch = 1;
    engine::Vec2 minPoint;      // centre of the top-left cell
    std::vector<int> ids;       // row by row: the picture standing in the cell, or -1
    std::vector<TileId> tiles;  // row by row: the tile standing in the cell, or kNoTile

    // A board of rows × cols free cells.
    static CellGrid Empty(int rows, int cols, float pitch, engine::Vec2 minPoint);

    // Centre of cell (r, c); ring cells and beyond follow the same formula.
    engine::Vec2 Centre(int r, int c) const;
    // Centre of the bottom-right cell.
    engine::Vec2 MaxPoint() const;
    // Pitch and corner cells, as the link search takes them.
    BoardGeometry Geometry() const;
    // Nearest cell to p, ring included; false when that lies beyond the ring.
    bool ToCell(engine::Vec2 p, int& r, int& c) const;

    bool InGrid(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < cols; }
    // Picture in cell (r, c); -1 for a free cell, a ring cell or anything outside.
    int Id(int r, int c) const;
    bool Occupied(int r, int c) const { return Id(r, c) >= 0; }
    // Tile in cell (r, c), or none.
    TileId Tile(int r, int c) const;
    // Puts a tile (id >= 0) or a free cell (id -1) in grid cell (r, c); cells outside are ignored.
    void Set(int r, int c, int id, TileId tile);
    // Puts a tile in the grid cell nearest to its centre; false when that is no grid cell.
    bool Place(engine::Vec2 centre, int id, TileId tile);
};

// The ray query over a board at rest: a tile's collider at each occupied cell's centre. Probe
// origins are taken to their nearest cell centre, as every origin of the link search is at rest.
class CellProber : public Prober {
public:
    explicit CellProber(const CellGrid& grid) : grid_(grid) {}
    ProbeHit Probe(engine::Vec2 from, engine::Vec2 dir) const override;

private:
    ProbeHit HitAt(int r, int c) const;

    const CellGrid& grid_;
};

}  // namespace onet
