#pragma once
// A picture as a player who tells no colours apart sees it: every pixel its
// luminance, to check that nothing is shown by colour alone.
struct SDL_Surface;

namespace engine {

// Turns a 32-bit surface's pixels grey in place (Rec. 709 luminance); alpha stays.
void MakeGreyscale(SDL_Surface* surface);

}  // namespace engine
