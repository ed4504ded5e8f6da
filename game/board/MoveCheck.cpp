#include "game/board/MoveCheck.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace onet {

namespace {

// Two tiles A and B link exactly when some row that both can reach by a free vertical run is
// free between their columns, or some column that both can reach by a free horizontal run is
// free between their rows: that row or column carries the middle segment, and the straight and
// single-turn links are its degenerate cases. Rows and columns are bit masks here, ring
// included, so each test is a few instructions.
constexpr int kFastSide = 20;          // beyond this a free run can hit the search's cap
constexpr int kLines = kFastSide + 2;  // grid lines plus the ring on both sides
// The tiles of the largest grid the masks serve; a board's own limit (kMaxTiles, BoardRules.h)
// is far above.
constexpr int kFastTiles = kFastSide * kFastSide;
constexpr int kSlots = 1024;  // power of two, well over twice kFastTiles

using Mask = std::uint32_t;
static_assert(kLines <= 32, "a grid line and its ring fit one mask");
static_assert(kSlots >= 2 * kFastTiles, "the pictures' table stays under half full");
static_assert(kFastTiles <= INT16_MAX, "a tile's number fits Reach::previous");

// One tile in ring coordinates (grid cell (r, c) is (r + 1, c + 1)) with the extent of its
// free runs: the rows its column is free over and the columns its row is free over.
struct Reach {
    std::uint8_t row, col;
    std::uint8_t top, bottom, left, right;
    std::int16_t previous;  // the tile of the same picture seen before, or -1
};

struct Occupancy {
    std::array<Mask, kLines> rows{};  // bit j of rows[i]: cell (i, j) holds a tile
    std::array<Mask, kLines> cols{};  // bit i of cols[j]: the same cell
};

// Bits strictly between a and b.
Mask Between(int a, int b) {
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    return ((Mask{1} << hi) - 1) & ~((Mask{2} << lo) - 1);
}

// First free index after the nearest blocker below `at`, or 0 (the ring) when there is none.
std::uint8_t RunStart(Mask line, int at) {
    const Mask before = line & ((Mask{1} << at) - 1);
    return static_cast<std::uint8_t>(std::bit_width(before));
}

// Last free index before the nearest blocker above `at`, or `last` (the ring) when none.
std::uint8_t RunEnd(Mask line, int at, int last) {
    const Mask after = line & ~((Mask{2} << at) - 1);
    return static_cast<std::uint8_t>(after ? std::countr_zero(after) - 1 : last);
}

bool Linkable(const Reach& a, const Reach& b, const Occupancy& occ) {
    int lo = std::max(a.top, b.top);
    int hi = std::min(a.bottom, b.bottom);
    if (lo <= hi) {
        const Mask between = Between(a.col, b.col);
        for (int i = lo; i <= hi; ++i)
            if ((occ.rows[static_cast<std::size_t>(i)] & between) == 0) return true;
    }
    lo = std::max(a.left, b.left);
    hi = std::min(a.right, b.right);
    if (lo <= hi) {
        const Mask between = Between(a.row, b.row);
        for (int j = lo; j <= hi; ++j)
            if ((occ.cols[static_cast<std::size_t>(j)] & between) == 0) return true;
    }
    return false;
}

// The latest tile seen of each picture: picture numbers are small, so a plain table serves
// them, and open addressing on the number serves the rest.
class PictureHeads {
public:
    PictureHeads() { direct_.fill(-1); }

    // The slot of picture `id` (>= 0); a picture not seen yet starts with no tile.
    std::int16_t& Head(int id) {
        if (id < kDirect) return direct_[static_cast<std::size_t>(id)];
        if (!hashed_) {
            keys_.fill(-1);
            hashed_ = true;
        }
        std::size_t slot = (static_cast<std::uint32_t>(id) * 2654435761u) & (kSlots - 1);
        while (keys_[slot] != id && keys_[slot] != -1) slot = (slot + 1) & (kSlots - 1);
        if (keys_[slot] == -1) {
            keys_[slot] = id;
            heads_[slot] = -1;
        }
        return heads_[slot];
    }

private:
    static constexpr int kDirect = 256;
    std::array<std::int16_t, kDirect> direct_;
    bool hashed_ = false;
    std::array<int, kSlots> keys_;
    std::array<std::int16_t, kSlots> heads_;
};

// Needs a grid of at most kFastSide a side with an id for every cell.
bool AnyMoveByMasks(const CellGrid& grid) {
    const int lastRow = grid.rows + 1;
    const int lastCol = grid.cols + 1;
    const int* ids = grid.ids.data();
    Occupancy occ;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            if (ids[r * grid.cols + c] < 0) continue;
            occ.rows[static_cast<std::size_t>(r + 1)] |= Mask{1} << (c + 1);
            occ.cols[static_cast<std::size_t>(c + 1)] |= Mask{1} << (r + 1);
        }
    }
    std::array<Reach, kFastTiles> reach;
    PictureHeads heads;
    std::int16_t count = 0;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            const int id = ids[r * grid.cols + c];
            if (id < 0) continue;
            const int i = r + 1;
            const int j = c + 1;
            const Mask rowLine = occ.rows[static_cast<std::size_t>(i)];
            const Mask colLine = occ.cols[static_cast<std::size_t>(j)];
            Reach& a = reach[static_cast<std::size_t>(count)];
            a.row = static_cast<std::uint8_t>(i);
            a.col = static_cast<std::uint8_t>(j);
            a.top = RunStart(colLine, i);
            a.bottom = RunEnd(colLine, i, lastRow);
            a.left = RunStart(rowLine, j);
            a.right = RunEnd(rowLine, j, lastCol);
            std::int16_t& head = heads.Head(id);
            for (std::int16_t b = head; b >= 0; b = reach[static_cast<std::size_t>(b)].previous)
                if (Linkable(a, reach[static_cast<std::size_t>(b)], occ)) return true;
            a.previous = head;
            head = count++;
        }
    }
    return false;
}

// Larger boards ask every tile's own search, which also keeps the cap on long free runs.
bool AnyMoveBySearch(const CellGrid& grid) {
    const CellProber prober(grid);
    const BoardGeometry geometry = grid.Geometry();
    SearchScratch scratch;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            const int id = grid.Id(r, c);
            if (id < 0) continue;
            const LinkResult link =
                CheckHintSearch(prober, geometry, grid.Centre(r, c), id, grid.Tile(r, c), scratch);
            if (link.found) return true;
        }
    }
    return false;
}

}  // namespace

bool AnyMoveExists(const CellGrid& grid) {
    // Without a pitch the tiles' own search finds nothing either.
    if (!(grid.pitch > 0) || grid.rows <= 0 || grid.cols <= 0) return false;
    const bool small = grid.rows <= kFastSide && grid.cols <= kFastSide;
    if (small && grid.ids.size() >= static_cast<std::size_t>(grid.rows * grid.cols))
        return AnyMoveByMasks(grid);
    return AnyMoveBySearch(grid);
}

}  // namespace onet
