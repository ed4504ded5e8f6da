#include <gtest/gtest.h>

#include "Pixels.h"
#include "engine/gfx/Mipmaps.h"

namespace engine {
namespace {

using testing::PixelAt;

TEST(Mipmaps, HalvingKeepsTheColourOfPartlyTransparentEdges) {
    // One opaque red texel among transparent black ones: the average is a
    // quarter-opaque red, not a dark red.
    SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32)};
    ASSERT_TRUE(s);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect one{1, 0, 1, 1};
    SDL_FillRect(s.get(), &one, SDL_MapRGBA(s->format, 255, 0, 0, 255));

    SurfacePtr half = HalfSize(*s);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->w, 1);
    EXPECT_TRUE(PixelAt(half.get(), 0, 0).Near({255, 0, 0, 64}, 1)) << PixelAt(half.get(), 0, 0);
}

TEST(Mipmaps, ChainHalvesDownToTheSmallestSize) {
    SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32)};
    auto chain = HalvingChain(std::move(s), 16);
    ASSERT_EQ(chain.size(), 4u);
    EXPECT_EQ(chain[3]->w, 16);
}

}  // namespace
}  // namespace engine
