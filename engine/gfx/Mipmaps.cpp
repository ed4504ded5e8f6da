/*
 * Builds ever smaller copies of a picture by averaging blocks of 2 x 2 pixels. HalvingChain takes
 * over the sharpest surface and feeds the latest level to HalfSize until the shorter side is small
 * enough or a surface can't be made; the levels made so far are kept.
 */
#include "engine/gfx/Mipmaps.h"

#include <algorithm>
#include <cstdint>

namespace engine {

SurfacePtr HalfSize(SDL_Surface& source) {
    const int w = std::max(1, source.w / 2), h = std::max(1, source.h / 2);
    SurfacePtr half{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!half) return nullptr;
    auto texel = [&](int x, int y) {
        // Matters only for a source side of 1, where the block's second texel would lie outside.
        x = std::min(x, source.w - 1);
        y = std::min(y, source.h - 1);
        return static_cast<const std::uint8_t*>(source.pixels) + y * source.pitch + x * 4;
    };
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(half->pixels) + y * half->pitch;
        for (int x = 0; x < w; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const std::uint8_t* t = texel(2 * x + k % 2, 2 * y + k / 2);
                // One opaque texel of red 200 among three clear ones gives 200 * 255 / 255, still
                // 200, with alpha 64.
                for (int c = 0; c < 3; ++c) sum[c] += t[c] * t[3];
                sum[3] += t[3];
            }
            for (int c = 0; c < 3; ++c)
                row[x * 4 + c] = static_cast<std::uint8_t>(sum[3] ? sum[c] / sum[3] : 0);
            row[x * 4 + 3] = static_cast<std::uint8_t>((sum[3] + 2) / 4);
        }
    }
    return half;
}

std::vector<SurfacePtr> HalvingChain(SurfacePtr sharpest, int smallest) {
    std::vector<SurfacePtr> chain;
    if (!sharpest) return chain;
    chain.push_back(std::move(sharpest));
    // With `smallest` 32, a side of 200 gives 200, 100 and 50, then stops as 50 < 64. `smallest`
    // must be positive: a side of 1 never shrinks further.
    while (std::min(chain.back()->w, chain.back()->h) >= smallest * 2) {
        SurfacePtr next = HalfSize(*chain.back());
        if (!next) break;
        chain.push_back(std::move(next));
    }
    return chain;
}

}  // namespace engine
