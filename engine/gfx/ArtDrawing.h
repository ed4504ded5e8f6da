#pragma once
// Putting painted art and plain triangles on the screen.
#include "engine/gfx/QuadMesh.h"
#include "engine/gfx/SpriteArt.h"

namespace engine {

// Draws `mesh` with `texture` (null: the vertex colours alone).
void DrawMesh(SDL_Renderer* renderer, const Mesh& mesh, SDL_Texture* texture);

// Draws `art` over `rect`, tinted, with the fill applied. Sliced art keeps
// its corners at `slice` of the rectangle's shorter side; a radial fill
// stretches the whole picture instead.
void DrawArt(SDL_Renderer* renderer, const SpriteArt& art, const PixelRect& rect, FillMethod fill,
             float amount, Color tint);

}  // namespace engine
