/*
 * Hands the frame's draw list one flat line per component, without the points' depth, and names
 * the component's fields for the schema.
 */
#include "engine/gfx/LineRenderer.h"

#include "engine/data/Schema.h"

namespace engine {

void LineRenderer::Draw(DrawContext& ctx) const {
    if (points.size() < 2) return;
    DrawLine line;
    for (auto& p : points) line.points.push_back(p.XY());
    // The drawn line has a single width, so a taper is averaged: 0.1 to 0.3 draws at 0.2
    // throughout.
    line.width = (startWidth + endWidth) / 2;
    line.color = color;
    line.color.a *= ctx.alpha;
    ctx.list.items.push_back(std::move(line));
}

ONET_TYPE_TABLE(LineRenderer)

void LineRenderer::Describe(Schema<LineRenderer>& s) {
    s.Field("points", &LineRenderer::points)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("color", &LineRenderer::color);
}

}  // namespace engine
