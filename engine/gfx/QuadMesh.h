#pragma once
// The visible part of a filled, rotated rectangle as triangles.
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Mesh.h"

namespace engine {

// A rectangle on screen: centre and size in pixels, turned `rotation`
// degrees counter-clockwise as seen on screen.
struct PixelRect {
    Vec2 centre;
    Vec2 size;
    float rotation = 0;
};

// The whole rectangle, its left `amount` share (Horizontal), or the share
// swept clockwise from twelve o'clock (Radial). Texture coordinates run
// 0..1 across the whole rectangle so the picture is cut, not squeezed.
Mesh QuadMesh(const PixelRect& rect, FillMethod fill, float amount, SDL_Color colour);

}  // namespace engine
