/*
 * Holds a board at rest as cells and answers probes by walking them instead of asking colliders.
 * World positions become cells by rounding to the nearest pitch, with y falling as the row rises,
 * and Centre goes the other way. CellProber reads the grid by reference, so it sees each change at
 * once and the grid must outlive it.
 */
#include "game/board/CellGrid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace onet {

using engine::Vec2;

namespace {

// Index of the nearest cell line for a position measured in pitches, clamped to a few cells
// beyond the grid so far-off or broken positions stay harmless; `n` is the cell count.
int NearestIndex(float pitches, int n) {
    // NaN differs from itself and would pass through clamp into lround, whose result is then
    // unspecified; -3 lies beyond the ring, so ToCell refuses it.
    if (!(pitches == pitches)) return -3;
    // With 8 cells the result runs from -3 to 10 while the ring ends at 8, so a clamped position
    // still reads as outside.
    const float clamped = std::clamp(pitches, -3.0f, static_cast<float>(n) + 2.0f);
    return static_cast<int>(std::lround(clamped));
}

}  // namespace

CellGrid CellGrid::Empty(int rows, int cols, float pitch, Vec2 minPoint) {
    CellGrid grid;
    grid.rows = std::max(rows, 0);
    grid.cols = std::max(cols, 0);
    grid.pitch = pitch;
    grid.minPoint = minPoint;
    const auto cells = static_cast<std::size_t>(grid.rows) * static_cast<std::size_t>(grid.cols);
    grid.ids.assign(cells, -1);
    grid.tiles.assign(cells, kNoTile);
    return grid;
}

Vec2 CellGrid::Centre(int r, int c) const {
    // With pitch 2 and minPoint (1, 9), cell (3, 2) lies at (5, 3).
    return {minPoint.x + static_cast<float>(c) * pitch, minPoint.y - static_cast<float>(r) * pitch};
}

Vec2 CellGrid::MaxPoint() const {
    return Centre(rows - 1, cols - 1);
}

BoardGeometry CellGrid::Geometry() const {
    return {pitch, minPoint, MaxPoint()};
}

bool CellGrid::ToCell(Vec2 p, int& r, int& c) const {
    // Written so that a NaN pitch fails as well as zero or a negative one; r and c are then left
    // untouched.
    if (!(pitch > 0)) return false;
    r = NearestIndex((minPoint.y - p.y) / pitch, rows);
    c = NearestIndex((p.x - minPoint.x) / pitch, cols);
    return r >= -1 && r <= rows && c >= -1 && c <= cols;
}

int CellGrid::Id(int r, int c) const {
    if (!InGrid(r, c)) return -1;
    const auto i =
        static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c);
    return i < ids.size() ? ids[i] : -1;
}

TileId CellGrid::Tile(int r, int c) const {
    if (!InGrid(r, c)) return kNoTile;
    const auto i =
        static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c);
    return i < tiles.size() ? tiles[i] : kNoTile;
}

void CellGrid::Set(int r, int c, int id, TileId tile) {
    if (!InGrid(r, c)) return;
    const auto cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    if (ids.size() < cells) ids.resize(cells, -1);
    if (tiles.size() < cells) tiles.resize(cells, kNoTile);
    const auto i =
        static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c);
    // Any negative id is stored as -1 and drops its tile, so a free cell never names one.
    ids[i] = id < 0 ? -1 : id;
    tiles[i] = id < 0 ? kNoTile : tile;
}

bool CellGrid::Place(Vec2 centre, int id, TileId tile) {
    int r = 0, c = 0;
    // ToCell accepts ring cells, hence the second test. Of two tiles nearest to the same cell, the
    // later one replaces the earlier.
    if (!ToCell(centre, r, c) || !InGrid(r, c)) return false;
    Set(r, c, id, tile);
    return true;
}

ProbeHit CellProber::HitAt(int r, int c) const {
    ProbeHit hit;
    hit.hit = true;
    hit.centre = grid_.Centre(r, c);
    hit.id = grid_.Id(r, c);
    hit.tile = grid_.Tile(r, c);
    return hit;
}

ProbeHit CellProber::Probe(Vec2 from, Vec2 dir) const {
    if (!(grid_.pitch > 0)) return {};
    const int r = NearestIndex((grid_.minPoint.y - from.y) / grid_.pitch, grid_.rows);
    const int c = NearestIndex((from.x - grid_.minPoint.x) / grid_.pitch, grid_.cols);
    // A ray along a line outside the grid runs along the ring or beyond it and meets nothing.
    if (dir == kRight || dir == kLeft) {
        if (r < 0 || r >= grid_.rows) return {};
        if (dir == kRight) {
            // Starts one cell past the origin, so a tile never hits itself; from the left ring, c
            // = -1, the walk begins at column 0.
            for (int k = std::max(c + 1, 0); k < grid_.cols; ++k)
                if (grid_.Occupied(r, k)) return HitAt(r, k);
        } else {
            for (int k = std::min(c - 1, grid_.cols - 1); k >= 0; --k)
                if (grid_.Occupied(r, k)) return HitAt(r, k);
        }
        return {};
    }
    if (dir == kUp || dir == kDown) {
        if (c < 0 || c >= grid_.cols) return {};
        if (dir == kDown) {
            for (int k = std::max(r + 1, 0); k < grid_.rows; ++k)
                if (grid_.Occupied(k, c)) return HitAt(k, c);
        } else {
            for (int k = std::min(r - 1, grid_.rows - 1); k >= 0; --k)
                if (grid_.Occupied(k, c)) return HitAt(k, c);
        }
    }
    // Only the four axis directions are answered; any other dir meets nothing.
    return {};
}

}  // namespace onet
