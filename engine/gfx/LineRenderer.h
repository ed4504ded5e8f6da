#pragma once
// A line through two or more points in world space, with a colour and a width.
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/gfx/Drawable.h"

namespace engine {

class LineRenderer : public Component, public Drawable {
    ONET_COMPONENT(LineRenderer)
public:
    const Drawable* AsDrawable() const override { return this; }
    LineRenderer() { SkipFrameWork(); }
    std::vector<Vec3> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color;  // the line's material

    void SetPositionCount(int n) { points.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    int PositionCount() const { return static_cast<int>(points.size()); }
    void SetPosition(int i, Vec3 p) {
        if (i >= 0 && i < PositionCount()) points[static_cast<size_t>(i)] = p;
    }
    void Draw(DrawContext& ctx) const override;
};

}  // namespace engine
