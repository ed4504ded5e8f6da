/*
 * Scans a picture's alpha for two rectangles, returned as shares of its sides so they hold at any
 * drawn size. The opaque one grows from the centre pixel, then shrinks until solid; the visible
 * one is a bounding box over all pixels. For other formats the answer is the cautious one: nothing
 * opaque, everything visible.
 */
#include "engine/gfx/OpaqueArea.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

std::uint8_t Alpha(const SDL_Surface& s, int x, int y) {
    // Alpha is the fourth byte of an RGBA32 pixel on any machine; both measuring functions check
    // the format before calling this.
    return static_cast<const std::uint8_t*>(s.pixels)[y * s.pitch + x * 4 + 3];
}

bool AllOpaque(const SDL_Surface& s, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Alpha(s, x, y) != 255) return false;
    return true;
}

}  // namespace

OpaqueArea MeasureOpaqueArea(const SDL_Surface& surface, int margin) {
    const int w = surface.w, h = surface.h;
    if (w <= 0 || h <= 0 || surface.format->format != SDL_PIXELFORMAT_RGBA32) return {};
    // The opaque run through the centre, along each axis, bounds the rectangle.
    const int cx = w / 2, cy = h / 2;
    // A centre that is not opaque ends the search, even if other parts of the picture are solid.
    if (Alpha(surface, cx, cy) != 255) return {};
    // x1 and y1 are one past the last pixel, here and in AllOpaque.
    int x0 = cx, x1 = cx + 1, y0 = cy, y1 = cy + 1;
    while (x0 > 0 && Alpha(surface, x0 - 1, cy) == 255) --x0;
    while (x1 < w && Alpha(surface, x1, cy) == 255) ++x1;
    while (y0 > 0 && Alpha(surface, cx, y0 - 1) == 255) --y0;
    while (y1 < h && Alpha(surface, cx, y1) == 255) ++y1;
    // Round corners cut into it: shrink evenly until it is solid.
    while (x0 < x1 && y0 < y1 && !AllOpaque(surface, x0, y0, x1, y1)) ++x0, ++y0, --x1, --y1;
    // A fully opaque 100 x 100 picture with margin 2 keeps 2..98, so 0.02 to 0.98.
    x0 += margin, y0 += margin, x1 -= margin, y1 -= margin;
    if (x1 <= x0 || y1 <= y0) return {};
    return {float(x0) / w, float(y0) / h, float(x1) / w, float(y1) / h};
}

OpaqueArea MeasureVisibleArea(const SDL_Surface& surface) {
    const int w = surface.w, h = surface.h;
    if (w <= 0 || h <= 0 || surface.format->format != SDL_PIXELFORMAT_RGBA32) return {0, 0, 1, 1};
    // Starts inside out, so the first visible pixel sets all four edges.
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Alpha(surface, x, y) != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
            }
    if (x1 <= x0) return {};
    return {float(x0) / w, float(y0) / h, float(x1) / w, float(y1) / h};
}

}  // namespace engine
