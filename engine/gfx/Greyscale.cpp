/*
 * Walks a surface row by row, unpacking pixels through the surface's own format so that the
 * channel order doesn't matter, and writes one weighted sum back to all three colours.
 */
#include "engine/gfx/Greyscale.h"

#include <SDL.h>

namespace engine {

void MakeGreyscale(SDL_Surface* surface) {
    if (!surface || surface->format->BytesPerPixel != 4) return;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            // The weights add up to 1, so white stays 255; pure red gives 54.2, stored as 54.
            auto grey = static_cast<Uint8>(0.2126f * r + 0.7152f * g + 0.0722f * b + 0.5f);
            row[x] = SDL_MapRGBA(surface->format, grey, grey, grey, a);
        }
    }
    SDL_UnlockSurface(surface);
}

}  // namespace engine
