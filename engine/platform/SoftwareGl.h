#pragma once
// Mesa's software rasterisers draw GL on the CPU, several times slower than
// SDL's own software renderer for our flat 2D frames: a desktop without a GPU
// is better served by the latter.
#include <string_view>

struct SDL_Renderer;

namespace engine {

// True when `glRenderer` (the driver's GL_RENDERER string) names a software rasteriser.
bool IsSoftwareRasteriser(std::string_view glRenderer);
// True when `renderer` draws through GL on one of them.
bool DrawsOnSoftwareGl(SDL_Renderer* renderer);

}  // namespace engine
