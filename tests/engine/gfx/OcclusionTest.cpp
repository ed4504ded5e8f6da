#include <gtest/gtest.h>

#include "engine/gfx/Occlusion.h"

namespace engine {
namespace {

Footprint Quad(PixelEdges bounds, bool opaque) {
    Footprint f;
    f.coverable = true;
    f.bounds = bounds;
    if (opaque) f.solid = bounds;
    return f;
}

TEST(Occlusion, OnlyWhatLaterOpaqueItemsHideWhollyIsSkipped) {
    const PixelEdges tile{10, 10, 50, 50};
    Footprint text;  // texts are drawn whatever lies over them
    text.bounds = {20, 20, 30, 30};
    std::vector<Footprint> items = {
        Quad({20, 20, 40, 40}, false),  // a marker under the tile
        Quad({5, 20, 40, 40}, false),   // sticks out of it
        text,
        Quad({0, 0, 100, 100}, false),  // translucent: hides nothing
        Quad(tile, true),
        Quad({20, 20, 40, 40}, false),  // the picture on the tile
    };
    std::vector<PixelEdges> solids;
    EXPECT_EQ(FindCovered(items, solids),
              (std::vector<bool>{true, false, false, false, false, false}));
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_EQ(solids[0].x1, 50);
}

TEST(Occlusion, ACoveredItemHidesNothingItself) {
    // The middle one is hidden by the last, so it can't hide the first:
    // the first is still covered, by the last.
    std::vector<Footprint> items = {Quad({0, 0, 10, 10}, false), Quad({0, 0, 20, 20}, true),
                                    Quad({0, 0, 30, 30}, true)};
    std::vector<PixelEdges> solids;
    EXPECT_EQ(FindCovered(items, solids), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(solids.size(), 1u);
}

}  // namespace
}  // namespace engine
