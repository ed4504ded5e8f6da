#include <gtest/gtest.h>

#include "engine/core/ScreenWatch.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A window dragged or a phone turned, one step at a time: the watch reports each new size
// once, whichever side changed, and nothing while the size stands.
TEST(ScreenWatch, ReportsEveryNewSizeOnceWhicheverSideChanged) {
    struct Step {
        int w, h;
        bool changed;
    } steps[] = {
        {1080, 1920, false},  // the size the layout was made for
        {1080, 1800, true},   // taller only
        {1080, 1800, false},  // seen already
        {1000, 1800, true},   // wider only
        {900, 1600, true},    // both
        {1080, 1920, true},   // back to the first
        {1080, 1920, false},
    };
    World world;
    world.SetWindowSize(1080, 1920);
    ScreenWatch watch;
    watch.Seen(world);
    for (const Step& s : steps) {
        world.SetWindowSize(s.w, s.h);
        EXPECT_EQ(watch.Changed(world), s.changed) << s.w << "x" << s.h;
    }
}

}  // namespace
}  // namespace engine
