/*
 * Turns colours and surface pixels into Rgba values that tests can compare with a tolerance and
 * print on failure. PixelAt decodes through the surface's own format, ToRgba brings a float Color
 * to the same 0..255 scale, and CountDifferent builds on PixelAt to measure a region. MakeQuad
 * serves the input side, a DrawQuad to render.
 */
#pragma once
// Reading back what the renderer drew, for the gfx tests.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>

#include "engine/gfx/DrawList.h"

namespace engine::testing {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool Near(Rgba o, int tolerance = 6) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance && std::abs(a - o.a) <= tolerance;
    }
    friend std::ostream& operator<<(std::ostream& os, Rgba c) {
        return os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    }
};

inline Rgba ToRgba(Color c) {
    // Adding 0.5 rounds to nearest: 0.5 gives 128. Nothing is clamped, so channels should lie in
    // 0..1.
    auto byte = [](float v) { return int(v * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The pixel at (x, y) of any 32-bit surface.
inline Rgba PixelAt(SDL_Surface* s, int x, int y) {
    // The pitch is in bytes and may exceed 4 * width, so rows are stepped before the cast to 32
    // bits.
    auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    Uint32 value = reinterpret_cast<Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// How many pixels of the rectangle differ from `background`.
inline int CountDifferent(SDL_Surface* s, SDL_Rect area, Rgba background) {
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (!PixelAt(s, x, y).Near(background)) ++count;
    return count;
}

inline DrawQuad MakeQuad(Vec2 centre, Vec2 size, const std::string& sprite = "",
                         Color tint = {1, 1, 1, 1}) {
    DrawQuad q;
    q.center = centre;
    q.size = size;
    q.sprite.name = sprite;
    q.color = tint;
    return q;
}

}  // namespace engine::testing
