#pragma once
// Smaller copies of a picture, so one drawn far below its painted size is
// averaged rather than sampled every few pixels.
#include <vector>

#include "engine/gfx/SdlHandles.h"

namespace engine {

// `source` (RGBA32) at half its width and height, colour averaged by alpha
// so transparent neighbours don't darken the edges. Null if SDL fails.
SurfacePtr HalfSize(SDL_Surface& source);

// `sharpest` followed by halvings down to about `smallest` pixels.
std::vector<SurfacePtr> HalvingChain(SurfacePtr sharpest, int smallest);

}  // namespace engine
