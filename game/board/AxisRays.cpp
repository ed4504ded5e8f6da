/*
 * Answers rays along the rows and columns of a grid from a snapshot of collider boxes. Build
 * copies the boxes and lists each one in every row band and column band it touches; FirstHit then
 * searches the single band that holds the ray's origin. The snapshot doesn't follow the colliders,
 * so Build has to run again after they move.
 */
#include "game/board/AxisRays.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"

namespace onet {

namespace {
// Bands beyond the grid: the ring and one more on each side; anything farther shares the last.
constexpr int kOuterBands = 2;

// NaN is the one value unequal to itself; it goes to band 0, because converting it to int is
// undefined. Other values are floored and held within the bands, so -3.2 gives 0.
int Clamped(float bands, int count) {
    if (!(bands == bands)) return 0;
    const float lo = 0, hi = static_cast<float>(count - 1);
    return static_cast<int>(std::clamp(std::floor(bands), lo, hi));
}
}  // namespace

int AxisRays::RowBand(float y) const {
    // Rows count downwards; band kOuterBands is row 0.
    const float top = minPoint_.y + pitch_ / 2;
    // With the top row's centre at y = 3 and a pitch of 1, top is 3.5: y = 3 gives 2.5, so band 2,
    // and y = 2 gives band 3.
    return Clamped((top - y) / pitch_ + kOuterBands, static_cast<int>(rowBands_.size()));
}

int AxisRays::ColumnBand(float x) const {
    const float left = minPoint_.x - pitch_ / 2;
    return Clamped((x - left) / pitch_ + kOuterBands, static_cast<int>(columnBands_.size()));
}

void AxisRays::Build(const std::vector<engine::BoxCollider*>& colliders, engine::Vec2 minPoint,
                     float pitch, int rows, int cols) {
    minPoint_ = minPoint;
    // A pitch of zero or less would break the divisions in RowBand and ColumnBand.
    pitch_ = pitch > 0 ? pitch : 1;
    rowBands_.resize(static_cast<size_t>(std::max(rows, 0) + 2 * kOuterBands));
    columnBands_.resize(static_cast<size_t>(std::max(cols, 0) + 2 * kOuterBands));
    for (auto& band : rowBands_) band.clear();
    for (auto& band : columnBands_) band.clear();
    boxes_.clear();
    for (const engine::BoxCollider* collider : colliders) {
        const engine::BoxCollider::Box& b = collider->WorldBox();
        // With no offset the box's centre is its object's position, bit for bit.
        const bool centred = collider->offset.x == 0 && collider->offset.y == 0;
        const engine::Vec2 centre =
            centred ? b.center : collider->GetObject()->WorldPosition().XY();
        const int index = static_cast<int>(boxes_.size());
        boxes_.push_back({b.minX, b.maxX, b.minY, b.maxY, centre});
        // Bands grow as y falls, so the walk starts at the box's upper edge. A box across several
        // bands is listed in each.
        for (int k = RowBand(b.maxY), last = RowBand(b.minY); k <= last; ++k)
            rowBands_[static_cast<size_t>(k)].push_back(index);
        for (int k = ColumnBand(b.minX), last = ColumnBand(b.maxX); k <= last; ++k)
            columnBands_[static_cast<size_t>(k)].push_back(index);
    }
}

bool AxisRays::FirstHit(engine::Vec2 o, engine::Vec2 d, engine::Vec2& centre) const {
    const bool horizontal = d.y == 0 && d.x != 0;
    const bool vertical = d.x == 0 && d.y != 0;
    if ((!horizontal && !vertical) || boxes_.empty()) return false;
    const std::vector<int>& band = horizontal ? rowBands_[static_cast<size_t>(RowBand(o.y))]
                                              : columnBands_[static_cast<size_t>(ColumnBand(o.x))];
    float bestT = std::numeric_limits<float>::infinity();
    const Box* best = nullptr;
    for (int index : band) {
        const Box& b = boxes_[static_cast<size_t>(index)];
        // Edges count as inside, so a ray from a tile's centre skips that tile's own box.
        if (o.x >= b.minX && o.x <= b.maxX && o.y >= b.minY && o.y <= b.maxY) continue;
        float t;
        if (horizontal) {
            if (o.y < b.minY || o.y > b.maxY) continue;
            // The near face is the one turned towards the origin. From x = 0 with d.x = 1, a box
            // starting at 0.6 gives t = 0.6; a box behind gives a negative t.
            t = d.x > 0 ? (b.minX - o.x) / d.x : (b.maxX - o.x) / d.x;
        } else {
            if (o.x < b.minX || o.x > b.maxX) continue;
            t = d.y > 0 ? (b.minY - o.y) / d.y : (b.maxY - o.y) / d.y;
        }
        // Because equal distances are rejected too, the box listed first wins a tie.
        if (t < 0 || t >= bestT) continue;
        bestT = t;
        best = &b;
    }
    if (!best) return false;
    centre = best->centre;
    return true;
}

}  // namespace onet
