#include "engine/gfx/LineRenderer.h"

namespace engine {

void LineRenderer::Draw(DrawContext& ctx) const {
    if (points.size() < 2) return;
    DrawLine line;
    for (auto& p : points) line.points.push_back(p.XY());
    line.width = (startWidth + endWidth) / 2;
    line.color = color;
    line.color.a *= ctx.alpha;
    ctx.list.items.push_back(std::move(line));
}

}  // namespace engine
