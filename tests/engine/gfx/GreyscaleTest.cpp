#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx/Greyscale.h"

namespace engine {
namespace {

// Each colour becomes its luminance: pure red, green and blue are told apart by
// brightness alone, and white stays white.
TEST(Greyscale, EveryPixelBecomesItsLuminance) {
    struct Case {
        Uint8 r, g, b, grey;
    } cases[] = {{255, 0, 0, 54}, {0, 255, 0, 182}, {0, 0, 255, 18}, {255, 255, 255, 255}};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(s, nullptr);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < 4; ++i) px[i] = SDL_MapRGB(s->format, cases[i].r, cases[i].g, cases[i].b);
    MakeGreyscale(s);
    for (int i = 0; i < 4; ++i) {
        Uint8 r, g, b;
        SDL_GetRGB(px[i], s->format, &r, &g, &b);
        EXPECT_EQ(r, cases[i].grey) << i;
        EXPECT_EQ(g, cases[i].grey) << i;
        EXPECT_EQ(b, cases[i].grey) << i;
    }
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace engine
