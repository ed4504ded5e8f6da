#include <gtest/gtest.h>

#include "engine/gfx/OpaqueArea.h"
#include "engine/gfx/SdlHandles.h"

namespace engine {
namespace {

// A 100 x 100 picture, transparent but for an opaque square of `alpha` at 20..80.
SurfacePtr Square(Uint8 alpha) {
    SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32)};
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect inner{20, 20, 60, 60};
    SDL_FillRect(s.get(), &inner, SDL_MapRGBA(s->format, 200, 100, 50, alpha));
    return s;
}

TEST(OpaqueArea, IsTheSolidMiddleLessTheMargin) {
    SurfacePtr s = Square(255);
    OpaqueArea area = MeasureOpaqueArea(*s, 2);
    EXPECT_FLOAT_EQ(area.left, 0.22f);
    EXPECT_FLOAT_EQ(area.top, 0.22f);
    EXPECT_FLOAT_EQ(area.right, 0.78f);
    EXPECT_FLOAT_EQ(area.bottom, 0.78f);
}

TEST(OpaqueArea, ShrinksPastCutCornersAndIsEmptyWhenSeeThrough) {
    SurfacePtr s = Square(255);
    // A notch in one corner of the square: the area shrinks until clear of it.
    SDL_Rect notch{20, 20, 10, 10};
    SDL_FillRect(s.get(), &notch, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    OpaqueArea area = MeasureOpaqueArea(*s, 0);
    EXPECT_GE(area.left, 0.30f);
    EXPECT_GE(area.top, 0.30f);
    EXPECT_FALSE(area.Empty());
    EXPECT_TRUE(MeasureOpaqueArea(*Square(254)).Empty());
}

}  // namespace
}  // namespace engine
