#pragma once
// The engine's ray query along the four axes, over the boxes as they stand in one frame. The
// boxes are sorted into bands one cell pitch wide, so a ray along a row looks only at the boxes
// that reach into that row's band, and a ray along a column likewise. Gravity asks one ray per
// tile per frame while tiles fall; this keeps that cost near one box per cell of the line.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
}

namespace onet {

class AxisRays {
public:
    // Takes the boxes of these colliders as they stand now. `minPoint` is the centre of the
    // grid's top-left cell; the bands follow the rows and columns of a rows × cols grid.
    void Build(const std::vector<engine::BoxCollider*>& colliders, engine::Vec2 minPoint,
               float pitch, int rows, int cols);
    // The first box met from `from` along `dir` (one of the four axis directions), never one that
    // contains `from`, as the ray query would answer; `centre` is the position of its object.
    bool FirstHit(engine::Vec2 from, engine::Vec2 dir, engine::Vec2& centre) const;

private:
    struct Box {
        float minX, maxX, minY, maxY;
        engine::Vec2 centre;
    };
    int RowBand(float y) const;
    int ColumnBand(float x) const;

    std::vector<Box> boxes_;
    // Per band, the boxes reaching into it, in the colliders' order so ties break as the query's
    // do.
    std::vector<std::vector<int>> rowBands_, columnBands_;
    engine::Vec2 minPoint_;
    float pitch_ = 1;
};

}  // namespace onet
