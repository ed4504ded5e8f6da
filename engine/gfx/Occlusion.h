#pragma once
// Which items of a frame need not be drawn because opaque items drawn after
// them hide them completely: a board's empty-cell markers under its tiles.
#include <optional>
#include <vector>

namespace engine {

// A rectangle in pixels, edges at x0..x1 and y0..y1.
struct PixelEdges {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Inside(const PixelEdges& o) const {
        return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1;
    }
};

// What one item of a frame does to the screen, in drawing order.
struct Footprint {
    bool coverable = false;           // may be skipped when hidden (texts and lines never are)
    PixelEdges bounds;                // every pixel it may touch
    std::optional<PixelEdges> solid;  // the pixels it paints over completely
};

// Per item, true when items after it hide it completely. `solids` receives
// the opaque areas of the items that are drawn, last first.
std::vector<bool> FindCovered(const std::vector<Footprint>& items, std::vector<PixelEdges>& solids);

}  // namespace engine
