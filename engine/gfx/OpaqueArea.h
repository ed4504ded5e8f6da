#pragma once
// The part of a picture that hides whatever lies under it, so the renderer
// can skip drawing what a later picture covers completely (an empty-cell
// marker under its tile) and copy that part without blending; and the part
// that shows at all, so its transparent margin is not blended either.
#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

// A rectangle as shares of a picture's width and height (0..1, y down).
struct OpaqueArea {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
};

// The largest centred rectangle of `surface` (RGBA32) whose every pixel is
// fully opaque, less a margin of `margin` pixels so that smoothing at its
// edge never lets the background through; empty when there is none.
OpaqueArea MeasureOpaqueArea(const SDL_Surface& surface, int margin = 2);
// The smallest rectangle holding every pixel of `surface` (RGBA32) that is
// not fully transparent; the whole picture for other formats.
OpaqueArea MeasureVisibleArea(const SDL_Surface& surface);

}  // namespace engine
